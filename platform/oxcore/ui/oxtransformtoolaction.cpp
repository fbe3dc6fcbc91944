/*
 * Hands the base action the name OxTransformTool and defaults to W.
 */
#include "oxtransformtoolaction.h"

OxTransformToolAction::OxTransformToolAction() : OxViewToolAction("OxTransformTool") {}

QKeySequence OxTransformToolAction::getDefaultAccel() const
{
    return QKeySequence(Qt::Key_W);
}
