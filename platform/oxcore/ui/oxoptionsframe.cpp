/*
 * Gives an options page neutral defaults: the hooks do nothing and validation succeeds, so a
 * subclass overrides only those it needs.
 */
#include "oxoptionsframe.h"

OxOptionsFrame::OxOptionsFrame(const QString& label, QWidget* parent, const QString& name) : QFrame(parent), m_label(label)
{
    setObjectName(name);
}

OxOptionsFrame::~OxOptionsFrame() = default;

void OxOptionsFrame::applyChanges() {}

void OxOptionsFrame::resetOptions() {}

bool OxOptionsFrame::applyValid()
{
    return true;
}

void OxOptionsFrame::restoreOptions() {}
