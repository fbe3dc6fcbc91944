#pragma once

#include "fcdgeometryanalytical.h"
#include "fcollada_export.h"
#include "fmvector2.h"

// An analytical shape, a cylinder along Y: its height and its elliptic radius in X and Z.
class FCOLLADA_EXPORT FCDGeometryCylinder : public FCDGeometryAnalytical {
    FU_DECLARE_OBJECT_TYPE(FCDGeometryCylinder)
public:
    explicit FCDGeometryCylinder(FCDocument* document);

    Type GetAnalyticalType() const override { return CYLINDER; }
    float GetHeight() const { return m_height; }
    void SetHeight(float value);
    const FMVector2& GetRadius() const { return m_radius; }
    void SetRadius(const FMVector2& value);

private:
    float m_height = 1.0f;
    FMVector2 m_radius{1.0f, 1.0f};
};
