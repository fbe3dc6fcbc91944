#pragma once

#include "oxmaterial.h"
#include "oxpresetsavefilter.h"
#include "oxtsharedpointer.h"

#include <QList>

class OxNode;
class OxScript;
class OxSkeleton;

// The "Character Preset..." preset save filter: the pose, morphs and
// materials of the selected figure. The pre-save check collects the
// materials it would save, holding a reference to each. The preset poses
// the chosen nodes at the current frame, rebuilds each material whose type
// differs from the saved one and sets the material channels.
class OxCharacterFilter : public OxPresetSaveFilter {
    Q_OBJECT
public:
    using MaterialList = QList<OxTSharedPointer<OxMaterial>>;

    OxCharacterFilter();

    QString getPreIOErrorString() override;
    OxFileIOFrame* getOptionsFrame() override;
    const MaterialList& collectedMaterials() const { return m_collectedMaterials; }

    // Appends the materials of the node's shapes not yet in `materials`; of
    // a figure's bones too, in getAllBones() order, when the node is a figure.
    static void collectMaterials(OxNode* node, MaterialList& materials);
    // True when a bone of the figure carries a morph.
    static bool figureHasMorphs(OxSkeleton* figure);

protected:
    // The materials collected by the last check are written; none, nothing.
    bool buildScript(OxScript& script, const OxFileIOSettings& options) override;

private:
    static void collectNodeMaterials(OxNode* node, MaterialList& materials);
    void writeCharacterScript(OxNode* node, OxScript& script);
    void writeMaterialTypeCases(OxScript& script);
    void writeMaterialCase(OxMaterial* material, OxScript& script);

    MaterialList m_collectedMaterials;
    bool m_saveCustomPose = true;
    bool m_saveCustomMaterial = true;
};
