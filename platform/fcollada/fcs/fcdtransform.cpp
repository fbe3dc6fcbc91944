/*
 * Creates transforms by type number and gives them their shared parts: the sub-id, access to the
 * animation of the one driven parameter, and the frame they apply in. Aim and path call
 * GetFrameBefore from their ToMatrix to bring world positions into that frame.
 */
#include "fcdtransform.h"

#include "fcdobjectwithid.h"
#include "fcdparameteranimatable.h"
#include "fcdscenenode.h"
#include "fcdtaim.h"
#include "fcdtlookat.h"
#include "fcdtmatrix.h"
#include "fcdtpath.h"
#include "fcdtquaternion.h"
#include "fcdtrotation.h"
#include "fcdtscale.h"
#include "fcdtskew.h"
#include "fcdttranslation.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDTransform, FCDObject)

FCDTransform* FCDTransform::Create(FCDocument* document, FCDSceneNode* parent, int type)
{
    // The type is a plain int, so numbers outside the enum can arrive; they end in the default.
    switch (type) {
    case TRANSLATION:
        return new FCDTTranslation(document, parent);
    case ROTATION:
        return new FCDTRotation(document, parent);
    case QUATERNION:
        return new FCDTQuaternion(document, parent);
    case SCALE:
        return new FCDTScale(document, parent);
    case MATRIX:
        return new FCDTMatrix(document, parent);
    case LOOKAT:
        return new FCDTLookAt(document, parent);
    case SKEW:
        return new FCDTSkew(document, parent);
    case AIM:
        return new FCDTAim(document, parent);
    case PATH:
        return new FCDTPath(document, parent);
    default:
        return nullptr;
    }
}

void FCDTransform::SetSubId(const std::string& subId)
{
    m_subId = FCDObjectWithId::CleanSubId(subId);
    SetDirtyFlag();
}

FCDAnimated* FCDTransform::GetAnimated()
{
    // Creates the animated object when there is none yet, so a plain query belongs in IsAnimated.
    return GetAnimatedParameter().GetOrCreateAnimated();
}

bool FCDTransform::IsAnimated()
{
    return GetAnimatedParameter().IsAnimated();
}

FMMatrix44 FCDTransform::GetFrameBefore() const
{
    if (m_parent == nullptr)
        return FMMatrix44();
    FMMatrix44 frame = m_parent->GetParent() != nullptr ? m_parent->GetParent()->CalculateWorldTransform() : FMMatrix44();
    // Stopping at this transform keeps its own ToMatrix, which may have called here, from being
    // entered again. With T, R and an aim under a parent world P, the aim gets P * T * R.
    for (size_t i = 0; i < m_parent->GetTransformCount() && m_parent->GetTransform(i) != this; ++i)
        frame = frame * m_parent->GetTransform(i)->ToMatrix();
    return frame;
}
