/*
 * Builds the tree of nodes, channels and morphs in which a user ticks what a preset records, and
 * turns the ticks into lists of choices. Rows are added per element: a row for the element, a
 * "Properties" row below it, then group rows found by property path with the channels and morphs
 * in them. The menu's entry ids drive applySelection(), which ticks or clears the rows of one
 * kind, and collectChosenRows() reads the result. The row's type() tells the kinds apart and
 * guards the casts to them, so each new kind of row needs a look at these functions.
 */
#include "oxpresetchanneltree.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxhelpmgr.h"
#include "oximageproperty.h"
#include "oxintproperty.h"
#include "oxmaterial.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxnumericnodeproperty.h"
#include "oxobject.h"
#include "oxpresetrowchoices.h"
#include "oxq3buttongroup.h"
#include "oxq3popupmenu.h"
#include "oxsavefiltermorphlistitem.h"
#include "oxsavefilternodelistitem.h"
#include "oxsavefilterpropertylistitem.h"
#include "oxstyle.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <functional>

namespace {

// A morph can also appear as a plain property row, which is then known by its path. The test is a
// bare prefix, so "/Morphs/Head" counts as well; morphCase affects this path test only.
bool channelTreeIsMorphRow(QTreeWidgetItem* row, Qt::CaseSensitivity morphCase)
{
    if (row->type() == OxSaveFilterMorphListItem::Rtti)
        return true;
    auto* propertyRow =
        row->type() == OxSaveFilterPropertyListItem::Rtti ? static_cast<OxSaveFilterPropertyListItem*>(row) : nullptr;
    return propertyRow && propertyRow->getProperty()->getPath().startsWith(QLatin1String("/Morph"), morphCase);
}

// The flag is handed to the row when it is made, and material rows are made with false, so the
// transform entries pass them over.
bool channelTreeIsTransformRow(QTreeWidgetItem* row)
{
    return row->type() == OxSaveFilterPropertyListItem::Rtti && static_cast<OxSaveFilterPropertyListItem*>(row)->isTransform();
}

// Compares the raw value with the default exactly, so the smallest difference counts as modified.
// Node and group rows, morphs without a value channel and properties that are neither float nor
// integer, such as images, give false.
bool channelTreeIsModifiedRow(QTreeWidgetItem* row)
{
    if (row->type() == OxSaveFilterMorphListItem::Rtti) {
        const OxFloatProperty* value = static_cast<OxSaveFilterMorphListItem*>(row)->getMorph()->getValueChannel();
        return value && value->getRawValue() != value->getDefaultValue();
    }
    if (row->type() != OxSaveFilterPropertyListItem::Rtti)
        return false;
    OxProperty* property = static_cast<OxSaveFilterPropertyListItem*>(row)->getProperty();
    if (auto* floating = qobject_cast<OxFloatProperty*>(property))
        return floating->getRawValue() != floating->getDefaultValue();
    if (auto* whole = qobject_cast<OxIntProperty*>(property))
        return whole->getRawValue() != whole->getDefaultValue();
    return false;
}

// Compares pointers with the node's own ten controls, so a channel's name or label plays no part.
bool channelTreeIsTransformControl(OxNode* node, OxProperty* property)
{
    const OxProperty* controls[] = {node->getXPosControl(),   node->getYPosControl(),   node->getZPosControl(),
                                    node->getXRotControl(),   node->getYRotControl(),   node->getZRotControl(),
                                    node->getXScaleControl(), node->getYScaleControl(), node->getZScaleControl(),
                                    node->getScaleControl()};
    return std::find(std::begin(controls), std::end(controls), property) != std::end(controls);
}

} // namespace

// Grid row 0 is only a gap of 10 pixels; the two radio buttons take rows 1 and 2, and the tree
// spans both columns of row 3, which gets all the spare height. Neither radio button is checked
// and no signal is connected here, so that is left to the caller.
OxPresetChannelTree::DataGroup OxPresetChannelTree::createDataGroup(const QString& title, QWidget* parent)
{
    DataGroup data;
    data.group = new OxQ3ButtonGroup(title, Qt::Vertical, parent);
    data.group->setObjectName(QStringLiteral("PoseFilterData"));
    data.grid = new QGridLayout;
    data.grid->setContentsMargins(10, 10, 10, 10);
    data.grid->setRowMinimumHeight(0, 10);
    // The cast relies on the group having a box layout, which the vertical orientation asks for.
    static_cast<QBoxLayout*>(data.group->layout())->addLayout(data.grid);
    data.recordAll = new QRadioButton(QObject::tr("Record All"), data.group);
    data.group->addButton(data.recordAll, 0);
    data.grid->addWidget(data.recordAll, 1, 0);
    data.recordCustom = new QRadioButton(QObject::tr("Record Custom"), data.group);
    data.group->addButton(data.recordCustom, 1);
    data.grid->addWidget(data.recordCustom, 2, 0);
    data.selectionButton = createSelectionButton(data.group);
    data.grid->addWidget(data.selectionButton, 2, 1);
    data.tree = createTree(data.group);
    data.grid->addWidget(data.tree, 3, 0, 1, 2);
    data.grid->setRowStretch(3, 1);
    return data;
}

