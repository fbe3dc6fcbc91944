#pragma once

#include "fcdareaposition.h"
#include "fcdparameteranimatablet.h"
#include "fcollada_export.h"

// A box of emission: the area and a height, 1 when new.
class FCOLLADA_EXPORT FCDBoxPosition : public FCDAreaPosition {
    FU_DECLARE_OBJECT_TYPE(FCDBoxPosition)
public:
    explicit FCDBoxPosition(FCDocument* document);

    Type GetPositionType() const override { return BOX; }
    FCDParameterAnimatableFloat& GetHeight() { return m_height; }

private:
    FCDParameterAnimatableFloat m_height;
};
