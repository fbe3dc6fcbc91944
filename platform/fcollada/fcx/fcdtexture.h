#pragma once

#include <cstdint>
#include <string>

#include "fcdobject.h"
#include "fcollada_export.h"
#include "futrackedptr.h"

class FCDEffectParameterSampler;
class FCDEffectProfile;
class FCDExtra;
class FCDImage;

// A texture of a common-profile colour: the sampler it reads, the texture
// coordinate set (by number and by the semantic a material binds) and an extra.
class FCOLLADA_EXPORT FCDTexture : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDTexture)
public:
    FCDTexture(FCDocument* document, FCDEffectProfile* profile);
    ~FCDTexture() override;

    // The profile whose parameters the texture reads.
    FCDEffectProfile* GetProfile() const { return m_profile; }
    FCDEffectParameterSampler* GetSampler() const { return m_sampler; }
    void SetSampler(FCDEffectParameterSampler* sampler);
    int32_t GetSet() const { return m_set; }
    void SetSet(int32_t set) { SetField(m_set, set); }
    // The name a material binding gives the texture coordinate set.
    const std::string& GetTexcoordSemantic() const { return m_texcoordSemantic; }
    void SetTexcoordSemantic(const std::string& semantic) { SetField(m_texcoordSemantic, semantic); }
    FCDExtra* GetExtra() const { return m_extra; }

    // The sampler of the image: in the profile, the surface parameter
    // "<id>-surface" holding the image and the sampler parameter
    // "<id>-sampler" reading it, each found or made once.
    void SetImage(FCDImage* image);
    FCDImage* GetImage() const;

private:
    FCDEffectProfile* m_profile;
    FUTrackedPtr<FCDEffectParameterSampler> m_sampler;
    int32_t m_set = -1;
    std::string m_texcoordSemantic;
    FCDExtra* m_extra;
};
