#pragma once

#include "oxsavefiltergrouprows.h"

#include <QString>
#include <Qt>

#include <initializer_list>

class OxElement;
class OxMaterial;
class OxNode;
class OxPresetRowChoices;
class OxQ3ButtonGroup;
class OxQ3PopupMenu;
class QGridLayout;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The channel tree of a preset's options frame: node rows with their
// properties and morphs, grouped by property path, and the selection button
// with its menu that switches groups of rows on or off. The pose and the
// character frames build their trees through it.
class OxPresetChannelTree {
public:
    // The entries of the selection menu; an entry's id modulo 3 is 1 for
    // "Select", 2 for "Deselect".
    enum SelectionEntry {
        SelectAllChannels = 1,
        DeselectAllChannels = 2,
        SelectAllMorphs = 4,
        DeselectAllMorphs = 5,
        SelectAllTransforms = 7,
        DeselectAllTransforms = 8,
        SelectAllModified = 10,
        DeselectAllModified = 11,
    };

    // The group "PoseFilterData": "Record All" (id 0) and "Record Custom"
    // (id 1), the selection button beside the latter and the channel tree
    // below, on a grid whose row 3, the tree's, stretches.
    struct DataGroup {
        OxQ3ButtonGroup* group;
        QGridLayout* grid;
        QRadioButton* recordAll;
        QRadioButton* recordCustom;
        QPushButton* selectionButton;
        QTreeWidget* tree;
    };
    static DataGroup createDataGroup(const QString& title, QWidget* parent);
    // Gives each group the online help named by its object name.
    static void registerGroupHelp(std::initializer_list<OxQ3ButtonGroup*> groups);
    // A list with the columns Label and Name, never sorted.
    static QTreeWidget* createTree(QWidget* parent);
    static OxQ3PopupMenu* createSelectionMenu(QWidget* parent);
    // Sets the rows of `tree` the menu entry names; morph rows include
    // property rows whose path begins with "/Morph" compared with `morphCase`.
    static void applySelection(QTreeWidget* tree, int entryId, Qt::CaseSensitivity morphCase);
    // Adds the node, property and morph of every row not Off to `choices`.
    static void collectChosenRows(QTreeWidget* tree, OxPresetRowChoices& choices);

    // The base row "Properties" under `nodeRow` with the node's shown
    // numeric and image properties and its morphs below their group rows.
    QTreeWidgetItem* addNodePropertyTree(OxNode* node, QTreeWidgetItem* nodeRow);
    // The row of `bone` after `afterRow` with its property tree, then the
    // rows of its bones below it.
    QTreeWidgetItem* addBoneItems(OxNode* bone, QTreeWidgetItem* parentRow, QTreeWidgetItem* afterRow);
    // The order in which a material's properties are visited; each row goes
    // after the row made before it where both share a group row, else first
    // in its group, so the order decides how rows of one group are shown.
    enum class PropertyOrder { FirstToLast, LastToFirst };
    // The base row "Properties" under `materialRow` with every shown
    // property of the material below its group row.
    QTreeWidgetItem* addMaterialPropertyTree(OxMaterial* material, QTreeWidgetItem* materialRow,
                                             PropertyOrder order = PropertyOrder::FirstToLast);

private:
    static QPushButton* createSelectionButton(QWidget* parent);
    QTreeWidgetItem* addBaseRow(QTreeWidgetItem* elementRow);

    OxSaveFilterGroupRows m_groupRows;
};
