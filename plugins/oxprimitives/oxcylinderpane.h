#pragma once

#include "oxheightdiameterpane.h"

// A closed cylinder standing on its bottom cap.
class OxCylinderPane : public OxHeightDiameterPane {
    Q_OBJECT
public:
    explicit OxCylinderPane(QWidget* parent = nullptr);

    QString buildGeometry(OxPolyMesh* mesh, OxMap* uvs) override;
};
