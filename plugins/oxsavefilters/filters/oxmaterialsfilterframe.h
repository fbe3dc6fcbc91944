#pragma once

#include "oxmaterialpresetframe.h"

class OxMaterialsFilter;
class QCheckBox;

// The options of a materials preset: the materials of the selected item by
// name, each with its properties from the last down, and whether the item's
// alternate UV sets are saved.
class OxMaterialsFilterFrame : public OxMaterialPresetFrame {
    Q_OBJECT
public:
    explicit OxMaterialsFilterFrame(OxMaterialsFilter* filter);

public Q_SLOTS:
    void applyChanges() override;
    void resetOptions() override;

protected:
    MaterialList listedMaterials() const override;
    bool checksBeforeProperties() const override { return false; }
    OxPresetChannelTree::PropertyOrder propertyOrder() const override { return OxPresetChannelTree::PropertyOrder::LastToFirst; }
    void addDataWidgets(QLayout* layout) override;

private:
    OxMaterialsFilter* m_filter;
    QCheckBox* m_saveUVs = nullptr;
};
