/*
 * Creates effect parameters from a type number and finds them again by reference. The container
 * owns what it creates and keeps it in order of creation, which also decides which of several
 * equal references is found.
 */
#include "fcdeffectparametercontainer.h"

#include "fcdeffectparametersampler.h"
#include "fcdeffectparametersurface.h"
#include "fcdeffectparametert.h"

FCDEffectParameter* FCDEffectParameterContainer::Add(int type)
{
    FCDEffectParameter* parameter = nullptr;
    switch (type) {
    case FCDEffectParameter::BOOLEAN:
        parameter = new FCDEffectParameterBool(m_document);
        break;
    case FCDEffectParameter::INTEGER:
        parameter = new FCDEffectParameterInt(m_document);
        break;
    case FCDEffectParameter::FLOAT:
        parameter = new FCDEffectParameterFloat(m_document);
        break;
    case FCDEffectParameter::FLOAT2:
        parameter = new FCDEffectParameterFloat2(m_document);
        break;
    case FCDEffectParameter::FLOAT3:
        parameter = new FCDEffectParameterFloat3(m_document);
        break;
    // Makes the variant with value kind 0. FCDEffectParameterColor4 reports the same VECTOR type
    // but is never made here.
    case FCDEffectParameter::VECTOR:
        parameter = new FCDEffectParameterVector(m_document);
        break;
    case FCDEffectParameter::MATRIX:
        parameter = new FCDEffectParameterMatrix(m_document);
        break;
    case FCDEffectParameter::STRING:
        parameter = new FCDEffectParameterString(m_document);
        break;
    case FCDEffectParameter::SAMPLER:
        parameter = new FCDEffectParameterSampler(m_document);
        break;
    case FCDEffectParameter::SURFACE:
        parameter = new FCDEffectParameterSurface(m_document);
        break;
    default:
        // Leaves before the list is touched, so an unknown number adds no null entry.
        return nullptr;
    }
    return m_parameters.add(parameter);
}

// Any negative type matches all types. Zero cannot serve for that because it is SAMPLER: with type
// 0, a FLOAT parameter of the same reference is passed over.
FCDEffectParameter* FCDEffectParameterContainer::FindReference(const std::string& reference, int type) const
{
    for (FCDEffectParameter* parameter : m_parameters)
        if (parameter->GetReference() == reference && (type < 0 || parameter->GetType() == type))
            return parameter;
    return nullptr;
}
