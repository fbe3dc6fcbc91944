#pragma once

#include <cstdint>
#include <vector>

#include "OxaCollada_export.h"
#include "fasanimatablechildren.h"

class FCDRotationModifier;

// Reads a rotation modifier: initial rotation and spin with their
// variations, and an axis, which marks the modifier's flag word as having
// one. The flag word read is merged into the modifier's at the end.
class OXACOLLADA_EXPORT FASRotationModifier : public FASAnimatableChildren {
public:
    FASRotationModifier(FASImportDocument& importDocument, FCDRotationModifier* modifier);

    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

protected:
    std::vector<Field> Fields() override;

private:
    FCDRotationModifier* m_modifier;
    uint32_t m_flags = 0;
};
