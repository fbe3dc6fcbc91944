/*
 * Binds the add-input dialog to targets of class OxIfElseBrick.
 */
#include "oxaddinputtoifelseaction.h"

OxAddInputToIfElseAction::OxAddInputToIfElseAction() : OxAddInputAction("OxIfElseBrick") {}
