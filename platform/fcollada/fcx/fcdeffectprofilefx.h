/*
 * Adds to the shared profile base what a shader-language profile needs: a platform name, a code
 * list and its techniques. A technique looks up codes in its own list first and then in this one,
 * so the profile's codes have to outlive the techniques.
 */
#pragma once

#include <string>

#include "fcdeffectcodelist.h"
#include "fcdeffectprofile.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDEffectTechnique;

// A shader-language profile (CG, HLSL, GLSL or GLES): its platform, codes
// and techniques.
class FCOLLADA_EXPORT FCDEffectProfileFX : public FCDEffectProfile {
    FU_DECLARE_OBJECT_TYPE(FCDEffectProfileFX)
public:
    FCDEffectProfileFX(FCDocument* document, FCDEffect* parent, ProfileType type);
    ~FCDEffectProfileFX() override;

    ProfileType GetType() const override { return m_type; }
    const std::string& GetPlatform() const { return m_platform; }
    void SetPlatform(const std::string& platform) { SetField(m_platform, platform); }

    FCDEffectCodeList& GetCodes() { return m_codes; }

    size_t GetTechniqueCount() const { return m_techniques.size(); }
    FCDEffectTechnique* GetTechnique(size_t index) const { return m_techniques.at(index); }
    FCDEffectTechnique* AddTechnique();

private:
    // Set only by the constructor, so a profile keeps its language for life.
    ProfileType m_type;
    std::string m_platform;
    FCDEffectCodeList m_codes;
    FUObjectContainer<FCDEffectTechnique> m_techniques;
};
