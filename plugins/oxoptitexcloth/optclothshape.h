#pragma once

#include "oxpolyshape.h"

#include <memory>
#include <vector>

class OptClothMesh;
class OptClothSimulationData;
class OxMap;
class OxVertexMap;

// The cloth shape of a garment: its geometry is an OptClothMesh that the shape
// owns and is the owner of. Evaluation starts from the shape's working mesh:
// what the mesh shows (its drape geometry included), with the UV sets and
// smoothing its materials ask for.
class OptClothShape : public OxPolyShape {
    Q_OBJECT
public:
    OptClothShape();
    ~OptClothShape() override;

    OptClothMesh* getClothMesh() const;
    // The shape's simulation data, or null.
    OptClothSimulationData* getSimulationData() const;
    // The simulation data, found or made; made, it hears of material changes.
    OptClothSimulationData* ensureSimulationData();
    // Announces that what the shape shows changed.
    void rebuildGeometry();

    const OxVertexMesh* getEvaluationGeometry() override;

    // The label a loaded shape named `name` gets when labelled "shape":
    // "Dress_12_shape" gives "Dress", "Dress_shape" stays whole.
    static QString labelFromName(const QString& name);

    OX_SAVES_SECTIONS_AND_POINTERS
    void postLoadFile(OxInFile* file) override;

    enum ClothShapeSection : short { SectionSimulationData = 512 };

public Q_SLOTS:
    // Copies UV set `index` into the mesh's active UV map, corner by corner.
    void rebuildBaseMap(int index);
    // A new UV set of one value per vertex from a per-corner map (the caller
    // owns it); null without a cloth mesh or values.
    OxVertexMap* generateUVSetFromMap(OxMap* map);
    // The working mesh is built again when next asked for.
    void resetWorkingMesh();
    void updateClothSmoothing();
    void updateUVs();

private:
    // What the materials ask for: a UV set index and a smoothing angle (0
    // for smoothing off) each.
    struct MaterialLooks {
        std::vector<int> uvSets;
        std::vector<float> angles;
        bool uvsDiffer = false;
        bool smoothingDiffers = false;
    };
    MaterialLooks materialLooks() const;
    void buildWorkingMesh();
    // The copy's UVs rebuilt per material group from the materials' UV sets;
    // false (nothing changed) with fewer UV sets than groups.
    bool applyMaterialUVSetsToWorkingMesh(const OxPolyMesh& geometry, const std::vector<int>& uvSets);
    void watchMaterials();

    // The working mesh: null until built, the cloth mesh itself while the
    // materials ask for nothing else, or the copy.
    const OxPolyMesh* m_working = nullptr;
    std::unique_ptr<OxPolyMesh> m_workingCopy;
};
