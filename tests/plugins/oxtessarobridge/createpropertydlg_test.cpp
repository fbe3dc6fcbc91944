/*
 * Drives the property creation dialog through its widgets, looked up by type and object name with
 * the `child` helper, and compares what the user would see and what the dialog reports back. The
 * base fixture switches OxQuestions to unattended and empties the global scene after each test, so
 * nodes made by one test never reach the next. A derived fixture keeps one Enum dialog open and
 * adds helpers that edit its list and press its buttons. Qt does not emit the `activated` signals
 * when code changes a combo box, so the tests set the index first and then emit the signal
 * themselves.
 */
#include "oxcreatepropertydlg.h"

#include "createpropertydlgsupport.h"

#include "oxboolbutton.h"
#include "oxenumslider.h"
#include "oxfloatproperty.h"
#include "oxfloatslider.h"
#include "oxintslider.h"
#include "oxnode.h"
#include "oxnodemenu.h"
#include "oxpropertygrouptree.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace propertydlgtest;

// The object names of the groups that would show with the dialog.
QSet<QString> shownGroups(const OxCreatePropertyDlg& dialog)
{
    QSet<QString> names;
    // `isVisibleTo` asks whether the group would be visible if the dialog were, so the answer does
    // not depend on the dialog being on screen. Flat groups are left out, while a non-flat group
    // without an object name would add an empty string and make the comparison fail.
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
        if (!group->isFlat() && group->isVisibleTo(&dialog))
            names << group->objectName();
    return names;
}

// The ASSERT returns from this helper only: when adding fails, the test is marked as failed but
// the calling test still runs on.
void addPathProperty(OxNode* node, const QString& name, const QString& path)
{
    auto* property = new OxFloatProperty(name);
    property->setPath(path);
    ASSERT_EQ(node->addProperty(property), 0);
}

class CreatePropertyDlgTest : public ::testing::Test {
protected:
    // This setting lives outside the fixture object, so TearDown has to reset it.
    void SetUp() override { OxQuestions::setUnattended(true); }
    void TearDown() override
    {
        // Dialogs that are locals of a test body are already destroyed here, so the scene is
        // emptied with none of them alive. Exact comparisons of node lists rely on starting from
        // an empty scene.
        oxScene->clear();
        OxQuestions::reset();
    }
    // The scene is given the node and the fixture never deletes it. The returned pointer is for
    // use until the node is deleted or the scene is cleared.
    OxNode* addNode(const QString& name)
    {
        auto* node = new OxNode(name);
        node->setLabel(name);
        oxScene->addNode(node);
        return node;
    }
    OxSkeleton* addSkeleton(const QString& name)
    {
        auto* skeleton = new OxSkeleton(name);
        skeleton->setLabel(name);
        oxScene->addNode(skeleton);
        return skeleton;
    }
};

