#pragma once

#include "oxgridpane.h"

// A square on the ground, divided into a grid, facing up.
class OxPlanePane : public OxGridPane {
    Q_OBJECT
public:
    explicit OxPlanePane(QWidget* parent = nullptr);

    QString buildGeometry(OxPolyMesh* mesh, OxMap* uvs) override;
};
