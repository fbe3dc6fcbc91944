#pragma once

#include "oxshape.h"
#include "oxsubdmesh.h"

class OxNode;
class OxPolyShape;

// A shape whose geometry is a subdivision control mesh.
class OXCORE_EXPORT OxSubDShape : public OxShape {
    Q_OBJECT
public:
    explicit OxSubDShape(const QString& name = QString());

    Q_INVOKABLE OxSubDMesh* getSubDMesh() const { return qobject_cast<OxSubDMesh*>(getGeometry()); }
    void setSubDMesh(OxSubDMesh* mesh) { setGeometry(mesh); }
    // A new subdivision shape over a copy of the poly shape's mesh, with its
    // materials; null without a mesh. The caller owns it.
    static OxSubDShape* fromPolyShape(const OxPolyShape& shape, int level);
    // Adds a subdivision version of the node's current poly shape to its
    // object and makes it the current shape (undoable through the geometry
    // control); returns it, or null when the node has no poly shape.
    static OxSubDShape* convertToSubD(OxNode* node, int level);
};
