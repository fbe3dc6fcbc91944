/*
 * Turns one parameter element of an effect into a parameter object in a container and hands its
 * value to a child reader that suits the type. The start of the element settles the mode, the
 * reference and, for a param, the semantic. A value child then creates the parameter, or param's
 * type attribute does so at once. Annotations and the semantic are gathered in the reader, because
 * they can arrive before a parameter exists, and are passed on at the end. The sid pushed at the
 * start is popped on both ways out of the end.
 */
#include "faseffectparameter.h"

#include <cstring>

#include "fasannotation.h"
#include "fasattributes.h"
#include "fascodes.h"
#include "fasimportdocument.h"
#include "fasprimitiveanimatable.h"
#include "fasprimitivedirect.h"
#include "fasprimitivemutator.h"
#include "fassampler.h"
#include "fassurface.h"
#include "fcdeffectparametercontainer.h"
#include "fcdeffectparametersampler.h"
#include "fcdeffectparametersurface.h"
#include "fcdeffectparametert.h"
#include "fuerror.h"

namespace {

struct ParameterTypeName {
    const char* name;
    int type;
    bool half;
};

// Several names share one type: "float3" and "half3" both give FLOAT3 and differ only in the half
// flag, and the four sampler names all give SAMPLER, so the element name is needed again to tell
// samplers apart.
const ParameterTypeName PARAMETER_TYPE_NAMES[] = {
    {"bool", FCDEffectParameter::BOOLEAN, false},        {"int", FCDEffectParameter::INTEGER, false},
    {"string", FCDEffectParameter::STRING, false},       {"float", FCDEffectParameter::FLOAT, false},
    {"float2", FCDEffectParameter::FLOAT2, false},       {"float3", FCDEffectParameter::FLOAT3, false},
    {"float4", FCDEffectParameter::VECTOR, false},       {"float4x4", FCDEffectParameter::MATRIX, false},
    {"half", FCDEffectParameter::FLOAT, true},           {"half2", FCDEffectParameter::FLOAT2, true},
    {"half3", FCDEffectParameter::FLOAT3, true},         {"half4", FCDEffectParameter::VECTOR, true},
    {"half4x4", FCDEffectParameter::MATRIX, true},       {"sampler1D", FCDEffectParameter::SAMPLER, false},
    {"sampler2D", FCDEffectParameter::SAMPLER, false},   {"sampler3D", FCDEffectParameter::SAMPLER, false},
    {"samplerCUBE", FCDEffectParameter::SAMPLER, false}, {"surface", FCDEffectParameter::SURFACE, false},
};

// The position of a name here is cast to a SamplerType, so the order must stay that of the
// enumeration.
const char* const SAMPLER_ELEMENT_NAMES[] = {"sampler1D", "sampler2D", "sampler3D", "samplerCUBE"};

int SamplerTypeOf(const char* name)
{
    for (int i = 0; i < 4; ++i)
        if (std::strcmp(name, SAMPLER_ELEMENT_NAMES[i]) == 0)
            return i;
    // The names that the type table maps to SAMPLER are the same four, so this is reached only if
    // a sampler name is added there and not here.
    return FCDEffectParameterSampler::SAMPLER2D;
}

// The cast is unchecked: P must be the class that belongs to the type the parameter was created
// with, which the switch in ChildElement ensures. The reader works on the parameter's value
// itself, where booleans, integers and strings go through a setter.
template <class P> FASDocObject* MakeParameterValueReader(FASImportDocument& document, FCDEffectParameter* parameter)
{
    return new FASPrimitiveAnimatable<typename P::ValueType, P::VALUE_KIND>(document, static_cast<P*>(parameter)->GetValue());
}

} // namespace

int FASEffectParameter::ParameterTypeOf(const char* name, bool* half)
{
    for (const ParameterTypeName& entry : PARAMETER_TYPE_NAMES)
        if (std::strcmp(name, entry.name) == 0) {
            // An unknown name leaves the flag untouched, so a caller that asks for it must
            // initialize it first.
            if (half != nullptr)
                *half = entry.half;
            return entry.type;
        }
    return -1;
}

void FASEffectParameter::Create(int type)
{
    // Without a container the parameter stays null, which ChildElement and EndElement both test
    // for.
    m_parameter = m_container != nullptr ? m_container->Add(type) : nullptr;
}

bool FASEffectParameter::BeginElement(const char* name, const char** attributes)
{
    const uint32_t line = GetLineNumber();
    const auto read = [attributes](const char* attribute) { return std::string(FindAttributeText(attributes, attribute)); };
    if (std::strcmp(name, "setparam") == 0) {
        m_mode = SETPARAM;
        m_reference = read("ref");
        if (m_reference.empty())
            FUError::Error(FUError::WARNING_LEVEL, FASCode::MODIFIER_WITHOUT_REFERENCE, line);
    } else if (std::strcmp(name, "param") == 0) {
        m_mode = PARAM;
        m_reference = read("sid");
        if (m_reference.empty())
            FUError::Error(FUError::WARNING_LEVEL, FASCode::GENERATOR_WITHOUT_REFERENCE, line);
        m_semantic = read("semantic");
        if (m_semantic.empty())
            FUError::Error(FUError::WARNING_LEVEL, FASCode::GENERATOR_WITHOUT_REFERENCE, line);
        if (const char* type = FindAttribute(attributes, "type")) {
            const int parameterType = ParameterTypeOf(type);
            // A type name missing from the table gives -1 and falls back to FLOAT, so a param with
            // a type always asks the container for a parameter, even if no value child follows.
            Create(parameterType >= 0 ? parameterType : int(FCDEffectParameter::FLOAT));
            if (auto* surface = dynamic_cast<FCDEffectParameterSurface*>(m_parameter))
                surface->SetSurfaceType(type);
        } else {
            FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_PROPERTY, line);
        }
    } else {
        m_mode = NEWPARAM;
        m_reference = read("sid");
        if (m_reference.empty())
            FUError::Error(FUError::WARNING_LEVEL, FASCode::GENERATOR_WITHOUT_REFERENCE, line);
    }
    // Done in all three modes and even for an empty reference, because EndElement pops without a
    // condition.
    GetImportDocument().PushSid(m_reference.c_str());
    return true;
}

