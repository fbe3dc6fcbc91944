#pragma once

#include "tnodeparts.h"

// The library's own transform wrappers, geometry, light, camera and node
// instances, Poser rigs, properties, custom settings and property holder; the
// maker installed from the start. It has no morph or skin instance yet.
class TLibraryNodeParts : public TNodeParts {
public:
    ICioTransform* MakeTransformWrapper(FCDTransform* transform) override;
    ICioGeometryInstance* MakeGeometryInstance(ICioDom* node) override;
    ICioMorphInstance* MakeMorphInstance(ICioDom* node) override;
    ICioSkinInstance* MakeSkinInstance(ICioNode* node) override;
    ICioLightInstance* MakeLightInstance(ICioNode* node) override;
    ICioCameraInstance* MakeCameraInstance(ICioNode* node) override;
    ICioNodeInstance* MakeNodeInstance(ICioDom* node) override;
    ICioPoserRig* MakePoserRig(ICioNode* node) override;
    ICioProperty* MakeProperty(const char* name, ICioPropertyHolder* holder) override;
    ICioCustomSettings* MakeCustomSettings(ICioDom* owner) override;
    TPropertyHolderContent* MakePropertyHolder() override;
};
