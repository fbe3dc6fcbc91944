#include "oxaddinputtoarrayaction.h"

OxAddInputToArrayAction::OxAddInputToArrayAction()
{
    setText(QStringLiteral("Add input..."));
}