TEST_F(CreatePropertyDlgTest, showsTheGroupsOfEachType)
{
    const QString base = QStringLiteral("OxUniversalPropSettingsBox");
    // `type` is both the constructor argument and the row in the type combo box; `groups` leaves
    // out the base group, which is expected for each type. Type 8, for example, expects its three
    // listed groups plus the base, four in all.
    const struct {
        int type;
        const char* title;
        QSet<QString> groups;
    } types[] = {
        {0, "Float", {"OxNumericPropertyAttribs", "OxFloatAttribs", "OxAdditionalOptions"}},
        {1, "Int", {"OxNumericPropertyAttribs", "OxIntAttribs"}},
        {2, "Bool", {"OxBoolAttribs"}},
        {3, "Color", {"OxColorAttribs"}},
        {4, "Enum", {"OxEnumAttribs"}},
        {5, "Image", {"OxImagePropertyAttribs"}},
        {6, "Node", {"OxNodePropertyAttribs"}},
        {7, "Skeleton", {"OxNodePropertyAttribs"}},
        {8, "Numeric Node", {"OxNumericPropertyAttribs", "OxFloatAttribs", "OxNumericNodeAttribs"}},
    };
    for (const auto& entry : types) {
        SCOPED_TRACE(entry.title);
        // Each type is built twice, since a fixed type changes the title and hides the type box
        // but must not change which groups show.
        for (bool fixedType : {false, true}) {
            OxCreatePropertyDlg dialog(nullptr, QStringLiteral("OxCreatePropertyDlg"), fixedType, entry.type, false, true);
            EXPECT_EQ(dialog.objectName(), QStringLiteral("OxCreatePropertyDlg"));
            dialog.show();
            QSet<QString> expected = entry.groups;
            expected << base;
            EXPECT_EQ(shownGroups(dialog), expected);
            EXPECT_EQ(child<QWidget>(dialog, "OxPropTypeBox")->isVisible(), !fixedType);
            // With a fixed type the title names it, such as "Create Numeric Node Property" for
            // type 8; with a free choice it stays general.
            EXPECT_EQ(dialog.windowTitle(), fixedType ? QStringLiteral("Create %1 Property").arg(QLatin1String(entry.title))
                                                      : QStringLiteral("Create Property"));
            EXPECT_EQ(child<QComboBox>(dialog, "OxCreatePropertyTypeBox")->currentText(), QLatin1String(entry.title));
            dialog.reject();
        }
    }

    OxCreatePropertyDlg dialog(nullptr, QString(), false, 0, false, true);
    QComboBox* typeBox = child<QComboBox>(dialog, "OxCreatePropertyTypeBox");
    QStringList texts;
    for (int i = 0; i < typeBox->count(); ++i)
        texts << typeBox->itemText(i);
    // The order matters as much as the texts: the position is the type number, so moving an entry
    // would change what 6, 7 or 8 selects in the other tests.
    EXPECT_EQ(texts, (QStringList{"Float", "Int", "Bool", "Color", "Enum", "Image", "Node", "Skeleton", "Numeric Node"}));
    EXPECT_EQ(child<QLabel>(dialog, "OxPropTypeLabel")->text(), QStringLiteral("Property Type: "));
    EXPECT_EQ(child<QGroupBox>(dialog, "OxUniversalPropSettingsBox")->width(), 500);
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    // A lower bound, so that the width checks below cannot pass just because few or no labels were
    // found.
    EXPECT_GE(labels.size(), 30);
    // Equal minimum and maximum widths pin each label to 100, which keeps the columns aligned.
    // Only the label of the type box is exempt.
    for (QLabel* label : labels) {
        if (label->objectName() == QLatin1String("OxPropTypeLabel"))
            continue;
        EXPECT_EQ(label->minimumWidth(), 100) << label->objectName().toStdString();
        EXPECT_EQ(label->maximumWidth(), 100) << label->objectName().toStdString();
    }
    for (const char* name : {"OxCreatePropButton", "OxCancelCreatePropButton"})
        EXPECT_EQ(child<QPushButton>(dialog, name)->maximumWidth(), 100);
}

