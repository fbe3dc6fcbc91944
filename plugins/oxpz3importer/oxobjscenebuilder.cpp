#include "oxobjscenebuilder.h"

#include <QColor>
#include <QFileInfo>
#include <memory>

#include "oxapp.h"
#include "oxdefaultmaterial.h"
#include "oximagemgr.h"
#include "oxmap.h"
#include "oxpolyshape.h"
#include "oxsettings.h"
#include "oxverify.h"

#include "oxmtllibrary.h"
#include "oxmtlreader.h"
#include "oxobjgeometry.h"

namespace oxobjscenebuilder {

// Keeps the mesh's active face groups equal to the groups that list the next
// facet of one kind (triangles, quads or polygons), taking facets in order.
class GroupSwitch {
public:
    GroupSwitch(OxPolyMesh& mesh, const std::vector<OxObjFaceGroup>& groups, std::vector<int> OxObjFaceGroup::*list)
        : m_mesh(mesh), m_groups(groups), m_list(list), m_next(groups.size(), 0), m_active(groups.size(), false)
    {
    }
    ~GroupSwitch()
    {
        for (size_t g = 0; g < m_groups.size(); ++g)
            if (m_active[g])
                m_mesh.deactivateFaceGroup(m_groups[g].name);
    }

    void moveTo(int facet)
    {
        for (size_t g = 0; g < m_groups.size(); ++g) {
            const std::vector<int>& facets = m_groups[g].*m_list;
            const bool member = m_next[g] < facets.size() && facets[m_next[g]] == facet;
            if (member)
                ++m_next[g];
            if (member == m_active[g])
                continue;
            m_active[g] = member;
            if (member)
                m_mesh.activateFaceGroup(m_groups[g].name);
            else
                m_mesh.deactivateFaceGroup(m_groups[g].name);
        }
    }

private:
    OxPolyMesh& m_mesh;
    const std::vector<OxObjFaceGroup>& m_groups;
    std::vector<int> OxObjFaceGroup::*m_list;
    std::vector<size_t> m_next;
    std::vector<bool> m_active;
};

// Adds one facet; the reader has checked every index, so the mesh accepts it.
void addFacet(OxPolyMesh& mesh, int material, const OxObjEdgeIndices* corners, size_t count, bool hasUVs)
{
    mesh.activateMaterial(material);
    mesh.startFace();
    // Normals are computed by the application, one per vertex.
    for (size_t c = 0; c < count; ++c)
        mesh.addFaceEdge(corners[c].vertex, hasUVs ? corners[c].uv : -1, corners[c].vertex);
    OX_VERIFY(mesh.finishFace());
}

template <class Facet>
void addFacets(OxPolyMesh& mesh, const OxObjGeometry& geometry, const std::vector<Facet>& facets,
               std::vector<int> OxObjFaceGroup::*groupList, bool hasUVs)
{
    GroupSwitch groups(mesh, geometry.groups, groupList);
    for (size_t i = 0; i < facets.size(); ++i) {
        groups.moveTo(static_cast<int>(i));
        if constexpr (std::is_same_v<Facet, OxObjPolygon>)
            addFacet(mesh, facets[i].material, facets[i].corners.data(), facets[i].corners.size(), hasUVs);
        else
            addFacet(mesh, facets[i].material, facets[i].corners, std::size(facets[i].corners), hasUVs);
    }
}

QColor toColor(const OxMtlColor& color)
{
    return QColor(color.red, color.green, color.blue, 255);
}

void setMap(OxDefaultMaterial& material, OxMtlMapKind kind, OxTexture* texture)
{
    switch (kind) {
    case OxMtlMapKind::AmbientColor:
        material.setAmbientMap(texture);
        break;
    case OxMtlMapKind::Color:
        material.setColorMap(texture);
        break;
    case OxMtlMapKind::SpecularColor:
        material.setSpecularMap(texture);
        break;
    case OxMtlMapKind::Bump:
        material.setBumpMap(texture);
        break;
    case OxMtlMapKind::Opacity:
        material.setOpacityMap(texture);
        break;
    case OxMtlMapKind::Reflection:
        material.setReflectionMap(texture);
        break;
    }
}

} // namespace oxobjscenebuilder

