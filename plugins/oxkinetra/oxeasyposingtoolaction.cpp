/*
 * Gives the posing tool's action its name and default keyboard shortcut.
 */
#include "oxeasyposingtoolaction.h"

OxEasyPosingToolAction::OxEasyPosingToolAction() : OxViewToolAction("OxEasyPosingTool") {}

QKeySequence OxEasyPosingToolAction::getDefaultAccel() const
{
    return QKeySequence(Qt::ALT + Qt::SHIFT + Qt::Key_P);
}
