#pragma once

#include "oxheightdiameterpane.h"

// A cone on its base; its diameter may be 0.
class OxConePane : public OxHeightDiameterPane {
    Q_OBJECT
public:
    explicit OxConePane(QWidget* parent = nullptr);

    QString buildGeometry(OxPolyMesh* mesh, OxMap* uvs) override;
};
