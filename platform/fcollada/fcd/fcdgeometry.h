#pragma once

#include "fcdentity.h"
#include "fcollada_export.h"

// A geometry: a mesh, spline or surface.
class FCOLLADA_EXPORT FCDGeometry : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDGeometry)
public:
    explicit FCDGeometry(FCDocument* document) : FCDEntity(document) {}

    Type GetType() const override { return GEOMETRY; }
};
