/*
 * Serialises one node's geometry and materials into a flat binary record. The constructor picks
 * the shape and mesh, then runs writeRecord() once against a sink that only counts, which gives
 * the size a caller has to allocate. write() runs the same writeRecord() again into the real
 * buffer. Both passes read the same members, so the node's mesh and materials have to stay
 * unchanged between construction and write().
 */
#include "oxbridgedatawriter.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbridgerecordsink.h"
#include "oxcolorproperty.h"
#include "oxfigurewelder.h"
#include "oxfileio.h"
#include "oxfloatproperty.h"
#include "oxmap.h"
#include "oxmaterial.h"
#include "oxmaterialkeys.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxsubdmesh.h"
#include "oxtexture.h"

#include <limits>

namespace {

// The modeller's unit is ten of ours.
constexpr float kToModeller = 0.1f;

void putCorner(OxBridgeRecordSink& sink, int vertex, int uv, int normal)
{
    // A missing index (-1) goes as 0xFFFFFFFF.
    sink.putU32(quint32(vertex));
    sink.putU32(quint32(uv));
    sink.putU32(quint32(normal));
}

// Serves triangles and quads, whose tag alone tells the number of corners. Polygons are written
// apart, since they carry a count and keep their corners in shared arrays.
template <typename Facet> void putFacet(OxBridgeRecordSink& sink, char tag, const Facet& facet, int corners)
{
    sink.putTag(tag);
    sink.putU32(facet.material);
    for (int c = 0; c < corners; ++c)
        putCorner(sink, facet.vertex[c], facet.uv[c], facet.normal[c]);
}

// The face count goes ahead of the faces, so a change to which facets writePolyFaces() writes has
// to be made here too. With two materials, facets of materials 0, 1 and 2 count as 2.
template <typename Facet> int facetsBelow(const Facet* facets, int count, int materials)
{
    int below = 0;
    for (int f = 0; f < count; ++f)
        below += facets[f].material < materials ? 1 : 0;
    return below;
}

// A null property is sent as black. Channels go as fractions of 255, so 51 becomes 0.2.
void putColor(OxBridgeRecordSink& sink, const OxColorProperty* color)
{
    const QColor value = color ? color->getColorValue() : QColor(0, 0, 0);
    sink.putF32(float(value.red() / 255.0));
    sink.putF32(float(value.green() / 255.0));
    sink.putF32(float(value.blue() / 255.0));
}

// 1 when mapped, the value (or 1 minus it) when present, 0 without it.
float strength(const OxMaterial* material, const QString& name, bool inverted)
{
    const auto* property = qobject_cast<OxFloatProperty*>(material->findProperty(name));
    if (!property)
        return 0.0f;
    if (property->isMapped())
        return 1.0f;
    return inverted ? 1.0f - property->getValue() : property->getValue();
}

} // namespace

OxBridgeDataWriter::OxBridgeDataWriter(OxNode* node, const QString& text) : m_node(node), m_text(text)
{
    if (!node)
        return;
    if (auto* figure = qobject_cast<OxSkeleton*>(node)) {
        const int tools = OxAppSettings(QString()).getIntValue(QStringLiteral("TessaroBridgeTools"), 0);
        m_welder = std::make_unique<OxFigureWelder>(figure, false, true, true, tools == 0);
        m_shape = m_welder->shape();
        m_geometry = m_welder->geometry();
        m_label = figure->getLabel();
    } else if (OxObject* object = node->getObject()) {
        m_shape = object->getCurrentShape();
        // This mesh comes with a reference to give back. A mesh that is not a polygon mesh is
        // released at once and m_geometry stays null; one that is kept is released by the
        // destructor.
        OxVertexMesh* geometry = OxFigureWelder::getMorphOnlyGeom(node);
        if (geometry && !qobject_cast<OxPolyMesh*>(geometry))
            geometry->unref();
        else
            m_geometry = geometry;
        m_label = node->getLabel();
    }
    // writeRecord() uses the shape and the cast mesh without testing them, so this check has to
    // come first. Leaving here keeps m_size at 0, which write() takes as nothing to send.
    if (!m_shape || !qobject_cast<OxPolyMesh*>(m_geometry))
        return;
    // The lengths of the map copies' paths are part of the size, so m_mapCopies has to give the
    // same paths in this pass and in the later write().
    OxBridgeRecordSink counter;
    writeRecord(counter);
    // A record of more than 2147483647 bytes gets size 0 and is therefore never written.
    m_size = counter.size() <= std::numeric_limits<int>::max() ? int(counter.size()) : 0;
}

