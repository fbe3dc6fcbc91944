/*
 * Links a clip and its curves in both directions and makes the clip's animation instances.
 */
#include "fcdanimationclip.h"

#include "fcdanimationcurve.h"
#include "fcdentityinstance.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDAnimationClip, FCDEntity)

void FCDAnimationClip::AddClipCurve(FCDAnimationCurve* curve)
{
    if (curve == nullptr)
        return;
    for (FCDAnimationCurve* known : m_curves)
        if (known == curve)
            return;
    // Stored before the call below, because AddClip calls back here; the second call finds the
    // curve known and ends the recursion.
    m_curves.emplace_back(curve);
    curve->AddClip(this);
    SetDirtyFlag();
}

FCDAnimationClip::FCDAnimationClip(FCDocument* document) : FCDEntity(document) {}

FCDAnimationClip::~FCDAnimationClip()
{
    m_animations.clear();
}

FCDEntityInstance* FCDAnimationClip::AddAnimationInstance()
{
    SetDirtyFlag();
    return m_animations.add(new FCDEntityInstance(GetDocument(), nullptr, ANIMATION));
}
