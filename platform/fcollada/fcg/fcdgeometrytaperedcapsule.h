#pragma once

#include "fcdgeometrycapsule.h"
#include "fcollada_export.h"
#include "fmvector2.h"

// An analytical shape, a capsule whose radius goes from the first (bottom) to a second one (top).
class FCOLLADA_EXPORT FCDGeometryTaperedCapsule : public FCDGeometryCapsule {
    FU_DECLARE_OBJECT_TYPE(FCDGeometryTaperedCapsule)
public:
    explicit FCDGeometryTaperedCapsule(FCDocument* document);

    Type GetAnalyticalType() const override { return TAPERED_CAPSULE; }
    const FMVector2& GetRadius2() const { return m_radius2; }
    void SetRadius2(const FMVector2& value) { SetField(m_radius2, value); }

private:
    FMVector2 m_radius2{1.0f, 1.0f};
};
