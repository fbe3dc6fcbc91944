#pragma once

#include "oxfileioframe.h"
#include "oxmaterial.h"
#include "oxpresetchanneltree.h"
#include "oxtsharedpointer.h"

#include <QList>

class OxNode;
class OxQ3ButtonGroup;
class OxQ3PopupMenu;
class QRadioButton;
class QTreeWidget;

// The options of a character preset: every channel or the chosen rows of
// the pose tree of the selected figure (or node), and every material or the
// chosen rows of its material tree. Building it clears the rows chosen
// before; applyChanges stores the new choices for the filter's write.
class OxCharacterFilterFrame : public OxFileIOFrame {
    Q_OBJECT
public:
    OxCharacterFilterFrame();
    ~OxCharacterFilterFrame() override;

    // The rows of `tree` a selection menu entry sets; morph paths are
    // compared as written ("/Morph").
    static void applySelection(QTreeWidget* tree, int entryId);

public Q_SLOTS:
    void applyChanges() override;
    void resetOptions() override;
    void customPoseEnabled(int which);
    void customMaterialEnabled(int which);
    void populateListview();
    void showAdvOptions();

private:
    QList<OxTSharedPointer<OxMaterial>> m_collectedMaterials;
    OxPresetChannelTree m_channelTree;
    OxNode* m_node = nullptr;
    QRadioButton* m_materialRecordAll;
    QRadioButton* m_materialRecordCustom;
    QTreeWidget* m_materialTree;
    OxQ3PopupMenu* m_popup;
    // The pose group: its buttons, selection button and channel tree.
    OxPresetChannelTree::DataGroup m_pose;
    OxQ3ButtonGroup* m_materialGroup;
};
