/*
 * Builds a plane from the grid options and names the object after them.
 */
#include "oxplanepane.h"

#include "oxgridgenerators.h"

OxPlanePane::OxPlanePane(QWidget* parent) : OxGridPane(QStringLiteral("Plane"), parent) {}

QString OxPlanePane::buildGeometry(OxPolyMesh* mesh, OxMap* uvs)
{
    if (!acceptFields(planeCounts(divisions())))
        return QString();
    generatePlane(mesh, uvs, size(), divisions());
    // A 2 cm plane with 4 divisions becomes "pPlane(1000000)4".
    return QStringLiteral("pPlane(%1)%2").arg(encodeDimension(size())).arg(divisions());
}
