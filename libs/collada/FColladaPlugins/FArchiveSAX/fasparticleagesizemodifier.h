/*
 * Declares a handler that supplies its base class with one named field of a modifier it is given
 * and does not create.
 */
#pragma once

#include <vector>

#include "OxaCollada_export.h"
#include "fasanimatablechildren.h"

class FCDParticleAgeSizeModifier;

// Reads a particle-age size modifier: its size.
class OXACOLLADA_EXPORT FASParticleAgeSizeModifier : public FASAnimatableChildren {
public:
    FASParticleAgeSizeModifier(FASImportDocument& importDocument, FCDParticleAgeSizeModifier* modifier);

protected:
    std::vector<Field> Fields() override;

private:
    FCDParticleAgeSizeModifier* m_modifier;
};
