#pragma once

#include <cstddef>

#include "fcdobject.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDAnimation;
class FCDAnimationCurve;

// One channel of an animation: the curves that drive one target, one per
// output dimension.
class FCOLLADA_EXPORT FCDAnimationChannel : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDAnimationChannel)
public:
    FCDAnimationChannel(FCDocument* document, FCDAnimation* parent);
    ~FCDAnimationChannel() override;

    FCDAnimation* GetParent() const { return m_parent; }
    size_t GetCurveCount() const { return m_curves.size(); }
    FCDAnimationCurve* GetCurve(size_t index) const { return m_curves.at(index); }
    FCDAnimationCurve* AddCurve();

private:
    FCDAnimation* m_parent;
    FUObjectContainer<FCDAnimationCurve> m_curves;
};
