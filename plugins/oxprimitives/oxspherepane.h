#pragma once

#include "oxprimitivepane.h"

// A sphere resting on the ground: sides around, segments from pole to pole.
class OxSpherePane : public OxPrimitivePane {
    Q_OBJECT
public:
    explicit OxSpherePane(QWidget* parent = nullptr);

    QString buildGeometry(OxPolyMesh* mesh, OxMap* uvs) override;

private:
    int m_diameter;
    int m_segments;
    int m_sides;
};
