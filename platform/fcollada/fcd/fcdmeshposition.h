#pragma once

#include "fcdpositionobject.h"
#include "fcollada_export.h"
#include "fuuri.h"

// Emission from the surface of a mesh, named by the URI of its geometry;
// "regular" emits evenly over the mesh instead of at random.
class FCOLLADA_EXPORT FCDMeshPosition : public FCDPositionObject {
    FU_DECLARE_OBJECT_TYPE(FCDMeshPosition)
public:
    // The bit of the object's flag word that marks regular emission.
    static constexpr uint32_t FLAG_REGULAR = 0x04;

    explicit FCDMeshPosition(FCDocument* document);

    Type GetPositionType() const override { return MESH; }

    const FUUri& GetGeometry() const { return m_geometry; }
    void SetGeometry(const FUUri& geometry) { SetField(m_geometry, geometry); }
    bool IsRegular() const { return (GetFlags() & FLAG_REGULAR) != 0; }
    void SetRegular(bool regular);

private:
    FUUri m_geometry;
};
