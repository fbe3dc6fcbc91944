/*
 * Supplies do-nothing settings hooks, so a frame overrides only the ones it needs.
 */
#include "oxdeviceframe.h"

OxDeviceFrame::OxDeviceFrame(const QString& name, QWidget* parent, const QString& objectName)
    : OxOptionsFrame(name, parent, objectName)
{
}

OxDeviceFrame::~OxDeviceFrame() = default;

void OxDeviceFrame::setSettings(const OxSettings&) {}

void OxDeviceFrame::getSettings(OxSettings&) const {}
