#pragma once

#include "oxpolyshape.h"

class OptClothMesh;
class OptClothSimulationData;

// The cloth shape of a garment: its geometry is an OptClothMesh that the shape
// owns and is the owner of. Evaluation starts from what the mesh shows, its
// drape geometry included.
class OptClothShape : public OxPolyShape {
    Q_OBJECT
public:
    OptClothShape();

    OptClothMesh* getClothMesh() const;
    // The shape's simulation data, or null.
    OptClothSimulationData* getSimulationData() const;
    // The simulation data, found or made; made, it hears of material changes.
    OptClothSimulationData* ensureSimulationData();
    // Announces that what the shape shows changed.
    void rebuildGeometry();

    const OxVertexMesh* getEvaluationGeometry() override;

    OX_SAVES_SECTIONS_AND_POINTERS
    void postLoadFile(OxInFile* file) override;

    enum ClothShapeSection : short { SectionSimulationData = 512 };
};
