#pragma once

#include "oxfileioframe.h"
#include "oxmaterial.h"
#include "oxpresetchanneltree.h"
#include "oxtarray.h"
#include "oxtsharedpointer.h"

class OxMaterialPresetChoices;
class OxQ3ButtonGroup;
class QLayout;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// The options of a materials or shader preset: every material and property,
// or the rows chosen in the tree of the materials the preset would save with
// their properties ("Record Custom"). Building it clears the rows chosen
// before; applyChanges stores the new choices in the settings group and in
// `choices` for the filter's write.
class OxMaterialPresetFrame : public OxFileIOFrame {
    Q_OBJECT
public:
    using MaterialList = OxTArray<OxTSharedPointer<OxMaterial>>;

    void setFrameOptions(OxSettings&) override {}
    void getFrameOptions(OxSettings&) override {}

public Q_SLOTS:
    void applyChanges() override;
    void resetOptions() override;
    // The tree is open exactly for "Record Custom" (id 1).
    void dataEnabled(int which);
    void populateListview();

protected:
    OxMaterialPresetFrame(const QString& title, const QString& settingsGroup, const QString& dataGroupName,
                          OxMaterialPresetChoices& choices);

    // Builds the frame; a subclass calls it once its own state is set, with
    // the frame's smallest size.
    void build(const QSize& smallest);
    // The materials to list, in the order their rows are made.
    virtual MaterialList listedMaterials() const = 0;
    // Whether a material row is switched on before its property rows exist.
    virtual bool checksBeforeProperties() const = 0;
    // The order in which a material's properties are given their rows.
    virtual OxPresetChannelTree::PropertyOrder propertyOrder() const = 0;
    // Adds the subclass's widgets below the tree; the subclass's settings are
    // read and written by the overrides of resetOptions and applyChanges.
    virtual void addDataWidgets(QLayout*) {}

    OxQ3ButtonGroup* dataGroup() const { return m_dataGroup; }
    QTreeWidget* tree() const { return m_tree; }

private:
    const QString m_settingsGroup;
    const QString m_dataGroupName;
    OxMaterialPresetChoices& m_choices;
    OxQ3ButtonGroup* m_dataGroup = nullptr;
    QRadioButton* m_recordAll = nullptr;
    QRadioButton* m_recordCustom = nullptr;
    QTreeWidget* m_tree = nullptr;
    MaterialList m_materials{8};
    OxPresetChannelTree m_propertyRows;
};
