/*
 * Declares a handler that supplies just a list of fields and the modifier they belong to, leaving
 * the element handling to FASAnimatableChildren.
 */
#pragma once

#include <vector>

#include "OxaCollada_export.h"
#include "fasanimatablechildren.h"

class FCDVelocityAlignModifier;

// Reads a velocity-align modifier: its up axis.
class OXACOLLADA_EXPORT FASVelocityAlignModifier : public FASAnimatableChildren {
public:
    FASVelocityAlignModifier(FASImportDocument& importDocument, FCDVelocityAlignModifier* modifier);

protected:
    std::vector<Field> Fields() override;

private:
    FCDVelocityAlignModifier* m_modifier;
};
