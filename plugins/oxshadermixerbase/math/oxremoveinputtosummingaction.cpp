/*
 * Ties the confirmed removal of an input to the class OxSummingBrick.
 */
#include "oxremoveinputtosummingaction.h"

OxRemoveInputToSummingAction::OxRemoveInputToSummingAction() : OxRemoveInputAction("OxSummingBrick") {}
