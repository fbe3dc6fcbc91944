/*
 * Holds the size of a box and reports the BOX kind through the shared base.
 */
#pragma once

#include "fcdgeometryanalytical.h"
#include "fcollada_export.h"
#include "fmvector3.h"

// An analytical shape, a box by its half extents.
class FCOLLADA_EXPORT FCDGeometryBox : public FCDGeometryAnalytical {
    FU_DECLARE_OBJECT_TYPE(FCDGeometryBox)
public:
    explicit FCDGeometryBox(FCDocument* document);

    Type GetAnalyticalType() const override { return BOX; }
    const FMVector3& GetHalfExtents() const { return m_halfExtents; }
    void SetHalfExtents(const FMVector3& value) { SetField(m_halfExtents, value); }

private:
    // Half extents of 1 make a default box 2 units long on each axis.
    FMVector3 m_halfExtents{1.0f, 1.0f, 1.0f};
};
