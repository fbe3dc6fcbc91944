#include "oxaddinputtovoroniaction.h"

OxAddInputToVoroniAction::OxAddInputToVoroniAction()
{
    setText(QStringLiteral("Add input..."));
}
