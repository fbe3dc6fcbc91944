/*
 * Passes the class name OxArrayBrick to the inherited add-input action.
 */
#include "oxaddinputtoarrayaction.h"

OxAddInputToArrayAction::OxAddInputToArrayAction() : OxAddInputAction("OxArrayBrick") {}
