#include "oxremoveinputtoarrayaction.h"

OxRemoveInputToArrayAction::OxRemoveInputToArrayAction()
{
    setText(QStringLiteral("Remove Input..."));
}
