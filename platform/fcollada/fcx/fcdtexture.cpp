/*
 * Connects a texture to an image through parameters of its profile. SetImage builds the chain from
 * sampler to surface to image, and GetImage walks the same chain back. Because the parameters are
 * looked up by names made from the image id, textures of one profile that use the same image share
 * them.
 */
#include "fcdtexture.h"

#include "fcdeffectparametersampler.h"
#include "fcdeffectparametersurface.h"
#include "fcdeffectparametersurfaceinitfrom.h"
#include "fcdeffectprofile.h"
#include "fcdextra.h"
#include "fcdimage.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDTexture, FCDObject)

FCDTexture::FCDTexture(FCDocument* document, FCDEffectProfile* profile)
    : FCDObject(document), m_profile(profile), m_extra(new FCDExtra(document, this))
{
}

FCDTexture::~FCDTexture()
{
    m_extra->Release();
}

void FCDTexture::SetImage(FCDImage* image)
{
    // Only the link to the sampler is dropped; parameters made earlier stay in the profile.
    if (image == nullptr || m_profile == nullptr) {
        SetSampler(nullptr);
        return;
    }
    FCDEffectParameterContainer& parameters = m_profile->GetParameters();
    const std::string& id = image->GetDaeId();
    // An image with id "brick" looks for "brick-surface". The static cast relies on the lookup
    // asking for the SURFACE type.
    auto* surface =
        static_cast<FCDEffectParameterSurface*>(parameters.FindReference(id + "-surface", FCDEffectParameter::SURFACE));
    // A surface found by name is used as it stands, so the image is added only to a new one.
    if (surface == nullptr) {
        surface = static_cast<FCDEffectParameterSurface*>(parameters.Add(FCDEffectParameter::SURFACE));
        surface->SetReference(id + "-surface");
        surface->SetParamType(FCDEffectParameter::GENERATOR);
        surface->SetInitialization(new FCDEffectParameterSurfaceInitFrom());
        surface->AddImage(image);
    }
    auto* sampler =
        static_cast<FCDEffectParameterSampler*>(parameters.FindReference(id + "-sampler", FCDEffectParameter::SAMPLER));
    if (sampler == nullptr) {
        sampler = static_cast<FCDEffectParameterSampler*>(parameters.Add(FCDEffectParameter::SAMPLER));
        sampler->SetReference(id + "-sampler");
        sampler->SetParamType(FCDEffectParameter::GENERATOR);
    }
    // Done for a found sampler as well, so it reads this surface whatever it read before.
    sampler->SetSurface(surface);
    SetSampler(sampler);
}

FCDImage* FCDTexture::GetImage() const
{
    if (m_sampler == nullptr || m_sampler->GetSurface() == nullptr)
        return nullptr;
    // A surface can hold several images; the first stands for the texture.
    const std::vector<FCDImage*> images = m_sampler->GetSurface()->GetImages();
    return images.empty() ? nullptr : images.front();
}

// The tracked pointer takes the object as a trackable one: its class is whole only here.
void FCDTexture::SetSampler(FCDEffectParameterSampler* sampler)
{
    SetField(m_sampler, sampler);
}
