/*
 * Supplies what the OBJ import tests share: registration of the plugin, a set of reading options,
 * and a textual form of a shape that expected results are compared with as strings.
 */
#include "oxobjimporttest.h"

#include <QStringList>

#include "oxapp.h"
#include "oxfileiokeys.h"
#include "oxfileiosettings.h"
#include "oxmap.h"
#include "oxmaterial.h"
#include "oxplugin.h"
#include "oxpolyshape.h"
#include "oxtesthelpers.h"

#include "oxobjimporter.h"
#include "oxobjimportkeys.h"
#include "oxobjtestdata.h"

// Declared here by hand; C linkage makes the name match the plugin's unmangled entry point.
extern "C" OxPlugin* getPluginDefinition();

void oxRegisterObjImportPlugin()
{
    // Several suites call this, so an existing class factory is taken to mean that the plugin is
    // already registered.
    if (!oxApp->findClassFactory(QStringLiteral("OxObjImporter")))
        oxtest::registerPlugin(getPluginDefinition());
}

// Keeps the importer's defaults except the scale, so expected coordinates need not include the
// preset's factor.
OxFileIOSettings oxObjTestOptions(float scale)
{
    OxFileIOSettings options;
    OxObjImporter().getDefaultOptions(options);
    options.setFloatValue(QLatin1String(OxFileIOKeys::Scale), scale);
    return options;
}

namespace {
// Both arrays need at least count entries and run in parallel. A triangle without UVs gives "tri
// m0 0/-1 1/-1 2/-1".
QString dumpCorners(const char* kind, int material, const int* vertices, const int* uvs, int count)
{
    QString text = QStringLiteral("%1 m%2").arg(QLatin1String(kind)).arg(material);
    for (int c = 0; c < count; ++c)
        text += QStringLiteral(" %1/%2").arg(vertices[c]).arg(uvs[c]);
    return text;
}

} // namespace

// Joins the parts with " | ": counts, tris, quads, polys, groups, materials. Coordinates are not
// included, and the file's order between different kinds of faces is lost.
QString oxDumpObjShape(const OxPolyShape& shape)
{
    const OxPolyMesh* mesh = shape.getPolyMesh();
    if (!mesh)
        return QStringLiteral("no mesh");
    const OxMap* uvs = mesh->getUVs();
    QStringList lines;
    lines << QStringLiteral("v%1 vt%2").arg(mesh->getNumVertices()).arg(uvs ? uvs->getNumValues() : 0);
    for (int i = 0; i < mesh->getNumTris(); ++i) {
        const OxTriangle& t = mesh->getTrisPtr()[i];
        lines << dumpCorners("tri", t.material, t.vertex, t.uv, 3);
    }
    for (int i = 0; i < mesh->getNumQuads(); ++i) {
        const OxQuad& q = mesh->getQuadsPtr()[i];
        lines << dumpCorners("quad", q.material, q.vertex, q.uv, 4);
    }
    for (int i = 0; i < mesh->getNumPolys(); ++i) {
        const OxPolygon& p = mesh->getPolysPtr()[i];
        // All polygons share one vertex array and one UV array; first is the polygon's start in
        // both.
        lines << dumpCorners("poly", p.material, mesh->getPolyVerticesPtr() + p.first, mesh->getPolyUVsPtr() + p.first, p.count);
    }
    for (int g = 0; g < mesh->getNumFaceGroups(); ++g) {
        const OxFaceGroup* group = mesh->getFaceGroup(g);
        lines << QStringLiteral("g '%1'").arg(group->getName()) + dumpFacetIndices("t", group->getTris()) +
                     dumpFacetIndices("q", group->getQuads()) + dumpFacetIndices("p", group->getPolys());
    }
    QStringList materials;
    for (int m = 0; m < shape.getNumMaterials(); ++m)
        materials << shape.getMaterial(m)->getName();
    // Left out without materials, so a file of two vertices gives just "v2 vt0".
    if (!materials.isEmpty())
        lines << QStringLiteral("mtl ") + materials.join(',');
    return lines.join(QLatin1String(" | "));
}
