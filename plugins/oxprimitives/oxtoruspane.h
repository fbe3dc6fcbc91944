#pragma once

#include "oxprimitivepane.h"

// A ring lying on the ground: the major diameter is the hole's, the minor
// one the tube's; segments around the main axis, sides around the tube.
class OxTorusPane : public OxPrimitivePane {
    Q_OBJECT
public:
    explicit OxTorusPane(QWidget* parent = nullptr);

    QString buildGeometry(OxPolyMesh* mesh, OxMap* uvs) override;

private:
    int m_major;
    int m_minor;
    int m_segments;
    int m_sides;
};
