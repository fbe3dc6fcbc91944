#pragma once

#include "oxprimitivepane.h"

// The options of a shape with a height, a diameter and counts of segments
// along the height and sides around it, stored under keys that begin with
// `keyPrefix` ("ConeHeight", "ConeHUnits" ...).
class OxHeightDiameterPane : public OxPrimitivePane {
    Q_OBJECT
public:
    OxHeightDiameterPane(const QString& keyPrefix, QWidget* parent);

protected:
    // Checks the fields in their order (the diameter only when asked) and
    // stores them; false when one is refused.
    bool acceptFields(bool diameterMustBePositive, const OxPrimitiveCounts& counts);
    int sides() const { return countValue(m_sides); }
    int segments() const { return countValue(m_segments); }

    int m_height;
    int m_diameter;
    int m_segments;
    int m_sides;
};
