/*
 * Describes an emission rectangle by two animatable sides, handed out by reference so that callers
 * edit them in place.
 */
#pragma once

#include "fcdparameteranimatablet.h"
#include "fcdpositionobject.h"
#include "fcollada_export.h"

// A flat rectangle of emission, 1 by 1 when new.
class FCOLLADA_EXPORT FCDAreaPosition : public FCDPositionObject {
    FU_DECLARE_OBJECT_TYPE(FCDAreaPosition)
public:
    // Both sides are built with this object as their owner, so their changes are reported to it.
    explicit FCDAreaPosition(FCDocument* document);

    Type GetPositionType() const override { return AREA; }
    FCDParameterAnimatableFloat& GetWidth() { return m_width; }
    FCDParameterAnimatableFloat& GetLength() { return m_length; }

private:
    FCDParameterAnimatableFloat m_width;
    FCDParameterAnimatableFloat m_length;
};
