/*
 * Turns two diameters and two counts, read through the handles kept by the constructor, into a
 * ring mesh and a name for it. Input that fails a check leaves the mesh alone and gives an empty
 * name.
 */
#include "oxtoruspane.h"

#include "oxlengthunits.h"
#include "oxrevolvedgenerators.h"

OxTorusPane::OxTorusPane(QWidget* parent)
    : OxPrimitivePane(parent), m_major(addLength(tr("Major Diameter :"), QStringLiteral("TorusMajor"), 1.0f,
                                                 QStringLiteral("TorusMajUnits"), OxLengthUnits::Metres)),
      m_minor(addLength(tr("Minor Diameter :"), QStringLiteral("TorusMinor"), 30.0f, QStringLiteral("TorusMinUnits"),
                        OxLengthUnits::Centimetres)),
      m_segments(addCount(tr("Segments :"), QStringLiteral("TorusSegments"), 24)),
      m_sides(addCount(tr("Sides :"), QStringLiteral("TorusSides"), 12))
{
}

QString OxTorusPane::buildGeometry(OxPolyMesh* mesh, OxMap* uvs)
{
    const int sides = countValue(m_sides), segments = countValue(m_segments);
    if (!(checkPositive(m_major) && checkPositive(m_minor) && checkCount(m_sides, 3) && checkCount(m_segments, 3) &&
          checkBudget(torusCounts(sides, segments))))
        return QString();
    storeValues();
    const float major = centimetres(m_major), minor = centimetres(m_minor);
    generateTorus(mesh, uvs, major, minor, sides, segments);
    // arg() fills the lowest marker left, so although there is no %2, 12 sides and 24 segments
    // still land in %3 and %4, as "12_24".
    return QStringLiteral("pTorus(%1)%3_%4").arg(encodeDimensions(major, minor)).arg(sides).arg(segments);
}
