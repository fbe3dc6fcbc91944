#pragma once

#include <string>

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "faspostprocessed.h"
#include "fmvector4.h"

class FCDEffectParameterContainer;
class FCDEffectParameterSampler;

// Reads a sampler element: wraps and filters at its end, and, after the
// whole document, its source linked to the surface parameter of that
// reference in the sampler's own container.
class OXACOLLADA_EXPORT FASSampler : public FASPostProcessed<FASDocObject> {
public:
    FASSampler(FASImportDocument& importDocument, FCDEffectParameterContainer* container, FCDEffectParameterSampler* sampler);

    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;
    bool PostProcess() override;

private:
    FCDEffectParameterContainer* m_container;
    FCDEffectParameterSampler* m_sampler;
    std::string m_source, m_wrapS, m_wrapT, m_wrapP, m_minFilter, m_mipFilter, m_magFilter;
    FMVector4 m_borderColor{0, 0, 0, 1};
};
