#pragma once

#include "oxgridpane.h"

// A box standing on the ground, its sides divided into a grid.
class OxCubePane : public OxGridPane {
    Q_OBJECT
public:
    explicit OxCubePane(QWidget* parent = nullptr);

    QString buildGeometry(OxPolyMesh* mesh, OxMap* uvs) override;
};
