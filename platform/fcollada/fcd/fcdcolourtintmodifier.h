#pragma once

#include "fcdparameteranimatablet.h"
#include "fcdparticlemodifier.h"
#include "fcollada_export.h"

// Tints particles with a colour (white when new), blended by a mode.
class FCOLLADA_EXPORT FCDColourTintModifier : public FCDParticleModifier {
    FU_DECLARE_OBJECT_TYPE(FCDColourTintModifier)
public:
    // The kit's blend-mode codes.
    enum BlendMode { MULTIPLY = 0, ADD = 1, SUBTRACT = 2, SET = 3 };

    explicit FCDColourTintModifier(FCDocument* document);

    Type GetModifierType() const override { return COLOUR_TINT; }
    FCDParameterAnimatableColor4& GetColor() { return m_color; }
    // A code outside the list is kept as given; writers decide how to show it.
    int GetBlendMode() const { return m_blendMode; }
    void SetBlendMode(int mode) { SetField(m_blendMode, mode); }

private:
    FCDParameterAnimatableColor4 m_color;
    int m_blendMode = MULTIPLY;
};
