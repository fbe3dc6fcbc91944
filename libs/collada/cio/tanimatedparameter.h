#pragma once

#include "icio.h"
#include "tcountedobject.h"

#include <functional>
#include <memory>

class FCDAnimated;
class FCDAnimation;
class FCDAnimationChannel;

// One animatable value of the kit document as one curve per component. A
// component without curve gets one on first request: the animation gains one
// channel for this parameter (once) and the channel a curve bound to it.
class TAnimatedParameter
    : public TCountedObject<ICioAnimatedParameter, CioQueryTable::Class::AnimatedParameter, ICioAnimatedParameter, ICioUnknown> {
public:
    // None of the three is owned; channel may be null (made on first need).
    TAnimatedParameter(FCDAnimation* animation, FCDAnimationChannel* channel, FCDAnimated* animatable);
    // The animation is made by makeAnimation when the first channel is needed,
    // so that a parameter never keyed leaves no empty animation in the file.
    TAnimatedParameter(std::function<FCDAnimation*()> makeAnimation, FCDAnimated* animatable);
    ~TAnimatedParameter() override;

    int GetValueCount() override;
    ICioAnimationCurve* GetCurve(int index) override;

private:
    struct Record;
    std::unique_ptr<Record> m_record;
};
