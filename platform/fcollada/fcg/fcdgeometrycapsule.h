#pragma once

#include "fcdgeometryanalytical.h"
#include "fcollada_export.h"
#include "fmvector2.h"

// An analytical shape, a capsule along Y: the height of its cylinder and its elliptic radius in X and Z.
class FCOLLADA_EXPORT FCDGeometryCapsule : public FCDGeometryAnalytical {
    FU_DECLARE_OBJECT_TYPE(FCDGeometryCapsule)
public:
    explicit FCDGeometryCapsule(FCDocument* document);

    Type GetAnalyticalType() const override { return CAPSULE; }
    float GetHeight() const { return m_height; }
    void SetHeight(float value);
    const FMVector2& GetRadius() const { return m_radius; }
    void SetRadius(const FMVector2& value);

private:
    float m_height = 1.0f;
    FMVector2 m_radius{1.0f, 1.0f};
};
