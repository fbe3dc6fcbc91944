#pragma once

#include "oxelement.h"
#include "oxtsharedpointer.h"
#include "oxvertexmesh.h"

#include <QList>

class OxMaterial;

// One alternative geometry of an object: a mesh (shared by reference count
// between shapes) and the materials its facets' material indices select.
class OXCORE_EXPORT OxShape : public OxElement {
    Q_OBJECT
public:
    explicit OxShape(const QString& name = QString());
    ~OxShape() override;

    Q_INVOKABLE OxVertexMesh* getGeometry() const { return m_geometry.get(); }
    // Holds a reference to `geometry`.
    void setGeometry(OxVertexMesh* geometry);
    // The geometry, copied first when another shape shares it, so that the
    // caller may change it (`markChanged` announces the change).
    OxVertexMesh* getModifiableGeom(bool markChanged = true);
    // The mesh the evaluation of the shape's deformed geometry starts from
    // (OxGeomEvaluator); the shape keeps it. By default its geometry; a shape
    // that shows more than it stores (generated parts) returns a mesh of its own.
    virtual const OxVertexMesh* getEvaluationGeometry() { return getGeometry(); }

    Q_INVOKABLE int getNumMaterials() const { return m_materials.size(); }
    Q_INVOKABLE OxMaterial* getMaterial(int index) const;
    // Holds a reference; returns the index (an existing one when present).
    Q_INVOKABLE int addMaterial(OxMaterial* material);
    int insertMaterial(OxMaterial* material, int index);
    Q_INVOKABLE OxMaterial* findMaterial(const QString& name) const;
    Q_INVOKABLE int findMaterialIndex(const QString& name) const;
    int findMaterialIndex(const OxMaterial* material) const;
    // Puts `replacement` where `material` was; false when it is not used here.
    Q_INVOKABLE bool replaceMaterial(OxMaterial* material, OxMaterial* replacement);
    void getAllMaterials(QList<OxMaterial*>& materials) const;
    // Makes `materials` the shape's list, in order; the facets keep their
    // material indices.
    void setMaterials(const QList<OxMaterial*>& materials);

    OX_SAVES_SECTIONS_AND_POINTERS

    enum ShapeSection : short { SectionGeometry = 400, SectionMaterials = 401 };

Q_SIGNALS:
    void geomChanged();
    void materialListChanged();
    // The smoothing of one of the shape's materials changed.
    void smoothingChanged();

private:
    OxTSharedPointer<OxVertexMesh> m_geometry;
    QList<OxTSharedPointer<OxMaterial>> m_materials;
    QMetaObject::Connection m_geometryConnection;
};
