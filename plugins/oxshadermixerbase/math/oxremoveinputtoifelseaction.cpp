#include "oxremoveinputtoifelseaction.h"

OxRemoveInputToIfElseAction::OxRemoveInputToIfElseAction()
{
    setText(QStringLiteral("Remove Input..."));
}
