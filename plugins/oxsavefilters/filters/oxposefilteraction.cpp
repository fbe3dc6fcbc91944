/*
 * Names the filter by its class name as a string, which the compiler does not check, so a rename
 * of OxPoseFilter has to be repeated here.
 */
#include "oxposefilteraction.h"

OxPoseFilterAction::OxPoseFilterAction() : OxSaveFilterAction(QStringLiteral("OxPoseFilter")) {}
