#include "oxremoveinputtovoroniaction.h"

OxRemoveInputToVoroniAction::OxRemoveInputToVoroniAction()
{
    setText(QStringLiteral("Remove Input..."));
}