OxBridgeDataWriter::~OxBridgeDataWriter()
{
    if (!m_welder && m_geometry)
        m_geometry->unref();
}

int OxBridgeDataWriter::write(void* buffer, int capacity)
{
    if (!buffer || m_size == 0)
        return 0;
    OxBridgeRecordSink sink(static_cast<uchar*>(buffer), capacity);
    // An error can come after earlier fields have gone out, so the buffer may hold part of a
    // record; the returned 0 tells the caller not to use it.
    try {
        writeRecord(sink);
    } catch (const OxBridgeWriteError& error) {
        if (oxApp)
            oxApp->log(QString::fromLatin1(error.message));
        return 0;
    }
    return int(sink.size());
}

void OxBridgeDataWriter::writeRecord(OxBridgeRecordSink& sink)
{
    sink.putString(m_label);
    writeVertices(sink);
    const int materials = m_shape->getNumMaterials();
    sink.putU32(quint32(materials));
    for (int m = 0; m < materials; ++m)
        writeMaterial(sink, m_shape->getMaterial(m));
    // A subdivision mesh is a polygon mesh too: its patches go in place of its facets.
    if (auto* subd = qobject_cast<OxSubDMesh*>(m_geometry))
        writePatches(sink, *subd, materials);
    else
        writePolyFaces(sink, *qobject_cast<OxPolyMesh*>(m_geometry), materials);
    sink.putString(m_text);
}

void OxBridgeDataWriter::writeVertices(OxBridgeRecordSink& sink) const
{
    const int count = m_geometry->getNumVertices();
    const OxVec3* vertices = m_geometry->getVerticesPtr();
    sink.putU32(quint32(count));
    for (int v = 0; v < count; ++v) {
        sink.putF32(vertices[v].x * kToModeller);
        sink.putF32(vertices[v].y * kToModeller);
        sink.putF32(vertices[v].z * kToModeller);
    }
    const OxMap* uvs = m_geometry->getUVs();
    // A missing UV set, or one of another value type, is written as a count of 0, so the field
    // itself is present either way.
    const int uvCount = uvs && uvs->getType() == OxMap::Pnt2Map ? uvs->getNumValues() : 0;
    sink.putU32(quint32(uvCount));
    for (int i = 0; i < uvCount; ++i) {
        sink.putF32(uvs->getPnt2ArrayPtr()[i].x);
        sink.putF32(uvs->getPnt2ArrayPtr()[i].y);
    }
}

// A null material still writes each tag and field, with empty strings and zeros, so the layout and
// the material count ahead of it hold.
void OxBridgeDataWriter::writeMaterial(OxBridgeRecordSink& sink, const OxMaterial* material)
{
    sink.putTag('m');
    sink.putString(material ? material->getName() : QString());
    sink.putTag('c');
    putColor(sink, material ? qobject_cast<OxColorProperty*>(material->findProperty(OxMaterialKeys::kDiffuseColor)) : nullptr);
    writeMaps(sink, material, OxMaterialKeys::kDiffuseColor);
    sink.putTag('s');
    putColor(sink, material ? qobject_cast<OxColorProperty*>(material->findProperty(OxMaterialKeys::kSpecularColor)) : nullptr);
    sink.putTag('g');
    sink.putF32(material ? strength(material, OxMaterialKeys::kGlossiness, true) : 0.0f);
    // The standard material's opacity strength is its base opacity.
    sink.putTag('t');
    sink.putF32(material ? strength(material, OxMaterialKeys::kBaseOpacity, false) : 0.0f);
    sink.putTag('b');
    const auto* bump = material ? qobject_cast<OxFloatProperty*>(material->findProperty(OxMaterialKeys::kBumpStrength)) : nullptr;
    // The bump value goes out as it stands even when mapped, where strength() would send 1.
    sink.putF32(bump ? bump->getValue() : 0.0f);
    writeMaps(sink, material, OxMaterialKeys::kBumpStrength);
}

