#pragma once

#include "oxpolymesh.h"
#include "oxshape.h"

// A shape whose geometry is a polygon mesh.
class OXCORE_EXPORT OxPolyShape : public OxShape {
    Q_OBJECT
public:
    explicit OxPolyShape(const QString& name = QString());

    Q_INVOKABLE OxPolyMesh* getPolyMesh() const { return qobject_cast<OxPolyMesh*>(getGeometry()); }
    void setPolyMesh(OxPolyMesh* mesh) { setGeometry(mesh); }
    // A new shape of one face group's facets, sharing this shape's materials.
    OxPolyShape* createShapeFromGroup(const QString& group) const;
};
