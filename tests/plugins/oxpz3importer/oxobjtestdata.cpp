#include "oxobjtestdata.h"

#include <QStringList>

QString objTestData(const QString& name)
{
    return QStringLiteral(OX_READER_TEST_DATA "/") + name;
}

namespace {
template <typename Facet> QString dumpFacet(const char* kind, const Facet& facet, int cornerCount)
{
    QString text = QStringLiteral("%1 m%2").arg(QLatin1String(kind)).arg(facet.material);
    for (int i = 0; i < cornerCount; ++i)
        text += QStringLiteral(" %1/%2").arg(facet.corners[i].vertex).arg(facet.corners[i].uv);
    return text;
}

QString dumpIndices(const char* kind, const std::vector<int>& indices)
{
    QStringList numbers;
    for (int index : indices)
        numbers << QString::number(index);
    return indices.empty() ? QString() : QStringLiteral(" %1%2").arg(QLatin1String(kind), numbers.join(','));
}
} // namespace

QString dumpObjGeometry(const OxObjGeometry& geometry)
{
    QStringList lines;
    lines << QStringLiteral("v%1 vt%2").arg(geometry.vertices.size()).arg(geometry.uvs.size());
    for (const OxObjTriangle& triangle : geometry.triangles)
        lines << dumpFacet("tri", triangle, 3);
    for (const OxObjQuad& quad : geometry.quads)
        lines << dumpFacet("quad", quad, 4);
    for (const OxObjPolygon& polygon : geometry.polygons)
        lines << dumpFacet("poly", polygon, static_cast<int>(polygon.corners.size()));
    for (const OxObjFaceGroup& group : geometry.groups)
        lines << QStringLiteral("g '%1'").arg(group.name) + dumpIndices("t", group.triangles) + dumpIndices("q", group.quads) +
                     dumpIndices("p", group.polygons);
    if (!geometry.materials.isEmpty())
        lines << QStringLiteral("mtl ") + geometry.materials.join(',');
    if (!geometry.materialLibrary.isEmpty())
        lines << QStringLiteral("lib ") + geometry.materialLibrary;
    return lines.join(QLatin1String(" | "));
}