TEST_F(CreatePropertyDlgTest, relabelsTheNodeGroupAndListsNodesOrSkeletons)
{
    OxNode* ball = addNode(QStringLiteral("Ball"));
    OxSkeleton* figure = addSkeleton(QStringLiteral("Figure"));
    OxCreatePropertyDlg dialog(nullptr, QString(), false, 6, false, true);
    dialog.show();
    QComboBox* typeBox = child<QComboBox>(dialog, "OxCreatePropertyTypeBox");
    OxNodeMenu* node = child<OxNodeMenu>(dialog, "OxNodeAttrib");
    OxNodeMenu* defaultNode = child<OxNodeMenu>(dialog, "OxDefaultNodeAttrib");
    // For the Node type a skeleton counts as a node too, so both must be listed.
    EXPECT_TRUE(node->getNodeList().contains(ball));
    EXPECT_TRUE(node->getNodeList().contains(figure));

    const struct {
        int type;
        const char* title;
        const char* nodeLabel;
        // The dialog opens on type 6, so starting with 7 and then going back to 6 makes each step
        // a real change of type.
        const char* defaultLabel;
    } steps[] = {{7, "Skeleton Attributes", "Skeleton:", "Default Skeleton:"}, {6, "Node Attributes", "Node:", "Default Node:"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.title);
        // The skeleton is valid for both types. A null choice afterwards therefore means the
        // switch cleared it, not that the entry was missing from the new list.
        node->selectNode(figure);
        defaultNode->selectNode(figure);
        typeBox->setCurrentIndex(step.type);
        emit typeBox->activated(step.type);
        EXPECT_EQ(child<QGroupBox>(dialog, "OxNodePropertyAttribs")->title(), QLatin1String(step.title));
        EXPECT_EQ(child<QLabel>(dialog, "OxNodeLabel")->text(), QLatin1String(step.nodeLabel));
        EXPECT_EQ(child<QLabel>(dialog, "OxDefaultNodeLabel")->text(), QLatin1String(step.defaultLabel));
        EXPECT_EQ(node->getCurrent(), nullptr);
        EXPECT_EQ(defaultNode->getCurrent(), nullptr);
    }
    // The loop ended on type 6, so this switches to skeletons once more. Comparing the whole list
    // proves that the plain node is left out, which a `contains` check would not.
    typeBox->setCurrentIndex(7);
    emit typeBox->activated(7);
    EXPECT_EQ(node->getNodeList(), (QList<OxNode*>{figure}));
    EXPECT_EQ(defaultNode->getNodeList(), (QList<OxNode*>{figure}));

    // The Numeric Node menu lists the scene's nodes and keeps its choice.
    OxNodeMenu* numeric = child<OxNodeMenu>(dialog, "OxNumericNodeAttrib");
    typeBox->setCurrentIndex(8);
    emit typeBox->activated(8);
    EXPECT_TRUE(numeric->getNodeList().contains(ball));
    numeric->selectNode(ball);
    // The same type is activated again without a change of index; the menu may be refilled but
    // must hold on to the chosen node.
    emit typeBox->activated(8);
    EXPECT_EQ(numeric->getCurrent(), ball);
}

