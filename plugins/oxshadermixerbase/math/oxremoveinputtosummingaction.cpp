#include "oxremoveinputtosummingaction.h"

OxRemoveInputToSummingAction::OxRemoveInputToSummingAction()
{
    setText(QStringLiteral("Remove Input..."));
}
