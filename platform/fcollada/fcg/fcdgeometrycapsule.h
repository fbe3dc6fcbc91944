#pragma once

#include "fcdgeometryroundshape.h"
#include "fcollada_export.h"

// An analytical shape, a capsule along Y: the height of its cylinder and its elliptic radius in X and Z.
class FCOLLADA_EXPORT FCDGeometryCapsule : public FCDGeometryRoundShape {
    FU_DECLARE_OBJECT_TYPE(FCDGeometryCapsule)
public:
    explicit FCDGeometryCapsule(FCDocument* document);

    Type GetAnalyticalType() const override { return CAPSULE; }
};
