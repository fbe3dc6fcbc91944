/*
 * Copies parsed OBJ geometry into a new polygon mesh and hands MTL values on to the materials of a
 * finished shape. buildShape adds the materials first, sizes the mesh's lists, fills them part by
 * part through OxParallelRun, and then adds facets and face groups between beginEdit and
 * finishEdit. The facet and group lists are moved out of the geometry, so it can't serve a second
 * build. applyMaterialLibrary comes after that step, because it finds materials by the names the
 * shape already carries; it gets its textures from findMapImage.
 */
#include "oxobjscenebuilder.h"

#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "oxapp.h"
#include "oxdefaultmaterial.h"
#include "oxfileio.h"
#include "oximagemgr.h"
#include "oxlossreport.h"
#include "oxmap.h"
#include "oxpolyshape.h"
#include "oxsettings.h"
#include "oxverify.h"

#include "oxmtllibrary.h"
#include "oxmtlreader.h"
#include "oxobjgeometry.h"
#include "oxparallelrun.h"

namespace oxobjscenebuilder {

// Vertices and UVs above which the mesh's lists are made in parallel, and
// the entries each thread copies at a time.
constexpr size_t kParallelEntries = size_t(1) << 16;
constexpr size_t kEntriesPerPart = size_t(1) << 15;

// The triangles or quads of a file without UVs name none.
template <class Facet> void dropUVs(std::vector<Facet>& facets)
{
    // An index of -1 means that a corner has no UV, as in addPolygons.
    for (Facet& facet : facets)
        std::fill(std::begin(facet.uv), std::end(facet.uv), -1);
}

// Copies the file's vertices [from, to) into the mesh's, converted to the scene's axes.
void copyVertices(OxVec3* vertices, const std::vector<OxObjPoint>& points, size_t from, size_t to,
                  const OxAxisConverter& converter)
{
    // The points are copied first and then converted in place, for this range alone. Threads may
    // therefore work on the same array as long as their ranges don't overlap.
    for (size_t i = from; i < to; ++i)
        vertices[i] = OxVec3(points[i].x, points[i].y, points[i].z);
    converter.convertOrientations(vertices + from, to - from);
}

void copyUVs(OxPnt2* values, const std::vector<OxObjUV>& uvs, size_t from, size_t to)
{
    // UVs are copied as read; the axis conversion concerns positions only.
    for (size_t i = from; i < to; ++i)
        values[i] = OxPnt2(uvs[i].u, uvs[i].v);
}

// The parts of a list of `count` entries that threads copy, as [begin, end) ranges.
std::vector<std::pair<size_t, size_t>> partsOf(size_t count)
{
    std::vector<std::pair<size_t, size_t>> parts;
    // The last part takes what is left: 100000 entries give four parts, the last being [98304,
    // 100000). A count of 0 gives no parts, so an empty list adds no work items.
    for (size_t from = 0; from < count; from += kEntriesPerPart)
        parts.emplace_back(from, std::min(count, from + kEntriesPerPart));
    return parts;
}

void addPolygons(OxPolyMesh& mesh, const std::vector<OxObjPolygon>& polygons, bool hasUVs)
{
    // The material has to be activated before the face is started, since the face itself is given
    // no material index. The vertex index is passed a second time as the last argument of
    // addFaceEdge, in line with a normal array that has one entry per vertex.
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
    // Alpha is fixed at 255, fully opaque; opacity reaches the material separately, through
    // setBaseOpacity and the opacity map.
    return QColor(color.red, color.green, color.blue, 255);
}

void setMap(OxDefaultMaterial& material, OxMtlMapKind kind, OxTexture* texture)
{
    // Each kind fills one map slot, so when a material names two maps of the same kind, the later
    // one is set last.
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
    // Owned here until the release at the end, so an exception on the way frees the shape.
    // Materials are added in the order of `geometry.materials` because the facets refer to them by
    // index.
    auto shape = std::make_unique<OxPolyShape>();
    for (const QString& name : geometry.materials)
        shape->addMaterial(new OxDefaultMaterial(name));

    auto* mesh = new OxPolyMesh;
    mesh->setName(meshName);
    shape->setPolyMesh(mesh);
    mesh->beginEdit(true);
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    // Large lists are made on a thread each, then filled by all threads, part
    // by part: their memory is fresh, and making it present costs more than
    // filling it.
    const bool small = geometry.vertices.size() + geometry.uvs.size() < kParallelEntries;
    // The three tasks size separate lists and so don't disturb each other. This must be finished
    // before the array pointers are taken below.
    OxParallelRun::all({[&] { mesh->setVertexArray(vertexCount); }, [&] { mesh->setNormalArray(vertexCount); },
                        [&] { uvs->setNumValues(int(geometry.uvs.size())); }},
                       small ? 1 : 3);
    const auto vertexParts = partsOf(geometry.vertices.size());
    const auto uvParts = partsOf(geometry.uvs.size());
    OxVec3* vertices = mesh->getVerticesPtr();
    OxPnt2* uvValues = uvs->getPnt2ArrayPtr();
    // Vertex and UV parts share one run of work items: the low indices are vertex parts, the rest
    // UV parts. With 100000 vertices and 40000 UVs there are 4 + 2 items; item 5 is UV part 1, the
    // range [32768, 40000). A thread count of 0 means one per hardware thread.
    OxParallelRun::forEach(
        vertexParts.size() + uvParts.size(),
        [&](size_t i) {
            if (i < vertexParts.size())
                copyVertices(vertices, geometry.vertices, vertexParts[i].first, vertexParts[i].second, m_converter);
            else
                copyUVs(uvValues, geometry.uvs, uvParts[i - vertexParts.size()].first, uvParts[i - vertexParts.size()].second);
        },
        small ? 1 : 0);
    mesh->setUVList(uvs);

    const bool hasUVs = !geometry.uvs.empty();
    // Has to happen before the lists are moved into the mesh. Polygons need no such pass, as
    // addPolygons passes -1 itself when there are no UVs.
    if (!hasUVs) {
        dropUVs(geometry.triangles);
        dropUVs(geometry.quads);
    }
    mesh->takeFacets(std::move(geometry.triangles), std::move(geometry.quads));
    addPolygons(*mesh, geometry.polygons, hasUVs);
    // Every group exists, in file order, even one without facets.
    for (OxObjFaceGroup& group : geometry.groups) {
        // Activating and deactivating the group comes first so that findFaceGroup has a group to
        // return; its facets are then set as whole lists instead of one by one.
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
    // Collects each file name once, even when several materials use it, so that one warning can
    // name them all.
    QStringList missing;
    for (const OxMtlMaterial& entry : library.materials) {
        // Null both when the shape has no material of that name and when the material is of
        // another class; either way the entry is passed over.
        auto* material = qobject_cast<OxDefaultMaterial*>(shape.findMaterial(entry.name));
        if (!material)
            continue;
        // These tests ask whether the library gave a value, not whether it is zero: a strength of
        // 0 that was read is still applied, and a value not given leaves the material's own in
        // place.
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
        for (const OxMtlMap& map : entry.maps) {
            if (OxTexture* texture = findMapImage(map.file, libraryFolder))
                setMap(*material, map.kind, texture);
            else if (!missing.contains(map.file))
                missing << map.file;
        }
    }
    if (!missing.isEmpty())
        OxLossReport::add(
            QCoreApplication::translate("OxObjSceneBuilder", "%n texture file(s) not found: %1.", nullptr, missing.size())
                .arg(missing.join(QStringLiteral(", "))));
}

OxTexture* OxObjSceneBuilder::findMapImage(const QString& file, const QString& libraryFolder)
{
    // Without an application object there is no image manager, and the map then counts as not
    // found.
    OxImageMgr* images = oxApp ? oxApp->getImageMgr() : nullptr;
    if (!OX_VERIFY(images))
        return nullptr;
    // A map is an image beside its library or below its folder: one that
    // leads out of it is not looked for.
    if (QFileInfo(file).isRelative() && OxFileIO::leadsOutOfFolder(file))
        return nullptr;
    // The candidates are tried in the order given and the first that is an existing file wins; a
    // folder of that name doesn't count.
    for (const QString& candidate : OxMtlReader::mapImageCandidates(file, libraryFolder))
        if (QFileInfo(candidate).isFile())
            return images->getImage(candidate);
    return nullptr;
}
