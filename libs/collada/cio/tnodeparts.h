#pragma once

#include "icio.h"
#include "tinstalledparts.h"

class FCDTransform;
class TPropertyHolderContent;

// Makes the objects a scene node hands out or keeps in its extra data: the
// transform wrappers, the entity instances, the Poser rig, the properties,
// the custom settings and the property holder, each with count 0. One maker
// is installed for the whole library, the library's own from the start;
// without one, or when the maker has no object of a kind, nothing is made
// and the node answers as for an object that could not be made.
class TNodeParts : public TInstalledParts<TNodeParts> {
public:
    TNodeParts() = default;
    TNodeParts(const TNodeParts&) = delete;
    TNodeParts& operator=(const TNodeParts&) = delete;
    virtual ~TNodeParts() = default;

    // The wrapper of the kit transform by its type; null for a null
    // transform and for the types without a wrapper.
    virtual ICioTransform* MakeTransformWrapper(FCDTransform* transform) = 0;
    virtual ICioGeometryInstance* MakeGeometryInstance(ICioDom* node) = 0;
    virtual ICioMorphInstance* MakeMorphInstance(ICioDom* node) = 0;
    virtual ICioSkinInstance* MakeSkinInstance(ICioNode* node) = 0;
    virtual ICioLightInstance* MakeLightInstance(ICioNode* node) = 0;
    virtual ICioCameraInstance* MakeCameraInstance(ICioNode* node) = 0;
    virtual ICioNodeInstance* MakeNodeInstance(ICioDom* node) = 0;
    virtual ICioPoserRig* MakePoserRig(ICioNode* node) = 0;
    virtual ICioProperty* MakeProperty(const char* name, ICioPropertyHolder* holder) = 0;
    virtual ICioCustomSettings* MakeCustomSettings(ICioDom* owner) = 0;
    // An empty holder without owner.
    virtual TPropertyHolderContent* MakePropertyHolder() = 0;
};

template <> TNodeParts* TInstalledParts<TNodeParts>::s_installed;
