#pragma once

#include <string>
#include <vector>

#include "OxaCollada_export.h"
#include "fasanimatablechildren.h"

class FCDColourTintModifier;

// Reads a colour-tint modifier: its colour and, from its name, its blend
// mode; an unknown name keeps the mode the modifier has.
class OXACOLLADA_EXPORT FASColorTintModifier : public FASAnimatableChildren {
public:
    FASColorTintModifier(FASImportDocument& importDocument, FCDColourTintModifier* modifier);

    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

protected:
    std::vector<Field> Fields() override;

private:
    FCDColourTintModifier* m_modifier;
    std::string m_blendMode;
};
