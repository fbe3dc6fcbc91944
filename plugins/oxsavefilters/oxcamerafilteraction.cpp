/*
 * Passes the base action the name of the filter class.
 */
#include "oxcamerafilteraction.h"

OxCameraFilterAction::OxCameraFilterAction() : OxSaveFilterAction(QStringLiteral("OxCameraFilter")) {}