TEST_F(CreatePropertyDlgTest, pathPresetsAndCreationNodes)
{
    OxCreatePropertyDlg dialog(nullptr, QString(), true, 0, false, true);
    QComboBox* presets = child<QComboBox>(dialog, "OxPathDefaults");
    QLineEdit* path = child<QLineEdit>(dialog, "OxPathAttrib");
    // The lambda copies only the widget pointer, so each call reads the entries the combo box
    // holds at that moment.
    const auto items = [presets] {
        QStringList texts;
        for (int i = 0; i < presets->count(); ++i)
            texts << presets->itemText(i);
        return texts;
    };

    // Each case begins by setting the presets anew, so an entry appended by one case does not
    // carry over. The last case shows that matching respects letter case: "pose" is not "Pose", so
    // it is appended and becomes index 2.
    const struct {
        const char* what;
        QStringList presets;
        QString defaultPath;
        QStringList items;
        int current;
    } cases[] = {
        {"an existing path is selected", {"Morphs", "Pose"}, "Pose", {"Morphs", "Pose"}, 1},
        {"a new path is appended", {"Morphs", "Pose"}, "Morphs/Face", {"Morphs", "Pose", "Morphs/Face"}, 2},
        {"the same text only", {"Morphs", "Pose"}, "pose", {"Morphs", "Pose", "pose"}, 2},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        dialog.setPathDefaults(entry.presets);
        // Setting presets also fills the path with the first of them, before any default path is
        // given.
        EXPECT_EQ(path->text(), entry.presets.first());
        dialog.setDefaultPath(entry.defaultPath);
        EXPECT_EQ(items(), entry.items);
        EXPECT_EQ(presets->currentIndex(), entry.current);
        EXPECT_EQ(path->text(), entry.defaultPath);
    }
    // An empty list still leaves one entry, the empty path, and selects it, so the combo box is
    // never without a current item.
    dialog.setGroupPaths({});
    EXPECT_EQ(items(), QStringList{QString()});
    EXPECT_EQ(presets->currentIndex(), 0);
    EXPECT_TRUE(path->text().isEmpty());

    // Read-only hides the Path row; a preset still fills the path.
    dialog.setPathDefaults({"Morphs", "Pose"});
    // Set before showing, and checked only afterwards, because `isVisible` is false for all
    // children of a hidden dialog.
    dialog.setPathReadOnly(true);
    dialog.show();
    EXPECT_FALSE(path->isVisible());
    EXPECT_FALSE(child<QLabel>(dialog, "OxPathLabel")->isVisible());
    EXPECT_TRUE(presets->isVisible());
    // The path holds "Morphs" from the presets set above, so "Pose" can only come from this
    // choice.
    presets->setCurrentIndex(1);
    emit presets->textActivated(presets->currentText());
    EXPECT_EQ(path->text(), QStringLiteral("Pose"));
    // Unlike the call above, this one is made while the dialog is on screen and must take effect
    // at once.
    dialog.setPathReadOnly(false);
    EXPECT_TRUE(path->isVisible());

    // Creation nodes: the preset paths are every path of the first and the first of the others.
    OxNode* first = addNode(QStringLiteral("First"));
    OxNode* second = addNode(QStringLiteral("Second"));
    OxNode* third = addNode(QStringLiteral("Third"));
    // Every node has its transform groups first: the others get first groups of their own.
    const auto moveAllTo = [](OxNode* node, const QString& path) {
        for (OxProperty* property : node->propertyList())
            property->setPath(path);
    };
    // This must come before the properties below are added. Otherwise "Beta" would be moved to
    // "Omega" as well, and the second node would have a single path.
    moveAllTo(second, QStringLiteral("Omega"));
    moveAllTo(third, QStringLiteral("Alpha"));
    addPathProperty(first, QStringLiteral("a"), QStringLiteral("Zeta"));
    addPathProperty(first, QStringLiteral("b"), QStringLiteral("Alpha"));
    addPathProperty(second, QStringLiteral("c"), QStringLiteral("Beta"));
    addPathProperty(third, QStringLiteral("d"), QStringLiteral("Delta"));
    // These assertions check the setup, not the dialog: the expected presets further down hold
    // only if each node's first path is the one assumed here.
    ASSERT_EQ(second->getPropertyGroups()->getAllPaths(), (QStringList{"Omega", "Beta"}));
    ASSERT_EQ(third->getPropertyGroups()->getAllPaths(), (QStringList{"Alpha", "Delta"}));
    // The first node keeps its built-in groups, so its paths are read from its tree instead of
    // being written out. Only the last two, in the order they were added, are known here.
    QStringList expected = first->getPropertyGroups()->getAllPaths();
    ASSERT_EQ(expected.mid(expected.size() - 2), (QStringList{"Zeta", "Alpha"}));
    dialog.setCreationNodes({first, second, third});
    EXPECT_EQ(dialog.getCreationNodes(), (QList<OxNode*>{first, second, third}));
    // Without an argument the presets are worked out from the creation nodes, so those have to be
    // set first.
    dialog.setPathDefaults();
    // Only "Omega" is new. "Alpha", the third node's first path, is already among the first node's
    // paths and must not appear twice; "Beta" and "Delta" are second paths of later nodes and are
    // not offered.
    expected << QStringLiteral("Omega");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(items(), expected) << "every path of the first node, the first of the others once, sorted";
    EXPECT_EQ(path->text(), expected.first());

    // The rows run in order on the same dialog, so each starts from the list the row before it
    // left. After `setCreationNode(third)` the list is {third}, and inserting `first` then gives
    // {third, first}. Reordering the rows would change the expected lists.
    const struct {
        const char* what;
        std::function<void()> call;
        QList<OxNode*> nodes;
    } nodeCases[] = {
        {"a duplicate is not added", [&] { dialog.insertCreationNode(second); }, {first, second, third}},
        {"null is not added", [&] { dialog.insertCreationNode(nullptr); }, {first, second, third}},
        {"setCreationNode(null) keeps the list", [&] { dialog.setCreationNode(nullptr); }, {first, second, third}},
        {"setCreationNode makes the only one", [&] { dialog.setCreationNode(third); }, {third}},
        {"insertCreationNode appends", [&] { dialog.insertCreationNode(first); }, {third, first}},
        {"setNodes replaces", [&] { dialog.setNodes({second}); }, {second}},
    };
    for (const auto& entry : nodeCases) {
        SCOPED_TRACE(entry.what);
        entry.call();
        EXPECT_EQ(dialog.getCreationNodes(), entry.nodes);
    }
    // With no creation nodes there are no paths to collect, and the presets fall back to the
    // single empty entry.
    dialog.setCreationNodes({});
    dialog.setPathDefaults();
    EXPECT_EQ(items(), QStringList{QString()});
}

