/*
 * Supplies the height, diameter, segments and sides rows and stores them once the requested checks
 * pass.
 */
#include "oxheightdiameterpane.h"

// Members initialise in the order the header declares them, and each initialiser adds a row, so
// that order is also the order on screen.
OxHeightDiameterPane::OxHeightDiameterPane(const QString& keyPrefix, QWidget* parent)
    : OxPrimitivePane(parent),
      m_height(addLength(tr("Height :"), keyPrefix + QStringLiteral("Height"), 1.0f, keyPrefix + QStringLiteral("HUnits"), 0)),
      m_diameter(
          addLength(tr("Diameter :"), keyPrefix + QStringLiteral("Diameter"), 1.0f, keyPrefix + QStringLiteral("DUnits"), 0)),
      m_segments(addCount(tr("Segments :"), keyPrefix + QStringLiteral("Segments"), 1)),
      m_sides(addCount(tr("Sides :"), keyPrefix + QStringLiteral("Sides"), 12))
{
}

bool OxHeightDiameterPane::acceptFields(bool diameterMustBePositive, const OxPrimitiveCounts& counts)
{
    // With diameterMustBePositive false, a diameter of 0 gets past this point.
    const bool accepted = checkPositive(m_height) && (!diameterMustBePositive || checkPositive(m_diameter)) &&
                          checkCount(m_sides, 3) && checkCount(m_segments, 1) && checkBudget(counts);
    if (accepted)
        storeValues();
    return accepted;
}
