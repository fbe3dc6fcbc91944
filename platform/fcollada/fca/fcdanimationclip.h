#pragma once

#include <cstddef>
#include <vector>

#include "fcdentity.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"
#include "futrackedptr.h"

class FCDAnimationCurve;
class FCDEntityInstance;

// An animation clip: a time span and the curves that play in it.
class FCOLLADA_EXPORT FCDAnimationClip : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDAnimationClip)
public:
    explicit FCDAnimationClip(FCDocument* document);
    ~FCDAnimationClip() override;

    Type GetType() const override { return ANIMATION_CLIP; }

    float GetStart() const { return m_start; }
    void SetStart(float start) { SetField(m_start, start); }
    float GetEnd() const { return m_end; }
    void SetEnd(float end) { SetField(m_end, end); }

    // The curves of the clip that still exist, in the order they joined.
    std::vector<FCDAnimationCurve*> GetClipCurves() const { return FULiveObjects(m_curves); }
    // Registers the curve both ways; a curve is listed once.
    void AddClipCurve(FCDAnimationCurve* curve);

    size_t GetAnimationInstanceCount() const { return m_animations.size(); }
    FCDEntityInstance* GetAnimationInstance(size_t index) const { return m_animations.at(index); }
    // A new instance of an animation that plays in the clip.
    FCDEntityInstance* AddAnimationInstance();

private:
    float m_start = 0.0f, m_end = 0.0f;
    std::vector<FUTrackedPtr<FCDAnimationCurve>> m_curves;
    FUObjectContainer<FCDEntityInstance> m_animations;
};
