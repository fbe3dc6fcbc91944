#pragma once

#include <vector>

#include "OxaCollada_export.h"
#include "fasanimatablechildren.h"

class FCDRandomOffsetModifier;

// Reads a random-offset modifier: its offset range and frequency.
class OXACOLLADA_EXPORT FASRandomOffsetModifier : public FASAnimatableChildren {
public:
    FASRandomOffsetModifier(FASImportDocument& importDocument, FCDRandomOffsetModifier* modifier);

protected:
    std::vector<Field> Fields() override;

private:
    FCDRandomOffsetModifier* m_modifier;
};
