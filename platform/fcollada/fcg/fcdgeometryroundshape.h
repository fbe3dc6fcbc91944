#pragma once

#include "fcdgeometryanalytical.h"
#include "fmvector2.h"

// What cylinders and capsules share: a height along Y and an elliptic radius in X and Z.
class FCDGeometryRoundShape : public FCDGeometryAnalytical {
public:
    explicit FCDGeometryRoundShape(FCDocument* document) : FCDGeometryAnalytical(document) {}

    float GetHeight() const { return m_height; }
    void SetHeight(float value) { SetField(m_height, value); }
    const FMVector2& GetRadius() const { return m_radius; }
    void SetRadius(const FMVector2& value) { SetField(m_radius, value); }

private:
    float m_height = 1.0f;
    FMVector2 m_radius{1.0f, 1.0f};
};
