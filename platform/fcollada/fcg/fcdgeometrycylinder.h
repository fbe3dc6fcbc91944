#pragma once

#include "fcdgeometryroundshape.h"
#include "fcollada_export.h"

// An analytical shape, a cylinder along Y: its height and its elliptic radius in X and Z.
class FCOLLADA_EXPORT FCDGeometryCylinder : public FCDGeometryRoundShape {
    FU_DECLARE_OBJECT_TYPE(FCDGeometryCylinder)
public:
    explicit FCDGeometryCylinder(FCDocument* document);

    Type GetAnalyticalType() const override { return CYLINDER; }
};
