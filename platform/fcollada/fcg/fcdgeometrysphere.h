/*
 * Adds a single radius, 1 by default, to the analytical base and reports SPHERE, so code holding a
 * base pointer can tell which shape it has.
 */
#pragma once

#include "fcdgeometryanalytical.h"
#include "fcollada_export.h"

// An analytical shape, a sphere by its radius.
class FCOLLADA_EXPORT FCDGeometrySphere : public FCDGeometryAnalytical {
    FU_DECLARE_OBJECT_TYPE(FCDGeometrySphere)
public:
    explicit FCDGeometrySphere(FCDocument* document);

    Type GetAnalyticalType() const override { return SPHERE; }
    float GetRadius() const { return m_radius; }
    void SetRadius(float value) { SetField(m_radius, value); }

private:
    float m_radius = 1.0f;
};
