/*
 * Binds the shared add-input action to the class name "OxVoronoiBrick".
 */
#include "oxaddinputtovoroniaction.h"

OxAddInputToVoroniAction::OxAddInputToVoroniAction() : OxAddInputAction("OxVoronoiBrick") {}
