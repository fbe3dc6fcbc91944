/*
 * Hands out one curve object per component of an animated kit value and makes the kit objects
 * behind it only on demand. The constructor fixes the number of slots; GetCurve fills a slot on
 * first request and returns the same object afterwards. A missing kit curve needs an animation,
 * then a channel in it, then a curve in that channel; animation and channel are kept for the other
 * components.
 */
#include "tanimatedparameter.h"

#include "fcdanimated.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationcurve.h"
#include "futrackedptr.h"
#include "tanimationcurve.h"

#include <utility>

struct TAnimatedParameter::Record {
    FUTrackedPtr<FCDAnimated> animatable;
    FUTrackedPtr<FCDAnimation> animation;
    std::function<FCDAnimation*()> makeAnimation;
    FUTrackedPtr<FCDAnimationChannel> channel;
    TArray<CioSmartPtr<ICioAnimationCurve>> curves{8};
};

TAnimatedParameter::TAnimatedParameter(FCDAnimation* animation, FCDAnimationChannel* channel, FCDAnimated* animatable)
    : m_record(new Record)
{
    m_record->animatable = animatable;
    m_record->animation = animation;
    m_record->channel = channel;
    m_record->curves.Resize(animatable ? int(animatable->GetValueCount()) : 0);
}

TAnimatedParameter::TAnimatedParameter(std::function<FCDAnimation*()> makeAnimation, FCDAnimated* animatable)
    : TAnimatedParameter(nullptr, nullptr, animatable)
{
    m_record->makeAnimation = std::move(makeAnimation);
}

TAnimatedParameter::~TAnimatedParameter() = default;

int TAnimatedParameter::GetValueCount()
{
    return m_record->curves.GetCount();
}

ICioAnimationCurve* TAnimatedParameter::GetCurve(int index)
{
    Record& r = *m_record;
    if (index < 0 || index >= r.curves.GetCount())
        return nullptr;
    if (r.curves[index])
        return r.curves[index];
    if (!r.animatable)
        return nullptr;
    FCDAnimationCurve* curve = r.animatable->GetCurve(size_t(index));
    if (!curve) {
        // The maker is emptied before it is called, so it runs at most once, even when it returns
        // null.
        if (!r.animation && r.makeAnimation)
            r.animation = std::exchange(r.makeAnimation, nullptr)();
        if (!r.channel && r.animation)
            r.channel = r.animation->AddChannel();
        if (!r.channel)
            return nullptr;
        curve = r.channel->AddCurve();
        r.animatable->SetCurve(size_t(index), curve);
    }
    // The array's index operator is read-only, so the slot is written through the data pointer;
    // the range check above keeps the index valid.
    r.curves.GetData()[index] = new TAnimationCurve(curve);
    return r.curves[index];
}
