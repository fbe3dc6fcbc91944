/*
 * Hands the tool's class name to the base action.
 */
#include "oxpicktoolaction.h"

OxPickToolAction::OxPickToolAction() : OxViewToolAction("OxPickTool") {}

QKeySequence OxPickToolAction::getDefaultAccel() const
{
    return QKeySequence(Qt::Key_Q);
}
