/*
 * Binds the add-input dialog to targets of class OxSummingBrick.
 */
#include "oxaddinputtosummingaction.h"

OxAddInputToSummingAction::OxAddInputToSummingAction() : OxAddInputAction("OxSummingBrick") {}