TEST_F(CreatePropertyDlgTest, aCreationNodeDeletedBetweenShowingsDropsOut)
{
    OxNode* kept = addNode(QStringLiteral("Kept"));
    OxNode* gone = addNode(QStringLiteral("Gone"));
    OxCreatePropertyDlg dialog(nullptr, QString(), true, 0, false, true);
    // The node to be deleted goes first, the position whose paths all count towards the presets.
    dialog.setCreationNodes({gone, kept});
    dialog.show();
    dialog.reject();
    // The dialog is hidden at this point, and the test does not use `gone` again. The list is
    // checked after the next showing.
    ASSERT_TRUE(oxScene->deleteNode(gone));
    dialog.show();
    EXPECT_EQ(dialog.getCreationNodes(), QList<OxNode*>{kept});
    // The check for duplicates has to work on the shortened list as well, so a node that stayed is
    // not added again.
    dialog.insertCreationNode(kept);
    EXPECT_EQ(dialog.getCreationNodes(), QList<OxNode*>{kept});
    // No expectation follows; the call only has to get through the remaining nodes after one was
    // deleted.
    dialog.setPathDefaults();
    dialog.reject();
}

// Drives the enumeration editor through its list and buttons, as the user does.
class EnumEditorTest : public CreatePropertyDlgTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, so questions are already unattended when the dialog is built.
        CreatePropertyDlgTest::SetUp();
        dialog = std::make_unique<OxCreatePropertyDlg>(nullptr, QString(), true, 4, false, true);
        dialog->show();
        // The list and the value slider share the object name "OxEnumAttrib". Only the widget type
        // given to `child` tells them apart.
        list = child<QTreeWidget>(*dialog, "OxEnumAttrib");
        value = child<OxEnumSlider>(*dialog, "OxEnumAttrib");
        defaultValue = child<OxEnumSlider>(*dialog, "OxDefaultEnumAttrib");
    }
    void TearDown() override
    {
        // The dialog is a member and would outlive TearDown, so it is destroyed here, before the
        // base class clears the scene. The widget pointers below must not be used after this.
        dialog.reset();
        CreatePropertyDlgTest::TearDown();
    }
    // Returns false when the cell does not accept the edit, as the tests show for the number
    // column.
    bool rename(int row, int column, const QString& text) { return renameEnumRow(list, row, column, text); }
    void add(const QStringList& texts) { addEnumItems(list, texts); }
    void click(const char* button, int currentRow)
    {
        // The buttons act on the list's current item, so the row has to be made current before the
        // click.
        list->setCurrentItem(list->topLevelItem(currentRow));
        child<QPushButton>(*dialog, button)->click();
    }
    // Each row reads "number|text", such as "0|A"; the placeholder has no number, so its row
    // starts with the bar.
    QStringList rows() const { return enumRows(list); }
    static QStringList items(const OxEnumSlider* slider) { return sliderItems(slider); }
    // The rows, before the placeholder, and both sliders hold `texts` in order.
    void expectItems(const QStringList& texts)
    {
        EXPECT_EQ(rows(), expectedEnumRows(texts));
        EXPECT_EQ(items(value), texts);
        EXPECT_EQ(items(defaultValue), texts);
    }
    std::unique_ptr<OxCreatePropertyDlg> dialog;
    // These three point to widgets inside the dialog and own nothing.
    QTreeWidget* list = nullptr;
    OxEnumSlider* value = nullptr;
    OxEnumSlider* defaultValue = nullptr;
};

