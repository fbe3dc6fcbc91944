#pragma once

#include <string>

#include "fcdeffectprofile.h"
#include "fcollada_export.h"

// A shader-language profile (CG, HLSL, GLSL or GLES) with its platform. Its
// codes, techniques and passes are not modelled yet.
class FCOLLADA_EXPORT FCDEffectProfileFX : public FCDEffectProfile {
    FU_DECLARE_OBJECT_TYPE(FCDEffectProfileFX)
public:
    FCDEffectProfileFX(FCDocument* document, FCDEffect* parent, ProfileType type)
        : FCDEffectProfile(document, parent), m_type(type)
    {
    }

    ProfileType GetType() const override { return m_type; }
    const std::string& GetPlatform() const { return m_platform; }
    void SetPlatform(const std::string& platform);

private:
    ProfileType m_type;
    std::string m_platform;
};
