#pragma once

#include "oxmaterialpresetframe.h"

// The options of a shader preset: the selected surfaces, each with its
// properties in index order.
class OxShaderFilterFrame : public OxMaterialPresetFrame {
    Q_OBJECT
public:
    OxShaderFilterFrame();

protected:
    MaterialList listedMaterials() const override;
    bool checksBeforeProperties() const override { return true; }
    OxPresetChannelTree::PropertyOrder propertyOrder() const override { return OxPresetChannelTree::PropertyOrder::FirstToLast; }
};
