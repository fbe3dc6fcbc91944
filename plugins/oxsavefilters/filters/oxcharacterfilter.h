#pragma once

#include "oxpresetsavefilter.h"
#include "oxtsharedpointer.h"

#include <QList>

class OxMaterial;
class OxNode;
class OxSkeleton;

// The "Character Preset..." preset save filter: the pose, morphs and
// materials of the selected figure. The pre-save check collects the
// materials it would save, holding a reference to each.
class OxCharacterFilter : public OxPresetSaveFilter {
    Q_OBJECT
public:
    using MaterialList = QList<OxTSharedPointer<OxMaterial>>;

    OxCharacterFilter();

    QString getPreIOErrorString() override;
    const MaterialList& collectedMaterials() const { return m_collectedMaterials; }

    // Appends the materials of the node's shapes not yet in `materials`; of
    // a figure's bones too, in getAllBones() order, when the node is a figure.
    static void collectMaterials(OxNode* node, MaterialList& materials);
    // True when a bone of the figure carries a morph.
    static bool figureHasMorphs(OxSkeleton* figure);

private:
    static void collectNodeMaterials(OxNode* node, MaterialList& materials);

    MaterialList m_collectedMaterials;
};
