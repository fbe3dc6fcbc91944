#pragma once

#include "oxplugin.h"

class OxBrickMaterial;
class OxDefaultMaterial;

// The brick library's plug-in object. Its one slot is reached by name
// through the meta-object system and from scripts.
class OxShaderMixerBase : public OxPlugin {
    Q_OBJECT
public:
    OxShaderMixerBase();

public Q_SLOTS:
    // Builds a brick network on `brickMat` that renders like `defaultMaterial`;
    // not built yet, it gives 0 and leaves the material alone.
    int buildDefaultMaterial(OxBrickMaterial* brickMat, OxDefaultMaterial* defaultMaterial);
};
