/*
 * Checks the rows of the save filters' option trees: what each shows in its label and name
 * columns, which type code it reports, and how check states combine. Rows take their texts from a
 * scene object when they are built and keep a pointer to that object for later use. A helper
 * builds the nested tree of node, properties, group and property rows that two of the tests share,
 * while the last test builds rows for the other kinds of object.
 */
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxmap.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxsavefilterlistitem.h"
#include "oxsavefiltermateriallistitem.h"
#include "oxsavefiltermorphlistitem.h"
#include "oxsavefilternodelistitem.h"
#include "oxsavefilterpropertygrouplistitem.h"
#include "oxsavefilterpropertylistitem.h"
#include "oxsavefilteruvsetlistitem.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

namespace {

// The options tree the pose and character frames build for one node.
struct ListItemsPoseTree {
    // Rows are created under this widget or under one another, and a QTreeWidget deletes its
    // items, so the raw row pointers below are not freed by hand.
    QTreeWidget list;
    OxNode node{QStringLiteral("box_1")};
    OxSaveFilterNodeListItem* nodeRow;
    OxSaveFilterListItem* properties;
    OxSaveFilterPropertyGroupListItem* group;
    OxSaveFilterPropertyListItem* xRotate;
    OxSaveFilterPropertyListItem* yRotate;

    ListItemsPoseTree()
    {
        list.setColumnCount(2);
        list.setHeaderLabels({QStringLiteral("Label"), QStringLiteral("Name")});
        // The label has to be set before the node row is built, because the row takes its texts at
        // construction and does not follow later changes.
        node.setLabel(QStringLiteral("Box"));
        nodeRow = new OxSaveFilterNodeListItem(&list, &node, OxQ3CheckListItem::CheckBoxController);
        properties = new OxSaveFilterListItem(nodeRow, QStringLiteral("Properties"), OxQ3CheckListItem::CheckBoxController);
        group = new OxSaveFilterPropertyGroupListItem(properties, QStringLiteral("Transforms"),
                                                      OxQ3CheckListItem::CheckBoxController);
        xRotate = new OxSaveFilterPropertyListItem(group, node.getXRotControl(), 1, OxQ3CheckListItem::CheckBox);
        // Passing xRotate as the preceding row places this one after it in the same group.
        yRotate = new OxSaveFilterPropertyListItem(group, xRotate, node.getYRotControl(), 1, OxQ3CheckListItem::CheckBox);
    }
};

} // namespace

TEST(SaveFilterListItems, aPoseTreeIteratesInTreeOrderWithItsRowCodes)
{
    ListItemsPoseTree tree;
    QList<int> codes;
    // The iterator visits a parent before its children. The cast relies on every item in this tree
    // being an OxSaveFilterListItem.
    for (QTreeWidgetItemIterator it(&tree.list); *it; ++it)
        codes.append(static_cast<OxSaveFilterListItem*>(*it)->rtti());
    // In hexadecimal these are 0xA1002, 0xA1001, 0xA1003 and twice 0xA1004: node, plain row, group
    // and the two properties.
    EXPECT_EQ(codes, (QList<int>{659458, 659457, 659459, 659460, 659460}));
    EXPECT_EQ(tree.group->child(0), tree.xRotate) << "a row after its sibling follows it";
    EXPECT_EQ(tree.xRotate->getProperty(), tree.node.getXRotControl());
    EXPECT_TRUE(tree.xRotate->isTransform());
    EXPECT_EQ(tree.xRotate->text(0), tree.node.getXRotControl()->getLabel());
    EXPECT_EQ(tree.xRotate->text(1), tree.node.getXRotControl()->getName());
    EXPECT_EQ(tree.group->text(0), QStringLiteral("Transforms"));
    EXPECT_EQ(tree.group->getGroupName(), QStringLiteral("Transforms"));
    EXPECT_EQ(tree.properties->text(0), QStringLiteral("Properties"));
}

TEST(SaveFilterListItems, aPartlyCheckedControllerCountsAsChosenAndRowsKeepTheirTexts)
{
    ListItemsPoseTree tree;
    // One of the group's two boxes is on, so the controller shows NoChange. That counts as chosen,
    // otherwise a partly selected group would be passed over together with its checked row.
    tree.xRotate->setOn(true);
    EXPECT_EQ(tree.group->state(), OxQ3CheckListItem::NoChange);
    EXPECT_TRUE(tree.group->isChosen());
    EXPECT_FALSE(tree.yRotate->isChosen());

    // Renaming the node leaves the row's texts at "Box" and "box_1", but getNode() still returns
    // the live node with its new names.
    tree.node.setLabel(QStringLiteral("Crate"));
    tree.node.setName(QStringLiteral("crate_1"));
    EXPECT_EQ(tree.nodeRow->text(0), QStringLiteral("Box"));
    EXPECT_EQ(tree.nodeRow->text(1), QStringLiteral("box_1"));
    EXPECT_EQ(tree.nodeRow->getNode(), &tree.node);
}

TEST(SaveFilterListItems, objectRowsShowTheirObjectsAndANullTextLeavesTheColumnEmpty)
{
    QTreeWidget list;
    list.setColumnCount(2);
    OxMorph morph;
    morph.setName(QStringLiteral("Smile"));
    // The label shown for a morph is that of its value channel, while the name comes from the
    // morph itself.
    morph.getValueChannel()->setLabel(QStringLiteral("Big Smile"));
    OxDefaultMaterial material(QStringLiteral("Skin"));
    material.setLabel(QStringLiteral("Skin Tone"));
    OxMap uvs(OxMap::Pnt2Map, QStringLiteral("Default UVs"));
    uvs.setName(QStringLiteral("default"));
    auto* morphRow = new OxSaveFilterMorphListItem(&list, &morph, OxQ3CheckListItem::CheckBox);
    auto* materialRow = new OxSaveFilterMaterialListItem(&list, &material, OxQ3CheckListItem::CheckBoxController);
    auto* uvRow = new OxSaveFilterUVSetListItem(materialRow, &uvs, OxQ3CheckListItem::RadioButton);
    auto* blank = new OxSaveFilterListItem(&list, QString(), OxQ3CheckListItem::CheckBox);
    // A row may be built without a node; both of its columns then stay empty.
    auto* noNode = new OxSaveFilterNodeListItem(&list, nullptr, OxQ3CheckListItem::CheckBox);

    const struct {
        OxSaveFilterListItem* row;
        int rtti;
        const char* label;
        const char* name;
    } rows[] = {{morphRow, 0xA1005, "Big Smile", "Smile"},
                {materialRow, 0xA1006, "Skin Tone", "Skin"},
                {uvRow, 0xA1007, "Default UVs", "default"},
                {blank, 0xA1001, "", ""},
                {noNode, 0xA1002, "", ""}};
    for (const auto& r : rows) {
        EXPECT_EQ(r.row->rtti(), r.rtti);
        // The code is also the item's Qt type, so either call identifies a row.
        EXPECT_EQ(r.row->type(), r.rtti);
        EXPECT_EQ(r.row->text(0), QLatin1String(r.label)) << r.rtti;
        EXPECT_EQ(r.row->text(1), QLatin1String(r.name)) << r.rtti;
    }
    EXPECT_EQ(uvRow->checkType(), OxQ3CheckListItem::RadioButton);
    EXPECT_EQ(materialRow->getMaterial(), &material);
    EXPECT_EQ(uvRow->getMap(), &uvs);
    EXPECT_EQ(morphRow->getMorph(), &morph);
}
