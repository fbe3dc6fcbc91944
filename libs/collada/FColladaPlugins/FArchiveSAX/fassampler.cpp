/*
 * Collects a sampler's children as text and a colour, then applies them in two steps. EndElement
 * converts wraps and filters and stores them with the border colour; PostProcess resolves the
 * source to a surface, which needs the container's parameters to be read. The members filled
 * through ChildElement carry the values between these calls, so the handler has to live until the
 * post-process pass.
 */
#include "fassampler.h"

#include <cstring>

#include "fascodes.h"
#include "faseffectnames.h"
#include "fasimportdocument.h"
#include "fasprimitivedirect.h"
#include "fcdeffectparametercontainer.h"
#include "fcdeffectparametersampler.h"
#include "fcdeffectparametersurface.h"
#include "fcdobjectwithid.h"
#include "fuerror.h"

FASSampler::FASSampler(FASImportDocument& importDocument, FCDEffectParameterContainer* container,
                       FCDEffectParameterSampler* sampler)
    : FASPostProcessed(importDocument), m_container(container), m_sampler(sampler)
{
}

bool FASSampler::ChildElement(const char* name, const char**)
{
    // The table is local, but its pointers lead to members, so the target of the child's text
    // outlives this call.
    const struct {
        const char* name;
        std::string* text;
    } texts[] = {{"source", &m_source},       {"wrap_s", &m_wrapS},        {"wrap_t", &m_wrapT},       {"wrap_p", &m_wrapP},
                 {"minfilter", &m_minFilter}, {"mipfilter", &m_mipFilter}, {"magfilter", &m_magFilter}};
    for (const auto& entry : texts)
        if (std::strcmp(name, entry.name) == 0) {
            PushChild(new FASPrimitiveDirect<std::string>(GetImportDocument(), *entry.text));
            return true;
        }
    if (std::strcmp(name, "border_color") == 0)
        PushChild(new FASPrimitiveDirect<FMVector4>(GetImportDocument(), m_borderColor));
    else
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNSUPPORTED_ANNOTATION, GetLineNumber());
    return true;
}

bool FASSampler::EndElement()
{
    using Sampler = FCDEffectParameterSampler;
    // An element that was absent or empty leaves no text, and the sampler then keeps its current
    // value.
    const auto wrap = [](const std::string& text, Sampler::Wrap current) {
        return text.empty() ? current : Sampler::Wrap(FASEffectNames::WRAPS.ValueOf(text));
    };
    const auto filter = [](const std::string& text, Sampler::Filter current) {
        return text.empty() ? current : Sampler::Filter(FASEffectNames::FILTERS.ValueOf(text));
    };
    m_sampler->SetWraps(wrap(m_wrapS, m_sampler->GetWrapS()), wrap(m_wrapT, m_sampler->GetWrapT()),
                        wrap(m_wrapP, m_sampler->GetWrapP()));
    m_sampler->SetFilters(filter(m_minFilter, m_sampler->GetMinFilter()), filter(m_magFilter, m_sampler->GetMagFilter()),
                          filter(m_mipFilter, m_sampler->GetMipFilter()));
    m_sampler->SetBorderColor(m_borderColor);
    return true;
}

bool FASSampler::PostProcess()
{
    if (m_source.empty()) {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::EMPTY_SAMPLER_SOURCE, 0);
        return true;
    }
    const std::string source = FCDObjectWithId::CleanSubId(m_source);
    if (m_container == nullptr)
        return true;
    // The cast relies on asking for SURFACE. A reference that finds nothing leaves the sampler's
    // surface untouched.
    auto* surface = static_cast<FCDEffectParameterSurface*>(m_container->FindReference(source, FCDEffectParameter::SURFACE));
    if (surface != nullptr)
        m_sampler->SetSurface(surface);
    return true;
}
