/*
 * Builds a cone from the pane's fields and returns text describing it, or an empty string, with
 * nothing generated, when the fields are refused.
 */
#include "oxconepane.h"

#include "oxrevolvedgenerators.h"

OxConePane::OxConePane(QWidget* parent) : OxHeightDiameterPane(QStringLiteral("Cone"), parent) {}

QString OxConePane::buildGeometry(OxPolyMesh* mesh, OxMap* uvs)
{
    if (!acceptFields(false, coneCounts(sides(), segments())))
        return QString();
    const float height = centimetres(m_height), diameter = centimetres(m_diameter);
    generateCone(mesh, uvs, height, diameter, sides(), segments());
    // QString fills the lowest marker first, so the gap at %2 does no harm: 12 sides and 5
    // segments end the text in ")12_5".
    return QStringLiteral("pCone(%1)%3_%4").arg(encodeDimensions(height, diameter)).arg(sides()).arg(segments());
}
