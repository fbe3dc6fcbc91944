#include "oxobjscenebuilder.h"

#include <QColor>
#include <QFileInfo>
#include <algorithm>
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
// A group's facets form runs; only the starts and ends of runs change the
// mesh, so each facet costs the changes at it, not a look at every group.
class GroupSwitch {
public:
    GroupSwitch(OxPolyMesh& mesh, const std::vector<OxObjFaceGroup>& groups, std::vector<int> OxObjFaceGroup::*list)
        : m_mesh(mesh), m_groups(groups)
    {
        for (size_t g = 0; g < groups.size(); ++g) {
            const std::vector<int>& facets = groups[g].*list;
            for (size_t i = 0; i < facets.size(); ++i) {
                if (i == 0 || facets[i - 1] != facets[i] - 1)
                    m_changes.push_back({facets[i], int(g), true});
                if (i + 1 == facets.size() || facets[i + 1] != facets[i] + 1)
                    m_changes.push_back({facets[i] + 1, int(g), false});
            }
        }
        // By facet; at one facet in group order, as the groups were listed.
        std::stable_sort(m_changes.begin(), m_changes.end(), [](const Change& a, const Change& b) { return a.facet < b.facet; });
    }
    ~GroupSwitch()
    {
        for (; m_next < m_changes.size(); ++m_next)
            if (!m_changes[m_next].activate)
                m_mesh.deactivateFaceGroup(m_groups[size_t(m_changes[m_next].group)].name);
    }

    void moveTo(int facet)
    {
        for (; m_next < m_changes.size() && m_changes[m_next].facet <= facet; ++m_next) {
            const QString& name = m_groups[size_t(m_changes[m_next].group)].name;
            if (m_changes[m_next].activate)
                m_mesh.activateFaceGroup(name);
            else
                m_mesh.deactivateFaceGroup(name);
        }
    }

private:
    struct Change {
        int facet;
        int group;
        bool activate;
    };
    OxPolyMesh& m_mesh;
    const std::vector<OxObjFaceGroup>& m_groups;
    std::vector<Change> m_changes;
    size_t m_next = 0;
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