// The help text is looked up by object name, so a group needs its name before this call. Without
// an application or help manager nothing is registered.
void OxPresetChannelTree::registerGroupHelp(std::initializer_list<OxQ3ButtonGroup*> groups)
{
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr) {
        for (OxQ3ButtonGroup* group : groups)
            help->setOnlineHelp(group, group->title(), help->getHelpString(group->objectName()));
    }
}

QTreeWidget* OxPresetChannelTree::createTree(QWidget* parent)
{
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderLabels({QObject::tr("Label"), QObject::tr("Name")});
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->setAllColumnsShowFocus(true);
    tree->setRootIsDecorated(true);
    // The rows must stay in the order they are inserted, which follows the bones and properties;
    // sorting would break it.
    tree->setSortingEnabled(false);
    return tree;
}

QPushButton* OxPresetChannelTree::createSelectionButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    const int side = button->style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + OxStyle::RowHeightMetric));
    // A style that does not know this metric can return 0; the button then keeps its normal size
    // instead of shrinking to nothing.
    if (side > 0)
        button->setFixedSize(side, side);
    button->setIcon(OxStyle::icon(QStyle::SP_CustomBase + 0x33));
    return button;
}

// The entry ids are the values applySelection() expects, so the id of the picked entry can be
// passed on unchanged.
OxQ3PopupMenu* OxPresetChannelTree::createSelectionMenu(QWidget* parent)
{
    auto* menu = new OxQ3PopupMenu(parent);
    menu->insertItem(QStringLiteral("Select All Channels"), SelectAllChannels);
    menu->insertItem(QStringLiteral("Deselect All Channels"), DeselectAllChannels);
    menu->addSeparator();
    menu->insertItem(QStringLiteral("Select All Morphs"), SelectAllMorphs);
    menu->insertItem(QStringLiteral("Deselect All Morphs"), DeselectAllMorphs);
    menu->addSeparator();
    menu->insertItem(QStringLiteral("Select All Transforms"), SelectAllTransforms);
    menu->insertItem(QStringLiteral("Deselect All Transforms"), DeselectAllTransforms);
    menu->addSeparator();
    menu->insertItem(QStringLiteral("Select All Modified"), SelectAllModified);
    menu->insertItem(QStringLiteral("Deselect All Modified"), DeselectAllModified);
    return menu;
}

// First picks the test for the rows from the pair the entry belongs to, then sets each row that
// passes. Rows that fail the test keep their state, so several entries can be applied one after
// the other.
void OxPresetChannelTree::applySelection(QTreeWidget* tree, int entryId, Qt::CaseSensitivity morphCase)
{
    std::function<bool(QTreeWidgetItem*)> applies;
    switch (entryId) {
    case SelectAllChannels:
    case DeselectAllChannels:
        // Takes in node and group rows too, not just the channels.
        applies = [](QTreeWidgetItem*) { return true; };
        break;
    case SelectAllMorphs:
    case DeselectAllMorphs:
        applies = [morphCase](QTreeWidgetItem* row) { return channelTreeIsMorphRow(row, morphCase); };
        break;
    case SelectAllTransforms:
    case DeselectAllTransforms:
        applies = channelTreeIsTransformRow;
        break;
    case SelectAllModified:
    case DeselectAllModified:
        applies = channelTreeIsModifiedRow;
        break;
    // An id that is not in the menu leaves the tree as it is.
    default:
        return;
    }
    // The ids carry the direction: an id of 4 leaves 1 and ticks the rows, 5 leaves 2 and clears
    // them. New entries must keep to this spacing.
    const bool on = entryId % 3 == 1;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (applies(*it))
            static_cast<OxQ3CheckListItem*>(*it)->setOn(on);
    }
}

