#include "oxaddinputtoifelseaction.h"

OxAddInputToIfElseAction::OxAddInputToIfElseAction()
{
    setText(QStringLiteral("Add input..."));
}
