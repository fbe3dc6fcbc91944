/*
 * Builds a cylinder from the pane's fields and returns text describing it, ending in ")12_5" for
 * 12 sides and 5 segments. The counts go to the field check first; a refusal returns an empty
 * string before the mesh is touched.
 */
#include "oxcylinderpane.h"

#include "oxrevolvedgenerators.h"

OxCylinderPane::OxCylinderPane(QWidget* parent) : OxHeightDiameterPane(QStringLiteral("Cyl"), parent) {}

QString OxCylinderPane::buildGeometry(OxPolyMesh* mesh, OxMap* uvs)
{
    if (!acceptFields(true, cylinderCounts(sides(), segments())))
        return QString();
    const float height = centimetres(m_height), diameter = centimetres(m_diameter);
    generateCylinder(mesh, uvs, height, diameter, sides(), segments());
    return QStringLiteral("pCylinder(%1)%2_%3").arg(encodeDimensions(height, diameter)).arg(sides()).arg(segments());
}
