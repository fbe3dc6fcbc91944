#pragma once

#include "oxmainwindowtest.h"
#include "oxmaterial.h"

#include <QTemporaryDir>

class OxAbstractTextureBaker;

namespace oxtest {

// Bakes a ramp over its UVs, through the compiled shader "oxtestbake", into
// the bake file the options give it.
class BakeShaderMaterial : public OxMaterial {
public:
    using OxMaterial::OxMaterial;
    void setBakeShader(const OxBakerSettings& settings) override;
};

// The baker of the staged baker module, made by the manager, or null.
OxAbstractTextureBaker* stagedBaker();
// The staged renderer and `baker` with "oxtestbake" compiled into the
// generated shaders' folder; false with what went wrong in `problem`.
bool prepareStagedBake(OxAbstractTextureBaker*& baker, QString& problem);

// A shown main window, an empty scene and the staged baker ready to bake;
// the manager's options are the defaults again afterwards.
class StagedBakeWindow : public MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A plane in the scene whose material, named `name`, bakes through "oxtestbake".
    static OxMaterial* addBakingPlane(const QString& name);

    OxAbstractTextureBaker* baker = nullptr;
    QTemporaryDir dir;
};

} // namespace oxtest
