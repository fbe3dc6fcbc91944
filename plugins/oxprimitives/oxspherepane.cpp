/*
 * Offers a diameter, a segment count and a side count, and turns them into a sphere mesh when they
 * pass the checks. The handles set in the constructor are how buildGeometry reads the values back.
 */
#include "oxspherepane.h"

#include "oxrevolvedgenerators.h"

OxSpherePane::OxSpherePane(QWidget* parent)
    : OxPrimitivePane(parent),
      m_diameter(addLength(tr("Diameter :"), QStringLiteral("SphereDiameter"), 1.0f, QStringLiteral("SphereUnits"), 0)),
      m_segments(addCount(tr("Segments :"), QStringLiteral("SphereSegments"), 12)),
      m_sides(addCount(tr("Sides :"), QStringLiteral("SphereSides"), 24))
{
}

QString OxSpherePane::buildGeometry(OxPolyMesh* mesh, OxMap* uvs)
{
    const int sides = countValue(m_sides), segments = countValue(m_segments);
    // An empty string means that nothing was built; the values are then not stored either.
    if (!(checkPositive(m_diameter) && checkCount(m_sides, 3) && checkCount(m_segments, 3) &&
          checkBudget(sphereCounts(sides, segments))))
        return QString();
    storeValues();
    const float diameter = centimetres(m_diameter);
    generateSphere(mesh, uvs, diameter, sides, segments);
    return QStringLiteral("pSphere(%1)%2_%3").arg(encodeDimension(diameter)).arg(sides).arg(segments);
}
