/*
 * Builds the data item named PoserIKTarget, adding no state.
 */
#include "oxposeriktargetflag.h"

OxPoserIKTargetFlag::OxPoserIKTargetFlag() : OxElementData(QStringLiteral("PoserIKTarget"), true) {}
