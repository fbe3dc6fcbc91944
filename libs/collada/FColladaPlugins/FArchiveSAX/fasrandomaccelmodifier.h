#pragma once

#include <vector>

#include "OxaCollada_export.h"
#include "fasanimatablechildren.h"

class FCDRandomAccelModifier;

// Reads a random-acceleration modifier: the scale and frequency of its pushes.
class OXACOLLADA_EXPORT FASRandomAccelModifier : public FASAnimatableChildren {
public:
    FASRandomAccelModifier(FASImportDocument& importDocument, FCDRandomAccelModifier* modifier);

protected:
    std::vector<Field> Fields() override;

private:
    FCDRandomAccelModifier* m_modifier;
};
