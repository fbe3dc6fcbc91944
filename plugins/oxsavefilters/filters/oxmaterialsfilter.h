#pragma once

#include "oxmaterial.h"
#include "oxpresetsavefilter.h"
#include "oxtarray.h"
#include "oxtsharedpointer.h"

#include <QMultiHash>
#include <QPointer>

class OxMaterialPresetChoices;
class OxNode;
class OxShape;

// The "Materials Preset..." preset save filter: the surface settings of the
// selected item (a prop, or a figure with all its bones) as a preset that
// rebuilds the same kind of material on every matching surface of the items
// it is applied to and sets their values. With "Save Alternate UVs" the
// item's UV sets beyond the first go with it.
class OxMaterialsFilter : public OxPresetSaveFilter {
    Q_OBJECT
public:
    using MaterialList = OxTArray<OxTSharedPointer<OxMaterial>>;

    OxMaterialsFilter();

    OxFileIOFrame* getOptionsFrame() override;
    // Collects the materials the write saves; the message when there are none.
    QString getPreIOErrorString() override;

    // The rows of "Record Custom" the options frame chose last.
    static OxMaterialPresetChoices& choices();
    // The item whose materials are saved: the primary selection, a bone
    // replaced by its figure; null for none or a bone without figure.
    static OxNode* selectedItem();
    // Adds the materials of `item`, and of every bone of a figure, to
    // `target` once each, and records every shape slot that carries one.
    void collectItemMaterials(OxNode* item, MaterialList& target);

protected:
    bool buildScript(OxScript& script, const OxFileIOSettings& options) override;

private:
    void collectMaterials(OxNode* node, MaterialList& target);
    void checkSharedNames();
    bool writeMaterialsScript(OxScript& script) const;
    void writeMaterialCase(OxScript& script, OxMaterial* material) const;

    bool saveCurFrame = true;
    bool saveCustom = true;
    bool saveUVs = false;
    bool sharedNames = false;
    MaterialList materials{8};
    // Held weakly: a shape deleted since the check gets no case label.
    QMultiHash<OxMaterial*, QPointer<OxShape>> materialShapes;
};
