#pragma once

#include "oxprimitivepane.h"

// The options of a shape made of square grids: a size and a count of
// divisions, stored under "<prefix>Size", "<prefix>Units", "<prefix>Divisions".
class OxGridPane : public OxPrimitivePane {
    Q_OBJECT
public:
    OxGridPane(const QString& keyPrefix, QWidget* parent);

protected:
    // Checks and stores the fields; false when one is refused.
    bool acceptFields(const OxPrimitiveCounts& counts);
    int divisions() const { return countValue(m_divisions); }
    float size() const { return centimetres(m_size); }

private:
    int m_size;
    int m_divisions;
};
