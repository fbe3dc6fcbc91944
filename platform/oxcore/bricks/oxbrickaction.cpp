/*
 * Stores what a menu entry is handed; the frame stays a plain pointer that is not deleted here.
 */
#include "oxbrickaction.h"

OxBrickAction::OxBrickAction(QObject* parent) : QAction(parent) {}

void OxBrickAction::setBrickOptionsFrame(OxBrickOptionsFrame* frame)
{
    m_frame = frame;
}

void OxBrickAction::setArgs(const QString& args)
{
    m_args = args;
}
