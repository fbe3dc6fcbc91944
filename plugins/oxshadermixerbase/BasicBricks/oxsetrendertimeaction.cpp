#include "oxsetrendertimeaction.h"

OxSetRenderTimeAction::OxSetRenderTimeAction()
{
    setText(QStringLiteral("Set RenderTimeScript(%1)..."));
}
