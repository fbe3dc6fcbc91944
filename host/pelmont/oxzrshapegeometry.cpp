#include "oxzrshapegeometry.h"

#include "oxnode.h"
#include "oxobject.h"
#include "oxshape.h"
#include "oxsubdmesh.h"

OxZRShapeGeometry::OxZRShapeGeometry(const OxNode& node, bool refine) : m_held(refine)
{
    if (const OxObject* object = node.getObject())
        m_shape = object->getCurrentShape();
    if (m_shape)
        m_geometry = m_shape->getGeometry();
    if (!m_geometry || !m_held)
        return;
    if (auto* subdivided = qobject_cast<OxSubDMesh*>(m_geometry))
        m_geometry = subdivided->toPolyMesh();
    m_geometry->ref();
}

OxZRShapeGeometry::~OxZRShapeGeometry()
{
    if (m_geometry && m_held)
        m_geometry->unref();
}

OxPolyMesh* OxZRShapeGeometry::polyMesh() const
{
    if (qobject_cast<OxSubDMesh*>(m_geometry))
        return nullptr;
    return qobject_cast<OxPolyMesh*>(m_geometry);
}

int OxZRShapeGeometry::numMaterials() const
{
    return m_shape ? m_shape->getNumMaterials() : 0;
}

OxMaterial* OxZRShapeGeometry::material(int index) const
{
    return m_shape && index >= 0 && index < m_shape->getNumMaterials() ? m_shape->getMaterial(index) : nullptr;
}
