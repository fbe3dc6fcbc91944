/*
 * Ties the confirmed removal of an input to the class OxIfElseBrick.
 */
#include "oxremoveinputtoifelseaction.h"

OxRemoveInputToIfElseAction::OxRemoveInputToIfElseAction() : OxRemoveInputAction("OxIfElseBrick") {}
