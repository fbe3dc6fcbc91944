#pragma once

#include "fcdgeometryanalytical.h"
#include "fcollada_export.h"
#include "fmvector3.h"

// An analytical shape, a plane: its normal and its distance d from the origin along it.
class FCOLLADA_EXPORT FCDGeometryPlane : public FCDGeometryAnalytical {
    FU_DECLARE_OBJECT_TYPE(FCDGeometryPlane)
public:
    explicit FCDGeometryPlane(FCDocument* document);

    Type GetAnalyticalType() const override { return PLANE; }
    const FMVector3& GetNormal() const { return m_normal; }
    void SetNormal(const FMVector3& value) { SetField(m_normal, value); }
    float GetD() const { return m_d; }
    void SetD(float value) { SetField(m_d, value); }

private:
    FMVector3 m_normal{0.0f, 1.0f, 0.0f};
    float m_d = 0.0f;
};
