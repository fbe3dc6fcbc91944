#pragma once

#include <cstddef>
#include <vector>

#include "fcdentity.h"
#include "fcollada_export.h"
#include "futrackedptr.h"

class FCDAnimationCurve;

// An animation clip: a time span and the curves that play in it.
class FCOLLADA_EXPORT FCDAnimationClip : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDAnimationClip)
public:
    explicit FCDAnimationClip(FCDocument* document) : FCDEntity(document) {}

    Type GetType() const override { return ANIMATION_CLIP; }

    float GetStart() const { return m_start; }
    void SetStart(float start);
    float GetEnd() const { return m_end; }
    void SetEnd(float end);

    // The curves of the clip that still exist, in the order they joined.
    std::vector<FCDAnimationCurve*> GetClipCurves() const;
    // Registers the curve both ways; a curve is listed once.
    void AddClipCurve(FCDAnimationCurve* curve);

private:
    float m_start = 0.0f, m_end = 0.0f;
    std::vector<FUTrackedPtr<FCDAnimationCurve>> m_curves;
};