TEST_F(EnumEditorTest, theListStartsWithThePlaceholderAndItsButtons)
{
    // An empty list of items still means one row, the placeholder, while both sliders are empty.
    expectItems({});
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Int Val"));
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Enumerated Type"));
    EXPECT_EQ(list->height(), 100);
    EXPECT_FALSE(list->isSortingEnabled());
    QWidget* buttons = child<QWidget>(*dialog, "OxUpDownButtonGroup");
    for (const char* name : {"OxMoveEnumUpButton", "OxMoveEnumDownButton", "OxDeleteEnumDownButton"}) {
        QPushButton* button = child<QPushButton>(*dialog, name);
        EXPECT_EQ(button->parentWidget(), buttons);
        EXPECT_TRUE(button->text().isEmpty());
        EXPECT_FALSE(button->icon().isNull()) << name;
    }
}

TEST_F(EnumEditorTest, typingIntoThePlaceholderAddsAnItem)
{
    // The number column cannot be edited, not even on the placeholder, and the attempt must not
    // create an item.
    EXPECT_FALSE(rename(0, 0, QStringLiteral("Int")));
    expectItems({});
    // Row 0 is the placeholder here. Typing into its text column turns it into item 0, and a new
    // placeholder follows in row 1.
    ASSERT_TRUE(rename(0, 1, QStringLiteral("Low")));
    expectItems({"Low"});
    add({"High"});
    expectItems({"Low", "High"});
    // Row 0 is a real item by now, so the same edit only renames it: the count stays at two and
    // both sliders take the new text.
    ASSERT_TRUE(rename(0, 1, QStringLiteral("Lowest")));
    expectItems({"Lowest", "High"});
    EXPECT_FALSE(rename(1, 0, QStringLiteral("7")));
    expectItems({"Lowest", "High"});
}

TEST_F(EnumEditorTest, movesAndRemovesKeepListAndSlidersInStep)
{
    add({"A", "B", "C"});
    // The steps build on each other, and with three items the placeholder is row 3. "B moved down"
    // leaves B in row 2 and current, which is why the next step moves row 2 up. After B is
    // removed, C is in row 1 and moves up to give C, A.
    const struct {
        const char* what;
        const char* button;
        int row;
        QStringList items;
        int currentAfter;
    } steps[] = {
        {"the first moved up", "OxMoveEnumUpButton", 0, {"A", "B", "C"}, 0},
        {"the last moved down", "OxMoveEnumDownButton", 2, {"A", "B", "C"}, 2},
        {"up on the placeholder", "OxMoveEnumUpButton", 3, {"A", "B", "C"}, 3},
        {"down on the placeholder", "OxMoveEnumDownButton", 3, {"A", "B", "C"}, 3},
        {"remove on the placeholder", "OxDeleteEnumDownButton", 3, {"A", "B", "C"}, 3},
        {"B moved down", "OxMoveEnumDownButton", 1, {"A", "C", "B"}, 2},
        {"B moved up", "OxMoveEnumUpButton", 2, {"A", "B", "C"}, 1},
        {"B removed", "OxDeleteEnumDownButton", 1, {"A", "C"}, -1},
        {"C moved up", "OxMoveEnumUpButton", 1, {"C", "A"}, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        click(step.button, step.row);
        expectItems(step.items);
        // A value of -1 means that the current row after this step is not checked.
        if (step.currentAfter >= 0)
            EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), step.currentAfter);
    }
    // After the moves and the removal a new item must still go to the end, just before the
    // placeholder, with the numbering unbroken.
    add({"D"});
    expectItems({"C", "A", "D"});
}

