#pragma once

#include <string>
#include <vector>

#include "fcdeffectparameterannotation.h"
#include "fcdobject.h"
#include "fcollada_export.h"

// A parameter of an effect, profile or material: its kind of declaration,
// reference (sid), semantic, annotations and half-precision flag. The
// value lives in the typed subclasses.
class FCOLLADA_EXPORT FCDEffectParameter : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDEffectParameter)
public:
    // The value types, as numbered by parameter containers (and by annotations).
    enum Type { SAMPLER = 0, INTEGER, BOOLEAN, FLOAT, FLOAT2, FLOAT3, VECTOR, MATRIX, STRING, SURFACE };
    // How the parameter was declared: newparam, setparam, an animator, a
    // reference to another parameter, or a plain constant.
    enum ParamType { GENERATOR = 0, MODIFIER, ANIMATOR, REFERENCER, CONSTANT };

    explicit FCDEffectParameter(FCDocument* document) : FCDObject(document) {}

    virtual Type GetType() const = 0;

    ParamType GetParamType() const { return m_paramType; }
    void SetParamType(ParamType type) { SetField(m_paramType, type); }
    const std::string& GetReference() const { return m_reference; }
    void SetReference(const std::string& reference) { SetField(m_reference, reference); }
    const std::string& GetSemantic() const { return m_semantic; }
    void SetSemantic(const std::string& semantic) { SetField(m_semantic, semantic); }
    const std::vector<FCDEffectParameterAnnotation>& GetAnnotations() const { return m_annotations; }
    void AddAnnotation(const FCDEffectParameterAnnotation& annotation);
    bool IsHalf() const { return m_half; }
    void SetHalf(bool half) { SetField(m_half, half); }

private:
    ParamType m_paramType = CONSTANT;
    std::string m_reference;
    std::string m_semantic;
    std::vector<FCDEffectParameterAnnotation> m_annotations;
    bool m_half = false;
};
