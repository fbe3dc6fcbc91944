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
#include "oxparallelrun.h"

namespace oxobjscenebuilder {

// Vertices and UVs above which the mesh's lists are made in parallel.
constexpr size_t kParallelEntries = size_t(1) << 16;

// The triangles or quads of a file without UVs name none.
template <class Facet> void dropUVs(std::vector<Facet>& facets)
{
    for (Facet& facet : facets)
        std::fill(std::begin(facet.uv), std::end(facet.uv), -1);
}

void setVertices(OxPolyMesh& mesh, const std::vector<OxObjPoint>& points, const OxAxisConverter& converter)
{
    mesh.setVertexArray(int(points.size()));
    OxVec3* vertices = mesh.getVerticesPtr();
    for (size_t i = 0; i < points.size(); ++i) {
        vertices[i] = OxVec3(points[i].x, points[i].y, points[i].z);
        converter.convertOrientation(vertices[i]);
    }
}

void setUVs(OxMap& map, const std::vector<OxObjUV>& uvs)
{
    map.setNumValues(int(uvs.size()));
    OxPnt2* points = map.getPnt2ArrayPtr();
    for (size_t i = 0; i < uvs.size(); ++i)
        points[i] = OxPnt2(uvs[i].u, uvs[i].v);
}

void addPolygons(OxPolyMesh& mesh, const std::vector<OxObjPolygon>& polygons, bool hasUVs)
{
    for (const OxObjPolygon& polygon : polygons) {
        mesh.activateMaterial(polygon.material);
        mesh.startFace();
        for (const OxObjEdgeIndices& corner : polygon.corners)
            mesh.addFaceEdge(corner.vertex, hasUVs ? corner.uv : -1, corner.vertex);
        OX_VERIFY(mesh.finishFace());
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

OxPolyShape* OxObjSceneBuilder::buildShape(OxObjGeometry&& geometry, const QString& meshName) const
{
    auto shape = std::make_unique<OxPolyShape>();
    for (const QString& name : geometry.materials)
        shape->addMaterial(new OxDefaultMaterial(name));

    auto* mesh = new OxPolyMesh;
    mesh->setName(meshName);
    shape->setPolyMesh(mesh);
    mesh->beginEdit(true);
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    // Large lists are made on a thread each: their memory is fresh, and making
    // it present costs more than filling it.
    const size_t threads = geometry.vertices.size() + geometry.uvs.size() < kParallelEntries ? 1 : 3;
    OxParallelRun::all({[&] { setVertices(*mesh, geometry.vertices, m_converter); }, [&] { mesh->setNormalArray(vertexCount); },
                        [&] { setUVs(*uvs, geometry.uvs); }},
                       threads);
    mesh->setUVList(uvs);

    const bool hasUVs = !geometry.uvs.empty();
    if (!hasUVs) {
        dropUVs(geometry.triangles);
        dropUVs(geometry.quads);
    }
    mesh->takeFacets(std::move(geometry.triangles), std::move(geometry.quads));
    addPolygons(*mesh, geometry.polygons, hasUVs);
    // Every group exists, in file order, even one without facets.
    for (OxObjFaceGroup& group : geometry.groups) {
        mesh->activateFaceGroup(group.name);
        mesh->deactivateFaceGroup(group.name);
        mesh->setFaceGroupFacets(mesh->findFaceGroup(group.name), std::move(group.triangles), std::move(group.quads),
                                 std::move(group.polygons));
    }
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
