/*
 * Links a texture to the sampler that its name refers to. BeginElement stores the texture
 * coordinate semantic at once but only cleans and keeps the name, because the object it refers to
 * may stand later in the document. PostProcess then does the lookup and sets either a sampler or
 * an image on the texture.
 */
#include "fastexture.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasextra.h"
#include "fasimportdocument.h"
#include "fcdeffect.h"
#include "fcdeffectparametercontainer.h"
#include "fcdeffectparametersampler.h"
#include "fcdeffectprofile.h"
#include "fcdimage.h"
#include "fcdlibrary.h"
#include "fcdobjectwithid.h"
#include "fcdocument.h"
#include "fcdtexture.h"
#include "fuerror.h"

FASTexture::FASTexture(FASImportDocument& importDocument, FCDTexture* texture)
    : FASPostProcessed(importDocument), m_texture(texture)
{
}

bool FASTexture::BeginElement(const char* name, const char** attributes)
{
    // An unexpected element name is reported, yet its attributes are still read.
    if (std::strcmp(name, "texture") != 0)
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNKNOWN_TEXTURE_ELEMENT, GetLineNumber());
    if (const char* texture = FindAttribute(attributes, "texture"))
        m_name = texture;
    if (!m_name.empty())
        m_name = FCDObjectWithId::CleanSubId(m_name);
    if (const char* texcoord = FindAttribute(attributes, "texcoord"))
        m_texture->SetTexcoordSemantic(texcoord);
    return true;
}

bool FASTexture::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "extra") == 0)
        PushChild(new FASExtra(GetImportDocument(), m_texture->GetExtra()));
    return true;
}

bool FASTexture::PostProcess()
{
    // A texture without a name is not an error: there is nothing to look up.
    if (m_name.empty())
        return true;
    FCDEffectProfile* profile = m_texture->GetProfile();
    FUAssert(profile != nullptr, return false);
    // The search is limited to parameters of the SAMPLER type, which is what the cast relies on.
    auto* sampler =
        static_cast<FCDEffectParameterSampler*>(profile->GetParameters().FindReference(m_name, FCDEffectParameter::SAMPLER));
    if (sampler == nullptr && profile->GetParent() != nullptr)
        sampler = static_cast<FCDEffectParameterSampler*>(
            profile->GetParent()->GetParameters().FindReference(m_name, FCDEffectParameter::SAMPLER));
    if (sampler != nullptr) {
        m_texture->SetSampler(sampler);
        return true;
    }
    m_texture->SetImage(GetDocument()->GetImageLibrary()->FindDaeId(m_name));
    // Success is judged by whether the texture has a sampler after SetImage, not by the result of
    // the image lookup.
    if (m_texture->GetSampler() == nullptr)
        FUError::Error(FUError::WARNING_LEVEL, FASCode::TEXTURE_SAMPLER_NOT_FOUND, 0);
    return true;
}
