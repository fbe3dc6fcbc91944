#pragma once

#include "fcdgeometrycylinder.h"
#include "fcollada_export.h"
#include "fmvector2.h"

// An analytical shape, a cylinder whose radius goes from the first (bottom) to a second one (top).
class FCOLLADA_EXPORT FCDGeometryTaperedCylinder : public FCDGeometryCylinder {
    FU_DECLARE_OBJECT_TYPE(FCDGeometryTaperedCylinder)
public:
    explicit FCDGeometryTaperedCylinder(FCDocument* document);

    Type GetAnalyticalType() const override { return TAPERED_CYLINDER; }
    const FMVector2& GetRadius2() const { return m_radius2; }
    void SetRadius2(const FMVector2& value) { SetField(m_radius2, value); }

private:
    FMVector2 m_radius2{1.0f, 1.0f};
};