// Appends in tree order and does not empty the lists first, so a second call with the same choices
// adds the rows again. Chosen rows of other types, such as the group rows, add nothing.
void OxPresetChannelTree::collectChosenRows(QTreeWidget* tree, OxPresetRowChoices& choices)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        auto* row = static_cast<OxQ3CheckListItem*>(*it);
        if (!row->isChosen())
            continue;
        if (row->type() == OxSaveFilterNodeListItem::Rtti)
            choices.customNodes.append(static_cast<OxSaveFilterNodeListItem*>(row)->getNode());
        else if (row->type() == OxSaveFilterPropertyListItem::Rtti)
            choices.customProperties.append(static_cast<OxSaveFilterPropertyListItem*>(row)->getProperty());
        else if (row->type() == OxSaveFilterMorphListItem::Rtti)
            choices.customMorphs.append(static_cast<OxSaveFilterMorphListItem*>(row)->getMorph());
    }
}

// Fills in a bone and, by recursion, the bones below it. Each call returns its own row, which the
// caller passes as the row to insert the next sibling after: a bone with children A and B shows
// "Properties", A, B.
QTreeWidgetItem* OxPresetChannelTree::addBoneItems(OxNode* bone, QTreeWidgetItem* parentRow, QTreeWidgetItem* afterRow)
{
    auto* row = new OxSaveFilterNodeListItem(parentRow, afterRow, bone, OxQ3CheckListItem::CheckBoxController);
    // Must be finished before the recursion starts, because each child bone clears the shared
    // group rows for itself.
    QTreeWidgetItem* after = addNodePropertyTree(bone, row);
    for (int i = 0; i < bone->getNumNodeChildren(); ++i) {
        // Child nodes that are no bones, such as things attached to a hand, are left out along
        // with all below them.
        if (auto* child = qobject_cast<OxBone*>(bone->getNodeChild(i)))
            after = addBoneItems(child, row, after);
    }
    return row;
}

QTreeWidgetItem* OxPresetChannelTree::addBaseRow(QTreeWidgetItem* elementRow)
{
    // Elements can share the same property paths. Dropping the rows kept for the element before
    // makes the lookup start afresh below the new base row.
    m_groupRows.clear();
    return new OxSaveFilterListItem(elementRow, QObject::tr("Properties"), OxQ3CheckListItem::CheckBoxController);
}

// Lists the visible numeric and image properties, then the morphs of the node's object. Both loops
// share the groups and the previous row, so morphs carry on where the properties ended and can
// stand in the same group.
QTreeWidgetItem* OxPresetChannelTree::addNodePropertyTree(OxNode* node, QTreeWidgetItem* nodeRow)
{
    QTreeWidgetItem* base = addBaseRow(nodeRow);
    QTreeWidgetItem* previous = nullptr;
    for (int i = 0; i < node->getNumProperties(); ++i) {
        OxProperty* property = node->getProperty(i);
        // Numeric node properties are ruled out first, so passing as numeric does not bring them
        // back in.
        if (property->isHidden() || qobject_cast<OxNumericNodeProperty*>(property) ||
            !(qobject_cast<OxNumericProperty*>(property) || qobject_cast<OxImageProperty*>(property)))
            continue;
        previous = new OxSaveFilterPropertyListItem(m_groupRows.findGroupItem(property->getPath(), base), previous, property,
                                                    channelTreeIsTransformControl(node, property), OxQ3CheckListItem::CheckBox);
    }
    OxObject* object = node->getObject();
    for (int i = 0; object && i < object->getNumModifiers(); ++i) {
        auto* morph = qobject_cast<OxMorph*>(object->getModifier(i));
        // The value channel supplies the path for the group, so a morph without one has no place
        // in the tree; a hidden channel hides its morph.
        if (!morph || !morph->getValueChannel() || morph->getValueChannel()->isHidden())
            continue;
        previous = new OxSaveFilterMorphListItem(m_groupRows.findGroupItem(morph->getValueChannel()->getPath(), base), previous,
                                                 morph, OxQ3CheckListItem::CheckBox);
    }
    return base;
}

// Unlike the tree of a node, this takes each visible property whatever its type.
QTreeWidgetItem* OxPresetChannelTree::addMaterialPropertyTree(OxMaterial* material, QTreeWidgetItem* materialRow,
                                                              PropertyOrder order)
{
    QTreeWidgetItem* base = addBaseRow(materialRow);
    QTreeWidgetItem* previous = nullptr;
    const int count = material->getNumProperties();
    for (int n = 0; n < count; ++n) {
        // With three properties LastToFirst visits the indexes 2, 1, 0; otherwise they come as 0,
        // 1, 2.
        OxProperty* property = material->getProperty(order == PropertyOrder::LastToFirst ? count - 1 - n : n);
        if (!property->isHidden())
            previous = new OxSaveFilterPropertyListItem(m_groupRows.findGroupItem(property->getPath(), base), previous, property,
                                                        false, OxQ3CheckListItem::CheckBox);
    }
    return base;
}
