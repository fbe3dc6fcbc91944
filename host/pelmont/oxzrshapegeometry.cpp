/*
 * Finds the current shape of a node's object and its geometry once, at construction, then makes
 * mesh and material wrappers from them on request. A node without an object or shape gives no mesh
 * and no materials.
 */
#include "oxzrshapegeometry.h"

#include "oxnode.h"
#include "oxobject.h"
#include "oxshape.h"
#include "oxsubdmesh.h"
#include "oxzrcreate.h"
#include "oxzrmaterial.h"
#include "oxzrpolymesh.h"

OxZRShapeGeometry::OxZRShapeGeometry(const OxNode& node, bool refine) : m_held(refine)
{
    if (const OxObject* object = node.getObject())
        m_shape = object->getCurrentShape();
    if (m_shape)
        m_geometry = m_shape->getGeometry();
    // Unrefined geometry is only borrowed, so no reference is taken.
    if (!m_geometry || !m_held)
        return;
    if (auto* subdivided = qobject_cast<OxSubDMesh*>(m_geometry))
        m_geometry = subdivided->toPolyMesh();
    // Taken after the replacement above, so the mesh referenced here is the one the destructor
    // releases.
    m_geometry->ref();
}

OxZRShapeGeometry::~OxZRShapeGeometry()
{
    if (m_geometry && m_held)
        m_geometry->unref();
}

IOxZRPolyMesh* OxZRShapeGeometry::wrapPolyMesh() const
{
    auto* mesh = qobject_cast<OxPolyMesh*>(m_geometry);
    // A subdivision mesh is refused even if it passes as a poly mesh.
    if (!mesh || qobject_cast<OxSubDMesh*>(mesh))
        return nullptr;
    return oxZRCreate<OxZRPolyMesh>(mesh);
}

int OxZRShapeGeometry::numMaterials() const
{
    return m_shape ? m_shape->getNumMaterials() : 0;
}

IOxZRMaterial* OxZRShapeGeometry::wrapMaterial(int index) const
{
    if (!m_shape || index < 0 || index >= m_shape->getNumMaterials())
        return nullptr;
    OxMaterial* material = m_shape->getMaterial(index);
    return material ? oxZRCreate<OxZRMaterial>(material) : nullptr;
}