TEST_F(EnumEditorTest, anItemRenamedToThePlaceholderTextCountsAsThePlaceholder)
{
    add({"A", "B"});
    // The buttons recognise the placeholder by its text, not by its position, so this item becomes
    // immovable and cannot be removed.
    ASSERT_TRUE(rename(1, 1, kPlaceholder));
    // Still three rows: A, the renamed item and the real placeholder. The rename neither added nor
    // dropped one.
    ASSERT_EQ(list->topLevelItemCount(), 3);
    for (const char* button : {"OxMoveEnumUpButton", "OxMoveEnumDownButton", "OxDeleteEnumDownButton"})
        click(button, 1);
    // A is an ordinary item, but the row below it now counts as the placeholder, so A cannot move
    // past it.
    click("OxMoveEnumDownButton", 0);
    EXPECT_EQ(rows(), (QStringList{"0|A", "1|" + kPlaceholder, "|" + kPlaceholder}));
    // The sliders make no such distinction and keep the text as their second item.
    EXPECT_EQ(items(value), (QStringList{"A", kPlaceholder}));
}

TEST_F(CreatePropertyDlgTest, optionsSlidersAndTheLabelFromTheName)
{
    OxCreatePropertyDlg dialog(nullptr, QString(), true, 0, false, true);
    QCheckBox* asMorph = child<QCheckBox>(dialog, "OxCreateAsMorphOption");
    QCheckBox* afterJoint = child<QCheckBox>(dialog, "OxCreateAfterJointOption");
    EXPECT_FALSE(asMorph->isChecked());
    EXPECT_FALSE(afterJoint->isEnabled());
    asMorph->setChecked(true);
    EXPECT_TRUE(afterJoint->isEnabled());
    afterJoint->setChecked(true);
    // Turning off the first option disables the second but leaves its check mark, so `isChecked`
    // alone does not tell whether the second option is available.
    asMorph->setChecked(false);
    EXPECT_FALSE(afterJoint->isEnabled());
    EXPECT_TRUE(afterJoint->isChecked());

    for (const char* name : {"OxIntVal", "OxDefaultIntVal", "OxIntMinAttrib", "OxIntSensitivityAttrib"})
        EXPECT_TRUE(child<OxIntSlider>(dialog, name)->isTextEditable()) << name;
    OxIntSlider* intMax = child<OxIntSlider>(dialog, "OxIntMaxAttrib");
    EXPECT_FALSE(intMax->isTextEditable());
    EXPECT_EQ(intMax->getValue(), 1);
    // The dialog is never shown in this test, so the slider gets a size by hand before the middle
    // of its text is clicked.
    intMax->resize(200, 20);
    QTest::mouseClick(intMax, Qt::LeftButton, {}, intMax->textRect().center());
    EXPECT_FALSE(intMax->isEditingText());

    QLineEdit* name = child<QLineEdit>(dialog, "OxPropertyInternalNameAttrib");
    QLineEdit* label = child<QLineEdit>(dialog, "OxPropertyLabelAttrib");
    // The dialog is not on screen and its fields hold no real focus, so the event is sent
    // directly. `sendEvent` delivers it before returning and does not take ownership, so an event
    // on the stack is fine.
    const auto loseFocus = [name] {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(name, &out);
    };
    // The label is filled only if it is truly empty: "" becomes "Smile", while two spaces count as
    // text and stay, so nothing is trimmed before the test.
    const struct {
        const char* what;
        QString labelBefore;
        QString labelAfter;
    } cases[] = {
        {"an empty label takes the name", "", "Smile"}, {"a label is kept", "Grin", "Grin"}, {"spaces are a label", "  ", "  "}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        label->setText(entry.labelBefore);
        name->setText(QStringLiteral("Smile"));
        EXPECT_EQ(label->text(), entry.labelBefore) << "typing alone fills nothing";
        loseFocus();
        EXPECT_EQ(label->text(), entry.labelAfter);
    }
}