// The folder of the map's source and the path of its JPEG copy; both empty
// when the property is not mapped or no copy could be made.
void OxBridgeDataWriter::writeMaps(OxBridgeRecordSink& sink, const OxMaterial* material, const QString& propertyName)
{
    const auto* property = material ? qobject_cast<OxNumericProperty*>(material->findProperty(propertyName)) : nullptr;
    const OxTexture* map = property && property->isMapped() ? property->getMapValue() : nullptr;
    const QString copy = m_mapCopies.copyOf(map);
    // The map is touched only when there is a copy. This test also covers a null map, so copyOf()
    // has to return an empty path for one.
    sink.putString(copy.isEmpty() ? QString() : OxFileIO::getFilePath(map->getFilename()));
    sink.putString(copy);
}

void OxBridgeDataWriter::writePolyFaces(OxBridgeRecordSink& sink, const OxPolyMesh& mesh, int materials) const
{
    const OxTriangle* tris = mesh.getTrisPtr();
    const OxQuad* quads = mesh.getQuadsPtr();
    const OxPolygon* polys = mesh.getPolysPtr();
    sink.putU32(quint32(facetsBelow(tris, mesh.getNumTris(), materials) + facetsBelow(quads, mesh.getNumQuads(), materials) +
                        facetsBelow(polys, mesh.getNumPolys(), materials)));
    // One pass over the facets per material does the grouping; within a material, triangles come
    // first, then quads, then polygons. With triangles of materials 1 and 0 and a quad of material
    // 0, the order is T of 0, Q of 0, T of 1. A facet whose material is not below the count is
    // left out.
    for (int m = 0; m < materials; ++m) {
        for (int t = 0; t < mesh.getNumTris(); ++t)
            if (tris[t].material == m)
                putFacet(sink, 'T', tris[t], 3);
        for (int q = 0; q < mesh.getNumQuads(); ++q)
            if (quads[q].material == m)
                putFacet(sink, 'Q', quads[q], 4);
        for (int p = 0; p < mesh.getNumPolys(); ++p) {
            const OxPolygon& polygon = polys[p];
            if (polygon.material != m)
                continue;
            sink.putTag('P');
            sink.putU32(polygon.material);
            sink.putU32(polygon.count);
            // A polygon's corners are a run in the mesh's shared arrays: first 8 and count 5 read
            // entries 8 to 12.
            for (int c = polygon.first; c < polygon.first + polygon.count; ++c)
                putCorner(sink, mesh.getPolyVerticesPtr()[c], mesh.getPolyUVsPtr()[c], mesh.getPolyNormalsPtr()[c]);
        }
    }
}

void OxBridgeDataWriter::writePatches(OxBridgeRecordSink& sink, const OxSubDMesh& mesh, int materials) const
{
    const QVector<OxSubDPatch> patches = mesh.getPatches();
    int written = 0;
    for (const OxSubDPatch& patch : patches) {
        // Counted by the translated number, the same one the loop below compares. An unmapped
        // patch gives -1 and is left out of both the count and the faces.
        const int material = patchMaterial(patch.material);
        written += material >= 0 && material < materials ? 1 : 0;
    }
    sink.putU32(quint32(written));
    for (int m = 0; m < materials; ++m)
        for (const OxSubDPatch& patch : patches)
            if (patchMaterial(patch.material) == m) {
                sink.putTag('Q');
                // Writes the shape's material index, because patch.material may still be the
                // welder's own number.
                sink.putU32(quint32(m));
                for (int c = 0; c < 4; ++c)
                    putCorner(sink, patch.vertex[c], patch.uv[c], patch.normal[c]);
            }
}

// A welded patch's material number indexes the welder's map into the shape's materials.
int OxBridgeDataWriter::patchMaterial(int material) const
{
    if (!m_welder)
        return material;
    const OxTArray<int>& map = m_welder->getSubdTexMap();
    // With a map of {2, 0}, patch material 0 becomes 2, 1 becomes 0, and 2 lies outside the map
    // and becomes -1.
    return material >= 0 && material < map.getNum() ? map[material] : -1;
}
