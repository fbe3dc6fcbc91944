#pragma once

// Node parts for tests that make no instances of any kind, installed for the
// life of the object. A test's parts say what else they make.

#include "cioinstalledparts.h"
#include "tnodeparts.h"

class CioInstancelessTestParts : public CioInstalledParts<TNodeParts> {
public:
    ICioGeometryInstance* MakeGeometryInstance(ICioDom*) override { return nullptr; }
    ICioMorphInstance* MakeMorphInstance(ICioDom*) override { return nullptr; }
    ICioSkinInstance* MakeSkinInstance(ICioNode*) override { return nullptr; }
    ICioLightInstance* MakeLightInstance(ICioNode*) override { return nullptr; }
    ICioCameraInstance* MakeCameraInstance(ICioNode*) override { return nullptr; }
    ICioNodeInstance* MakeNodeInstance(ICioDom*) override { return nullptr; }
};
