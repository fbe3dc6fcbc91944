#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "fcdanimationkey.h"
#include "fcdobject.h"
#include "fcollada_export.h"
#include "fudaeinfinity.h"
#include "futrackedptr.h"

class FCDAnimated;
class FCDAnimationChannel;
class FCDAnimationClip;

// One animated component over time: keys in input order, what happens
// before the first and after the last key, the clips it plays in and an
// optional driver whose value replaces the time as input.
//
// Evaluation between key i and key i + 1 follows key i's interpolation:
//   STEP keeps key i's output; LINEAR (also NURBS and unknown) interpolates
//   straight; BEZIER is the cubic through key i, its out-tangent, key i + 1's
//   in-tangent (for a next key of another kind the point a third of the span
//   before it at its output) and key i + 1, whose x cubic is solved for the
//   curve parameter at the input (tangent x values are held within the span so
//   x stays monotonic); TCB is the Kochanek-Bartels Hermite spline with
//   tension, continuity and bias of each key (0 is the Catmull-Rom curve; the
//   eases are kept but not applied).
// Outside the keys, for the span S between the first and the last key:
//   CONSTANT holds the end key's output; LINEAR continues the straight line
//   through the two end keys on that side (flat with one key); CYCLE repeats
//   the keys with period S; CYCLE_RELATIVE repeats them, each period shifted by
//   the output difference of the last and first keys; OSCILLATE plays them
//   forwards and backwards in turn. With S = 0 every mode holds the output.
class FCOLLADA_EXPORT FCDAnimationCurve : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDAnimationCurve)
public:
    FCDAnimationCurve(FCDocument* document, FCDAnimationChannel* parent);
    ~FCDAnimationCurve() override;

    FCDAnimationChannel* GetParent() const { return m_parent; }

    size_t GetKeyCount() const { return m_keys.size(); }
    FCDAnimationKey* GetKey(size_t index) const { return index < m_keys.size() ? m_keys[index].get() : nullptr; }
    // Appends a key; callers add keys in increasing input order.
    FCDAnimationKey* AddKey(FUDaeInterpolation::Interpolation interpolation);
    void RemoveKey(size_t index);

    FUDaeInfinity::Infinity GetPreInfinity() const { return m_preInfinity; }
    void SetPreInfinity(FUDaeInfinity::Infinity infinity) { m_preInfinity = infinity; }
    FUDaeInfinity::Infinity GetPostInfinity() const { return m_postInfinity; }
    void SetPostInfinity(FUDaeInfinity::Infinity infinity) { m_postInfinity = infinity; }

    size_t GetClipCount() const { return m_clips.size(); }
    FCDAnimationClip* GetClip(size_t index) const;
    // Registers the clip both ways; a clip is listed once.
    void AddClip(FCDAnimationClip* clip);
    // The clips that still exist, in order.
    std::vector<FCDAnimationClip*> GetClips() const { return FULiveObjects(m_clips); }

    FCDAnimated* GetDriver() const { return m_driver; }
    int32_t GetDriverIndex() const { return m_driverIndex; }
    void SetDriver(FCDAnimated* driver, int32_t index);
    bool HasDriver() const { return m_driver != nullptr; }

    float Evaluate(float input) const;

private:
    float EvaluateWithin(float input) const;
    float EvaluateSegment(size_t index, float input) const;

    FCDAnimationChannel* m_parent;
    std::vector<std::unique_ptr<FCDAnimationKey>> m_keys;
    FUDaeInfinity::Infinity m_preInfinity = FUDaeInfinity::CONSTANT;
    FUDaeInfinity::Infinity m_postInfinity = FUDaeInfinity::CONSTANT;
    std::vector<FUTrackedPtr<FCDAnimationClip>> m_clips;
    FUTrackedPtr<FCDAnimated> m_driver;
    int32_t m_driverIndex = -1;
};
