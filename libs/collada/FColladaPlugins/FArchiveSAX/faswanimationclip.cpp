/*
 * Turns a clip into an "animation_clip" element with its time span and references to the
 * animations its curves belong to. The clip knows only curves, so each curve is followed up
 * through its channel to the animation.
 */
#include "faswanimationclip.h"

#include <algorithm>
#include <vector>

#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationclip.h"
#include "fcdanimationcurve.h"

FASWAnimationClip::FASWAnimationClip(FASExportDocument& exportDocument, FCDAnimationClip* clip)
    : FASWEntity(exportDocument, clip), m_clip(clip)
{
}

FASWAnimationClip::~FASWAnimationClip() = default;

void FASWAnimationClip::Write()
{
    OpenElement("animation_clip");
    WriteEntityAttributes();
    AddFloatAttribute("start", m_clip->GetStart());
    AddFloatAttribute("end", m_clip->GetEnd());
    WriteEntityHead();
    std::vector<const FCDAnimation*> animations;
    for (const FCDAnimationCurve* curve : m_clip->GetClipCurves()) {
        const FCDAnimation* animation = curve->GetParent()->GetParent();
        // Several curves can lead to the same animation; only the first adds an instance, so the
        // order of first appearance is kept.
        if (std::find(animations.begin(), animations.end(), animation) != animations.end())
            continue;
        animations.push_back(animation);
        OpenElement("instance_animation");
        AddAttribute("url", "#" + animation->GetDaeId());
        CloseElement();
    }
    WriteEntityEnd();
    CloseElement();
}
