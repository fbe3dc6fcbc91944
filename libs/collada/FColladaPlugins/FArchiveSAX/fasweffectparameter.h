#pragma once

#include "OxaCollada_export.h"
#include "faswdocobject.h"

class FCDEffectParameter;
class FCDEffectParameterSampler;
class FCDEffectParameterSurface;

// Writes one effect parameter as "newparam" (generator), "setparam"
// (modifier) or "param" (animator, referencer, constant) with its
// annotations and value.
class OXACOLLADA_EXPORT FASWEffectParameter : public FASWDocObject {
public:
    FASWEffectParameter(FASExportDocument& exportDocument, FCDEffectParameter* parameter)
        : FASWDocObject(exportDocument), m_parameter(parameter)
    {
    }

    void Write() override;

private:
    void WriteAnnotations();
    void WriteValue();
    // A referencer or animator of a float kind names its value (attributes
    // ref, and type for an animator) instead of holding it.
    bool NamesItsValue() const;
    void WriteValueReference();
    void WriteFloatValue();
    void WriteSampler(FCDEffectParameterSampler* sampler);
    void WriteSurface(FCDEffectParameterSurface* surface);
    void WriteSurfaceInitialiser(FCDEffectParameterSurface* surface);
    void WriteFormatHint(FCDEffectParameterSurface* surface);

    FCDEffectParameter* m_parameter;
};