using namespace oxobjscenebuilder;

OxObjSceneBuilder::OxObjSceneBuilder(const OxSettings& options) : m_converter(OxAxisConverter::Import)
{
    m_converter.setConversion(options);
}

OxPolyShape* OxObjSceneBuilder::buildShape(const OxObjGeometry& geometry, const QString& meshName) const
{
    auto shape = std::make_unique<OxPolyShape>();
    for (const QString& name : geometry.materials)
        shape->addMaterial(new OxDefaultMaterial(name));

    auto* mesh = new OxPolyMesh;
    mesh->setName(meshName);
    shape->setPolyMesh(mesh);
    mesh->beginEdit(true);
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    mesh->setVertexArray(vertexCount);
    mesh->setNormalArray(vertexCount);
    OxVec3* vertices = mesh->getVerticesPtr();
    for (int i = 0; i < vertexCount; ++i) {
        const OxObjPoint& point = geometry.vertices[size_t(i)];
        vertices[i] = OxVec3(point.x, point.y, point.z);
        m_converter.convertOrientation(vertices[i]);
    }
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    uvs->setNumValues(static_cast<int>(geometry.uvs.size()));
    OxPnt2* points = uvs->getPnt2ArrayPtr();
    for (size_t i = 0; i < geometry.uvs.size(); ++i)
        points[i] = OxPnt2(geometry.uvs[i].u, geometry.uvs[i].v);
    mesh->setUVList(uvs);

    // Every group exists, in file order, even one without facets.
    for (const OxObjFaceGroup& group : geometry.groups) {
        mesh->activateFaceGroup(group.name);
        mesh->deactivateFaceGroup(group.name);
    }
    const bool hasUVs = !geometry.uvs.empty();
    addFacets(*mesh, geometry, geometry.triangles, &OxObjFaceGroup::triangles, hasUVs);
    addFacets(*mesh, geometry, geometry.quads, &OxObjFaceGroup::quads, hasUVs);
    addFacets(*mesh, geometry, geometry.polygons, &OxObjFaceGroup::polygons, hasUVs);
    mesh->finishEdit();
    return shape.release();
}

void OxObjSceneBuilder::applyMaterialLibrary(OxShape& shape, const OxMtlLibrary& library, const QString& libraryFolder)
{
    for (const OxMtlMaterial& entry : library.materials) {
        auto* material = qobject_cast<OxDefaultMaterial*>(shape.findMaterial(entry.name));
        if (!material)
            continue;
        if (entry.ambientColor)
            material->setAmbientColor(toColor(*entry.ambientColor));
        if (entry.diffuseColor)
            material->setDiffuseColor(toColor(*entry.diffuseColor));
        if (entry.specularColor)
            material->setSpecularColor(toColor(*entry.specularColor));
        if (entry.bumpStrength)
            material->setBumpStrength(*entry.bumpStrength);
        if (entry.indexOfRefraction)
            material->setIndexOfRefraction(*entry.indexOfRefraction);
        if (entry.glossinessStrength)
            material->setGlossinessStrength(*entry.glossinessStrength);
        if (entry.baseOpacity)
            material->setBaseOpacity(*entry.baseOpacity);
        for (const OxMtlMap& map : entry.maps)
            if (OxTexture* texture = findMapImage(map.file, libraryFolder))
                setMap(*material, map.kind, texture);
    }
}

OxTexture* OxObjSceneBuilder::findMapImage(const QString& file, const QString& libraryFolder)
{
    OxImageMgr* images = oxApp ? oxApp->getImageMgr() : nullptr;
    if (!OX_VERIFY(images))
        return nullptr;
    for (const QString& candidate : OxMtlReader::mapImageCandidates(file, libraryFolder))
        if (QFileInfo(candidate).isFile())
            return images->getImage(candidate);
    return nullptr;
}
