/*
 * Turns a parsed OBJ geometry into one line of text, so that a test can compare the whole result
 * with a single string. Triangles and quads are first turned into the corner list that polygons
 * already have, so all three are written in the same form. The listing gives the number of
 * vertices and uvs, not their coordinates.
 */
#include "oxobjtestdata.h"

#include <QStringList>

QString objTestData(const QString& name)
{
    return QStringLiteral(OX_READER_TEST_DATA "/") + name;
}

namespace {
QString dumpCorners(const char* kind, int material, const std::vector<OxObjEdgeIndices>& corners)
{
    QString text = QStringLiteral("%1 m%2").arg(QLatin1String(kind)).arg(material);
    for (const OxObjEdgeIndices& corner : corners)
        text += QStringLiteral(" %1/%2").arg(corner.vertex).arg(corner.uv);
    return text;
}

// The corner count comes from the facet's own vertex array, so one template serves triangles and
// quads; uv needs at least as many entries.
template <typename Facet> QString dumpFacet(const char* kind, const Facet& facet)
{
    std::vector<OxObjEdgeIndices> corners;
    for (size_t i = 0; i < std::size(facet.vertex); ++i)
        corners.push_back({facet.vertex[i], facet.uv[i]});
    return dumpCorners(kind, facet.material, corners);
}

} // namespace

QString dumpFacetIndices(const char* kind, const QVector<int>& indices)
{
    QStringList numbers;
    for (int index : indices)
        numbers << QString::number(index);
    // Indices 0 and 2 of kind "t" give " t0,2"; the leading space lets the lists follow a group's
    // name directly.
    return indices.isEmpty() ? QString() : QStringLiteral(" %1%2").arg(QLatin1String(kind), numbers.join(','));
}

QString dumpObjGeometry(const OxObjGeometry& geometry)
{
    QStringList lines;
    lines << QStringLiteral("v%1 vt%2").arg(geometry.vertices.size()).arg(geometry.uvs.size());
    for (const OxTriangle& triangle : geometry.triangles)
        lines << dumpFacet("tri", triangle);
    for (const OxQuad& quad : geometry.quads)
        lines << dumpFacet("quad", quad);
    for (const OxObjPolygon& polygon : geometry.polygons)
        lines << dumpCorners("poly", polygon.material, polygon.corners);
    for (const OxObjFaceGroup& group : geometry.groups)
        lines << QStringLiteral("g '%1'").arg(group.name) + dumpFacetIndices("t", group.triangles) +
                     dumpFacetIndices("q", group.quads) + dumpFacetIndices("p", group.polygons);
    if (!geometry.materials.isEmpty())
        lines << QStringLiteral("mtl ") + geometry.materials.join(',');
    if (!geometry.materialLibrary.isEmpty())
        lines << QStringLiteral("lib ") + geometry.materialLibrary;
    return lines.join(QLatin1String(" | "));
}
