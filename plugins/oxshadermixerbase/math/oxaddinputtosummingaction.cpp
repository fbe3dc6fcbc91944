#include "oxaddinputtosummingaction.h"

OxAddInputToSummingAction::OxAddInputToSummingAction()
{
    setText(QStringLiteral("Add input..."));
}
