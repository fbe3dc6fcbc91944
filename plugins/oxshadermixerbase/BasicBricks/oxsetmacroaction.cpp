#include "oxsetmacroaction.h"

OxSetMacroAction::OxSetMacroAction()
{
    setText(QStringLiteral("Set Macro..."));
}