bool FASEffectParameter::ChildElement(const char* name, const char** attributes)
{
    FASImportDocument& document = GetImportDocument();
    if (std::strcmp(name, "annotate") == 0) {
        // A deque keeps references to its elements valid while it grows at the end, so the
        // annotation given to one reader stays in place when the next is added.
        m_annotations.emplace_back();
        PushChild(new FASAnnotation(document, m_annotations.back()));
        return true;
    }
    if (std::strcmp(name, "semantic") == 0) {
        PushChild(new FASPrimitiveDirect<std::string>(document, m_semantic));
        return true;
    }
    bool half = false;
    const int type = ParameterTypeOf(name, &half);
    // Such a child gets no reader. If no other child or type attribute creates a parameter,
    // EndElement reports the element.
    if (type < 0)
        return true;
    Create(type);
    if (m_parameter == nullptr)
        return true;
    FASDocObject* reader = nullptr;
    switch (type) {
    case FCDEffectParameter::BOOLEAN:
        reader = new FASPrimitiveMutator<FCDEffectParameterBool, bool>(
            document, static_cast<FCDEffectParameterBool*>(m_parameter), &FCDEffectParameterBool::SetValue);
        break;
    case FCDEffectParameter::INTEGER:
        reader = new FASPrimitiveMutator<FCDEffectParameterInt, int32_t>(
            document, static_cast<FCDEffectParameterInt*>(m_parameter), &FCDEffectParameterInt::SetValue);
        break;
    case FCDEffectParameter::STRING:
        reader = new FASPrimitiveMutator<FCDEffectParameterString, std::string>(
            document, static_cast<FCDEffectParameterString*>(m_parameter), &FCDEffectParameterString::SetValue);
        break;
    case FCDEffectParameter::FLOAT:
        reader = MakeParameterValueReader<FCDEffectParameterFloat>(document, m_parameter);
        break;
    case FCDEffectParameter::FLOAT2:
        reader = MakeParameterValueReader<FCDEffectParameterFloat2>(document, m_parameter);
        break;
    case FCDEffectParameter::FLOAT3:
        reader = MakeParameterValueReader<FCDEffectParameterFloat3>(document, m_parameter);
        break;
    case FCDEffectParameter::VECTOR:
        reader = MakeParameterValueReader<FCDEffectParameterVector>(document, m_parameter);
        break;
    case FCDEffectParameter::MATRIX:
        reader = MakeParameterValueReader<FCDEffectParameterMatrix>(document, m_parameter);
        break;
    case FCDEffectParameter::SAMPLER: {
        auto* sampler = static_cast<FCDEffectParameterSampler*>(m_parameter);
        // All four sampler elements share the type SAMPLER; the element name sets the kind, so
        // "sampler3D" at position 2 becomes SamplerType(2).
        sampler->SetSamplerType(FCDEffectParameterSampler::SamplerType(SamplerTypeOf(name)));
        reader = new FASSampler(document, m_container, sampler);
        break;
    }
    case FCDEffectParameter::SURFACE: {
        auto* surface = static_cast<FCDEffectParameterSurface*>(m_parameter);
        if (const char* surfaceType = FindAttribute(attributes, "type"))
            surface->SetSurfaceType(surfaceType);
        reader = new FASSurface(document, surface);
        break;
    }
    default:
        break;
    }
    // Only the half names reach this, for example "half2", which is created and read just like
    // "float2" and then marked.
    if (half)
        m_parameter->SetHalf(true);
    if (reader != nullptr)
        PushChild(reader);
    return true;
}

bool FASEffectParameter::EndElement()
{
    // No value child or type attribute led to a parameter. The gathered annotations and semantic
    // are dropped, but the sid must still come off the path.
    if (m_parameter == nullptr) {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_PARAMETER_CHILD, GetLineNumber());
        GetImportDocument().PopSid();
        return true;
    }
    for (const FCDEffectParameterAnnotation& annotation : m_annotations)
        m_parameter->AddAnnotation(annotation);
    // Indexed by Mode, so the order must follow that enumeration: NEWPARAM (0) is a GENERATOR,
    // PARAM (1) an ANIMATOR and SETPARAM (2) a MODIFIER.
    static const FCDEffectParameter::ParamType PARAM_TYPES[] = {FCDEffectParameter::GENERATOR, FCDEffectParameter::ANIMATOR,
                                                                FCDEffectParameter::MODIFIER};
    m_parameter->SetParamType(PARAM_TYPES[m_mode]);
    m_parameter->SetSemantic(m_semantic);
    m_parameter->SetReference(m_reference);
    GetImportDocument().PopSid();
    return true;
}