TEST_F(CreatePropertyDlgTest, execRunsTheShowSteps)
{
    OxCreatePropertyDlg dialog(nullptr, QString(), true, 1, false, false);
    QLineEdit* name = child<QLineEdit>(dialog, "OxPropertyInternalNameAttrib");
    // The typed name and the emptied title are leftovers that the steps run on showing must
    // replace. If `exec` skipped those steps, both would still be there in the checks below.
    name->setText(QStringLiteral("Typed"));
    dialog.setWindowTitle(QString());
    dialog.setResetValuesOnShow(true);
    dialog.setDefaultLabel(QStringLiteral("Preset"));
    QString titleWhileShown;
    QString nameWhileShown;
    // `exec` blocks in its own event loop, so the timer is set up beforehand and fires inside it.
    // It records the state while the dialog is open and then rejects it; without that, `exec`
    // would not return.
    QTimer::singleShot(0, &dialog, [&] {
        titleWhileShown = dialog.windowTitle();
        nameWhileShown = name->text();
        dialog.reject();
    });
    EXPECT_EQ(dialog.exec(), int(QDialog::Rejected));
    EXPECT_EQ(titleWhileShown, QStringLiteral("Create Int Property"));
    EXPECT_TRUE(nameWhileShown.isEmpty()) << "the reset on show ran";
    // The default label is applied after the fields are reset, so it is still there although the
    // typed name is gone.
    EXPECT_EQ(child<QLineEdit>(dialog, "OxPropertyLabelAttrib")->text(), QStringLiteral("Preset"));
}

TEST_F(CreatePropertyDlgTest, fieldsStartFromTheirDefaults)
{
    // The type is Float, yet the Int and Bool fields are checked too: the widgets of all these
    // types exist from the start, and the type only decides which groups show.
    OxCreatePropertyDlg dialog(nullptr, QString(), false, 0, false, false);
    const struct {
        const char* name;
        float value;
    } floats[] = {{"OxFloatVal", 0.0f},
                  {"OxDefaultFloatVal", 0.0f},
                  {"OxFloatMinAttrib", -1.0f},
                  {"OxFloatMaxAttrib", 1.0f},
                  {"OxFloatSensitivityAttrib", 0.04f}};
    for (const auto& entry : floats)
        EXPECT_FLOAT_EQ(child<OxFloatSlider>(dialog, entry.name)->getValue(), entry.value) << entry.name;
    const struct {
        const char* name;
        int value;
    } ints[] = {
        {"OxIntVal", 0}, {"OxDefaultIntVal", 0}, {"OxIntMinAttrib", -1}, {"OxIntMaxAttrib", 1}, {"OxIntSensitivityAttrib", 1}};
    for (const auto& entry : ints)
        EXPECT_EQ(child<OxIntSlider>(dialog, entry.name)->getValue(), entry.value) << entry.name;
    // State and text are checked together because the wording differs: state 0 reads "No" on the
    // options but "Off" on the two Bool values.
    const struct {
        const char* name;
        int state;
        const char* text;
    } toggles[] = {{"OxPropertyHiddenAttrib", 0, "No"},     {"OxPropertyLockedAttrib", 0, "No"},
                   {"OxPropertyAnimationAttrib", 1, "Yes"}, {"OxObeyLimitsAttrib", 1, "Yes"},
                   {"OxDisplayAsPercentAttrib", 1, "Yes"},  {"OxRequiresNodeAttrib", 0, "No"},
                   {"OxBoolValueAttrib", 0, "Off"},         {"OxDefaultBoolValueAttrib", 0, "Off"}};
    for (const auto& entry : toggles) {
        OxBoolButton* toggle = child<OxBoolButton>(dialog, entry.name);
        EXPECT_EQ(toggle->getState(), entry.state) << entry.name;
        EXPECT_EQ(toggle->text(), QLatin1String(entry.text)) << entry.name;
        EXPECT_EQ(toggle->maximumWidth(), 100) << entry.name;
    }
    // No bounds of the dialog's own: any number can be set.
    OxFloatSlider* floatMin = child<OxFloatSlider>(dialog, "OxFloatMinAttrib");
    // The value lies far below the starting minimum of -1 and must come back unchanged, not
    // clamped.
    floatMin->setValue(-250.0f);
    EXPECT_FLOAT_EQ(floatMin->getValue(), -250.0f);
}

} // namespace
