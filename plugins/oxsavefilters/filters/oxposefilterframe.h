#pragma once

#include "oxfileioframe.h"
#include "oxpresetchanneltree.h"

class OxNode;
class OxPoseFilter;
class OxQ3ButtonGroup;
class OxQ3PopupMenu;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// The options of a pose preset: current frame or an animated range, every
// channel or the chosen rows of the channel tree of the selected node (a
// selected bone shows its figure), and whether duplicate keys are dropped.
// Building it clears the rows chosen before; applyChanges stores the new
// choices for the filter's write.
class OxPoseFilterFrame : public OxFileIOFrame {
    Q_OBJECT
public:
    explicit OxPoseFilterFrame(OxPoseFilter* filter);
    ~OxPoseFilterFrame() override;

    // False when no node was chosen and the tree stayed empty.
    virtual bool isPopulated() const { return m_populated; }

    // The rows of `tree` a popup entry sets (ids 1 to 11), and to which state.
    static void applySelection(QTreeWidget* tree, int entryId);

public Q_SLOTS:
    void applyChanges() override;
    void resetOptions() override;
    void rangeEnabled(int which);
    void dataEnabled(int which);
    bool populateListview();
    void showAdvOptions();

private:
    OxPresetChannelTree m_channelTree;
    OxNode* m_node = nullptr;
    bool m_populated = false;
    QRadioButton* m_currentFrame;
    QRadioButton* m_animatedRange;
    OxQ3PopupMenu* m_popup;
    // The data group: its buttons, selection button and channel tree.
    OxPresetChannelTree::DataGroup m_data;
    OxQ3ButtonGroup* m_rangeGroup;
    QLineEdit* m_startFrame;
    QLineEdit* m_endFrame;
    QCheckBox* m_compressKeys;
    OxPoseFilter* m_filter;
};
