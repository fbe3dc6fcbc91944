#pragma once

#include "oxsimplescenedata.h"

class OxScene;

// The cloth data item of the scene: marks a scene that holds garments and
// reads the fabrics earlier files stored with it. The engine scene itself
// follows the open scene (clothSceneGraph), so an item made by a load that
// fails, or replaced by a merge, ends no garment.
class OptiScene : public OxSimpleSceneData {
    Q_OBJECT
public:
    OptiScene();

    bool loadSection(OxInFile* file, short id) override;

    // The scene's "OptiScene", added over the engine scene when missing.
    static OptiScene* findOrCreate(OxScene* scene);
};

// The open scene's cloth data item (OptiScene::findOrCreate on oxScene).
OptiScene* findOrCreateOptiScene();
