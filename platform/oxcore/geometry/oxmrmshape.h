#pragma once

#include "oxmrmmesh.h"
#include "oxpolyshape.h"

class OxEnumProperty;

// A poly shape over a multi-resolution mesh, with a level control: an
// enumeration property listing the mesh's facet sets in order, whose value is
// the active set. Changing the control switches the mesh (undoable like any
// property change); switching the mesh moves the control along.
class OXCORE_EXPORT OxMRMShape : public OxPolyShape {
    Q_OBJECT
public:
    explicit OxMRMShape(const QString& name = QString());

    Q_INVOKABLE OxMRMMesh* getMRMMesh() const { return qobject_cast<OxMRMMesh*>(getGeometry()); }
    void setMRMMesh(OxMRMMesh* mesh) { setGeometry(mesh); }
    Q_INVOKABLE OxEnumProperty* getMRMControl() const { return m_control; }

    // A new shape (the caller owns it) over a multi-resolution mesh whose
    // base set holds the poly shape's vertices, facets, UV sets and face
    // groups, with its materials, name and label. Null without a poly mesh.
    Q_INVOKABLE static OxMRMShape* convertToMRM(OxPolyShape* shape);

private:
    void followGeometry();
    void updateLevelItems();
    int activeLevel() const;
    void showActiveLevel();
    void levelChosen();

    OxEnumProperty* m_control;
    OxMRMMesh* m_mesh = nullptr;
    QList<QMetaObject::Connection> m_meshConnections;
};
