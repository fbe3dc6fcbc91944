#pragma once

#include "oxplugin.h"

class OxBrickMaterial;
class OxDefaultMaterial;
class OxDefaultMaterialBrick;
class OxNumericProperty;
class OxShaderBrick;
class OxTilerBrick;

// The brick library's plug-in object. Its one slot is reached by name
// through the meta-object system and from scripts.
class OxShaderMixerBase : public OxPlugin {
    Q_OBJECT
public:
    OxShaderMixerBase();

public Q_SLOTS:
    // Fills `brickMat` with a brick network that renders like
    // `defaultMaterial`: a surface root fed by an "Oxa Material" brick, image
    // bricks and a tiler for the maps, a displacement chain and reflection
    // and refraction bricks. The surface root asks the mixer to arrange the
    // network once ("AutoArrange"). Returns 0; with a null argument it warns
    // and leaves the material untouched.
    int buildDefaultMaterial(OxBrickMaterial* brickMat, OxDefaultMaterial* defaultMaterial);

private:
    // Copies `source` onto the property of the parameter of `brick` whose
    // argument name is `name`. A map the target cannot hold goes to a new
    // image brick feeding the parameter, tiled by `tiler` when there is one.
    void copyMaterialProperty(const QString& name, OxNumericProperty* source, OxShaderBrick* brick, OxBrickMaterial* brickMat,
                              OxTilerBrick* tiler);
    // Bump, displacement and normal map, chained towards a displacement root.
    void buildDefaultDisplacement(OxBrickMaterial* brickMat, OxDefaultMaterial* material);
    void buildDefaultReflection(OxDefaultMaterial* material, OxBrickMaterial* brickMat, OxDefaultMaterialBrick* materialBrick);
};
