/*
 * Appends annotations to a parameter and marks it changed; repeated names are kept.
 */
#include "fcdeffectparameter.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffectParameter, FCDObject)

void FCDEffectParameter::AddAnnotation(const FCDEffectParameterAnnotation& annotation)
{
    m_annotations.push_back(annotation);
    SetDirtyFlag();
}
