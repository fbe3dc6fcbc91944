#pragma once

#include "ioxzr.h"

class OxNode;
class OxShape;
class OxVertexMesh;

// The current shape of a node's object and its geometry. With `refine` a
// subdivision mesh is replaced by its refined poly mesh, and a reference is
// held on the geometry while this lives.
class OxZRShapeGeometry {
public:
    OxZRShapeGeometry(const OxNode& node, bool refine);
    ~OxZRShapeGeometry();
    OxZRShapeGeometry(const OxZRShapeGeometry&) = delete;
    OxZRShapeGeometry& operator=(const OxZRShapeGeometry&) = delete;

    // New wrappers of the geometry as a poly mesh (null without one, or for an
    // unrefined subdivision mesh) and of the shape's materials.
    IOxZRPolyMesh* wrapPolyMesh() const;
    int numMaterials() const;
    IOxZRMaterial* wrapMaterial(int index) const;

private:
    OxShape* m_shape = nullptr;
    OxVertexMesh* m_geometry = nullptr;
    bool m_held;
};
