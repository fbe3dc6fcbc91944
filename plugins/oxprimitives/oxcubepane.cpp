/*
 * Builds a cube from the pane's fields and returns text such as "pCube(...)4" for 4 divisions, or
 * an empty string when the fields are refused.
 */
#include "oxcubepane.h"

#include "oxgridgenerators.h"

OxCubePane::OxCubePane(QWidget* parent) : OxGridPane(QStringLiteral("Cube"), parent) {}

QString OxCubePane::buildGeometry(OxPolyMesh* mesh, OxMap* uvs)
{
    if (!acceptFields(cubeCounts(divisions())))
        return QString();
    generateCube(mesh, uvs, size(), divisions());
    return QStringLiteral("pCube(%1)%2").arg(encodeDimension(size())).arg(divisions());
}
