/*
 * Binds the general remove-input action to the class name "OxVoronoiBrick".
 */
#include "oxremoveinputtovoroniaction.h"

OxRemoveInputToVoroniAction::OxRemoveInputToVoroniAction() : OxRemoveInputAction("OxVoronoiBrick") {}
