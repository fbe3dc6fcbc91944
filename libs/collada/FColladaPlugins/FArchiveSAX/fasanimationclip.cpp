/*
 * Reads an animation clip in two stages. During parsing, start and end go into the clip, and each
 * instance_animation with a url becomes an instance read by its own handler. PostProcess then
 * takes each instance's animation and adds the clip to the curves under it, nested animations
 * included.
 */
#include "fasanimationclip.h"

#include <cstring>
#include <deque>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasentityinstance.h"
#include "fasimportdocument.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationclip.h"
#include "fcdanimationcurve.h"
#include "fcdentityinstance.h"
#include "fuerror.h"
#include "fustringconversion.h"

namespace {

// The animation, then its children, their children and so on.
void AddCurvesBreadthFirst(FCDAnimation* animation, FCDAnimationClip* clip)
{
    // A queue takes the place of recursion: for a root with children B and C, and D under B, the
    // visit order is root, B, C, D.
    std::deque<FCDAnimation*> pending{animation};
    while (!pending.empty()) {
        FCDAnimation* visited = pending.front();
        pending.pop_front();
        for (size_t c = 0; c < visited->GetChannelCount(); ++c) {
            FCDAnimationChannel* channel = visited->GetChannel(c);
            for (size_t k = 0; k < channel->GetCurveCount(); ++k)
                channel->GetCurve(k)->AddClip(clip);
        }
        for (size_t i = 0; i < visited->GetChildrenCount(); ++i)
            pending.push_back(visited->GetChild(i));
    }
}

} // namespace

FASAnimationClip::FASAnimationClip(FASImportDocument& importDocument, FCDAnimationClip* clip)
    : FASPostProcessed(importDocument, clip), m_clip(clip)
{
}

bool FASAnimationClip::BeginElement(const char* name, const char** attributes)
{
    const bool known = std::strcmp(name, "animation_clip") == 0;
    if (!known)
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNEXPECTED_ELEMENT, GetLineNumber());
    // A missing attribute leaves the clip's own start or end value in place.
    if (const char* start = FindAttribute(attributes, "start"))
        m_clip->SetStart(FUStringConversion::ToFloat(start));
    if (const char* end = FindAttribute(attributes, "end"))
        m_clip->SetEnd(FUStringConversion::ToFloat(end));
    // Read all the same, so the id pushed here is popped at the end.
    FASEntity::BeginElement(name, attributes);
    return known;
}

bool FASAnimationClip::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "instance_animation") != 0)
        return FASEntity::ChildElement(name, attributes);
    // Checked before AddAnimationInstance, so an element without url reports an error and adds no
    // instance.
    if (FindAttribute(attributes, "url") == nullptr)
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_PROPERTY, GetLineNumber());
    else
        PushChild(new FASEntityInstance(GetImportDocument(), m_clip->AddAnimationInstance()));
    return true;
}

// An instance whose url leads to no animation plays nothing.
bool FASAnimationClip::PostProcess()
{
    for (size_t i = 0; i < m_clip->GetAnimationInstanceCount(); ++i) {
        // The cast gives null both for an instance without an entity and for an entity that is not
        // an animation; either gets a warning and the loop goes on.
        auto* animation = dynamic_cast<FCDAnimation*>(m_clip->GetAnimationInstance(i)->GetEntity());
        if (animation == nullptr)
            FUError::Error(FUError::WARNING_LEVEL, FASCode::INVALID_URI, 0);
        else
            AddCurvesBreadthFirst(animation, m_clip);
    }
    return true;
}
