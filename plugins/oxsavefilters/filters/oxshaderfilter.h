#pragma once

#include "oxmaterial.h"
#include "oxpresetsavefilter.h"
#include "oxtarray.h"
#include "oxtsharedpointer.h"

class OxMaterialPresetChoices;

// The "Shader Preset..." preset save filter: the settings of exactly one
// selected surface as a preset that gives its kind of material and its
// values to all surfaces, or the selected ones, of the items it is applied
// to.
class OxShaderFilter : public OxPresetSaveFilter {
    Q_OBJECT
public:
    using MaterialList = OxTArray<OxTSharedPointer<OxMaterial>>;

    OxShaderFilter();

    OxFileIOFrame* getOptionsFrame() override;
    // Collects the selected surface; the message unless there is exactly one.
    QString getPreIOErrorString() override;

    // The rows of "Record Custom" the options frame chose last.
    static OxMaterialPresetChoices& choices();
    // Adds to `target`, once each, every selected material that a shape
    // carries.
    static void collectSelectedMaterials(MaterialList& target);

protected:
    bool buildScript(OxScript& script, const OxFileIOSettings& options) override;

private:
    void writeShaderScript(OxScript& script, OxMaterial* material) const;

    bool saveCurFrame = true;
    bool saveCustom = true;
    MaterialList materials{8};
};
