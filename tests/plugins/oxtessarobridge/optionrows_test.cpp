/*
 * Checks a tree of option rows against the options object behind it: a change made on a row must
 * reach the options, and a change of the options or of a switch row must show in the rows that
 * depend on it. The fixture builds the tree anew before a test body runs, and the tests find rows
 * by kind and drive them by value text, in-place edit, menu or drop. Menus, choosers and message
 * boxes are answered from a queue, so a reply has to be queued before the edit that asks for it.
 */
#include "answeredtest.h"
#include "oxmorphcontrolvalueitem.h"
#include "oxmorpherctypeitem.h"
#include "oxmorphposeitem.h"
#include "oxmorphsourceboolitem.h"
#include "oxmorphsourceitem.h"
#include "oxquillen.h"

#include "oxappsettings.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using Kind = OxMorphSourceItem::Kind;

// The rows under `parent`, top to bottom, each with its depth below the source row.
void collectRows(QTreeWidgetItem* parent, int depth, QList<QPair<OxMorphSourceItem*, int>>& rows)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        // Depth 0 is a direct child of the source row, and a row is added before its own children,
        // so the list has the order of the fully expanded tree.
        auto* row = dynamic_cast<OxMorphSourceItem*>(parent->child(i));
        // ASSERT_TRUE returns from this call only, and needs a void function, which is why the
        // rows go out through a parameter. After a failure deeper down the callers carry on with
        // an incomplete list.
        ASSERT_TRUE(row) << "child " << i << " of depth " << depth << " is no option row";
        rows.append({row, depth});
        collectRows(row, depth + 1, rows);
    }
}

// Walks the whole subtree on each call and takes the first row of the kind. A missing kind is
// recorded as a failure and gives null, which callers such as edit() and enabled() dereference
// without a test.
OxMorphSourceItem* findRow(QTreeWidgetItem* source, int kind)
{
    QList<QPair<OxMorphSourceItem*, int>> rows;
    collectRows(source, 0, rows);
    for (const auto& entry : rows)
        if (entry.first->itemType() == kind)
            return entry.first;
    ADD_FAILURE() << "no row of kind " << kind;
    return nullptr;
}

// A morph source "smile.obj" whose rows stand in a list, with a figure
// (its bone "hip" selected) in the scene.
class OptionRowsTest : public AnsweredTest {
protected:
    void SetUp() override
    {
        AnsweredTest::SetUp();
        m_figure = new OxSkeleton(QStringLiteral("figure"));
        m_figure->setLabel(QStringLiteral("Figure 1"));
        m_hip = new OxBone(QStringLiteral("hip"));
        m_hip->setLabel(QStringLiteral("Hip"));
        m_figure->addNodeChild(m_hip);
        oxScene->addNode(m_figure);
        // The bone is selected before the rows are built, because the "Node:" row takes its first
        // value from the selection at that moment. The names and the group are set beforehand too,
        // so that the new rows show them.
        oxScene->selectOnly(m_hip);
        m_options.setFilename(QStringLiteral("/morphs/smile.obj"));
        m_options.setMorphName(QStringLiteral("smile"));
        m_options.setMorphGroup(QStringLiteral("Morphs/Quillen"));
        m_list.setColumnCount(2);
        m_source = new QTreeWidgetItem(&m_list);
        OxMorphSourceItem::addOptionRows(m_source, &m_options);
    }
    void TearDown() override
    {
        // Deleting the item also takes it out of m_list and deletes the rows under it, so the rows
        // are gone while m_options still exists.
        delete m_source;
        AnsweredTest::TearDown();
    }

    OxMorphSourceItem* row(int kind) const { return findRow(m_source, kind); }
    // Null when the row exists but is not a yes/no row, so use it only for kinds that are
    // switches.
    OxMorphSourceBoolItem* boolRow(int kind) const { return dynamic_cast<OxMorphSourceBoolItem*>(row(kind)); }
    // Column 1 holds the value and column 0 the label. The position is a null point, as no real
    // menu has to be placed.
    void edit(int kind, int column = 1) { row(kind)->editValue(QPoint(), column); }
    // The enabled state of the rows of `kinds`, in that order.
    std::vector<bool> enabled(std::initializer_list<int> kinds) const
    {
        std::vector<bool> states;
        for (int kind : kinds)
            states.push_back(row(kind)->isEnabled());
        return states;
    }

    // The scene is given this pointer in SetUp(), and the fixture itself deletes neither the
    // figure nor the bone.
    OxSkeleton* m_figure = nullptr;
    OxBone* m_hip = nullptr;
    // Declared before m_list, so it is destroyed after the list and whatever rows the list still
    // holds.
    OxQuillen m_options;
    QTreeWidget m_list;
    QTreeWidgetItem* m_source = nullptr;
};

// The caller owns the result. Paths become file URLs in the given order, which matters where only
// the first dropped file counts.
QMimeData* dropOf(const QStringList& paths)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

} // namespace

TEST_F(OptionRowsTest, aFreshSourceShowsItsTreeTopToBottom)
{
    // Listed in the order collectRows() yields. For example "Value:" has depth 3, because it
    // stands under "Use Custom Value:" (2), "ERC Type: " (1) and "Create Control Property:" (0). A
    // row under a switch that says "no" starts disabled. "Clean Up Orphans:" starts disabled
    // although it says "yes", because its parent is at "Make Unique".
    const struct {
        int depth;
        int kind;
        const char* label;
        const char* element;
        const char* value;
        bool enabled;
    } expected[] = {
        {0, Kind::KyExportKind, "Nuvora Exported:", "NuvoraExported", "no", true},
        {1, Kind::IgnoredInvisibleKind, "Ignored Invisible Nodes:", "KYExportIgnoredInvisibleNodes", "yes", false},
        {1, Kind::WeldedGeometryKind, "Used Bone Welds:", "KYExportWeldedGeom", "no", false},
        {1, Kind::RemovedUnusedKind, "Removed Unused Vertices:", "KYExportRemovedUnusedVerts", "no", false},
        {0, Kind::NameKind, "Name:", "Name", "smile", true},
        {0, Kind::GroupKind, "Property Group:", "PropertyGroup", "Morphs/Quillen", true},
        {0, Kind::ControlKind, "Create Control Property:", "CreateControlProperty", "yes", true},
        {1, Kind::ErcTypeKind, "ERC Type: ", "ERCType", "ERC[DeltaAdd]", true},
        {2, Kind::CustomValueSwitchKind, "Use Custom Value:", "UseCustom", "no", true},
        {3, Kind::CustomValueKind, "Value:", "CustomValue", "1", false},
        {1, Kind::ControlNodeKind, "Node:", "Node", "Figure 1", true},
        {1, Kind::ControlPropertyKind, "Property:", "Property", "smile", true},
        {1, Kind::CustomLabelSwitchKind, "Use Secondary Label:", "UseSecondaryLabel", "no", true},
        {2, Kind::CustomLabelKind, "Label:", "Label", "smile", false},
        {1, Kind::HideSecondaryKind, "Hide Secondary Properties:", "HideSecondaryProperties", "no", true},
        {0, Kind::ReverseKind, "Reverse Deformations:", "ReverseDeformations", "no", true},
        {1, Kind::PoseKind, "Pose:", "Pose", "None", false},
        {0, Kind::OrderingKind, "Apply After Joint Binding:", "ApplyAfterJointBinding", "no", true},
        {0, Kind::OverrideKind, "Overwrite Existing:", "UpdateOverrideExisting", "Make Unique", true},
        {1, Kind::CleanUpKind, "Clean Up Orphans:", "CleanUp", "yes", false},
    };
    QList<QPair<OxMorphSourceItem*, int>> rows;
    collectRows(m_source, 0, rows);
    // Has to stop the test on a mismatch, since the loop below indexes the table by row number and
    // would run past its end if there were more rows.
    ASSERT_EQ(rows.size(), int(std::size(expected)));
    for (int i = 0; i < rows.size(); ++i) {
        const auto& want = expected[i];
        OxMorphSourceItem* item = rows[i].first;
        SCOPED_TRACE(want.label);
        EXPECT_EQ(rows[i].second, want.depth);
        EXPECT_EQ(item->itemType(), want.kind);
        // The tree item type is the same for the whole set of rows; itemType() is what tells them
        // apart.
        EXPECT_EQ(item->type(), 52685);
        EXPECT_EQ(item->text(0), QString::fromLatin1(want.label));
        EXPECT_EQ(item->elementName(), QString::fromLatin1(want.element));
        EXPECT_EQ(item->text(1), QString::fromLatin1(want.value));
        EXPECT_EQ(item->isEnabled(), want.enabled);
        EXPECT_FALSE(item->flags() & Qt::ItemIsSelectable);
        // These three are edited in the list itself. "Property Group:" also holds a text, yet it
        // must refuse an in-place edit.
        const bool inline_ =
            want.kind == Kind::NameKind || want.kind == Kind::CustomValueKind || want.kind == Kind::CustomLabelKind;
        EXPECT_EQ(item->renameEnabled(1), inline_);
        EXPECT_FALSE(item->renameEnabled(0));
    }
    EXPECT_EQ(m_options.getControlNode(), m_figure) << "the selected bone stands for its figure";
    EXPECT_EQ(m_options.getErcType(), 0);
    EXPECT_FALSE(row(Kind::PoseKind)->flags() & Qt::ItemIsDropEnabled);
}

TEST_F(OptionRowsTest, withNothingSelectedTheNodeRowIsEmpty)
{
    oxScene->selectOnly(nullptr);
    // New options and a second source row are needed, because the fixture's options already took
    // the figure as their node while the bone was selected. The row is declared after the options,
    // so it is destroyed first.
    OxQuillen options;
    QTreeWidgetItem source(&m_list);
    OxMorphSourceItem::addOptionRows(&source, &options);
    OxMorphSourceItem* node = findRow(&source, Kind::ControlNodeKind);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->text(1), QString());
    // The row itself is not touched here: it follows the options, and shows the node's label
    // "Hip", not its name "hip".
    options.setControlNode(m_hip);
    EXPECT_EQ(node->text(1), QStringLiteral("Hip"));
}

TEST_F(OptionRowsTest, valueTextsGoAndComeBack)
{
    // Yes/no rows: only "True" is yes.
    for (int kind : {Kind::ControlKind, Kind::HideSecondaryKind, Kind::CleanUpKind, Kind::KyExportKind}) {
        SCOPED_TRACE(kind);
        OxMorphSourceBoolItem* item = boolRow(kind);
        // The match is exact and case-sensitive. "True" followed by "true" turns a row on and then
        // off again, so the loop sees a change and not just a default.
        for (const char* text : {"True", "true", "yes", "1", "False", ""}) {
            item->setValueText(QString::fromLatin1(text));
            const bool yes = QLatin1String(text) == QLatin1String("True");
            EXPECT_EQ(item->isOn(), yes) << text;
            EXPECT_EQ(item->valueText(), yes ? QStringLiteral("True") : QStringLiteral("False"));
            EXPECT_EQ(item->text(1), yes ? QStringLiteral("yes") : QStringLiteral("no"));
        }
    }
    // The loop above ended on texts that mean no, so setting these two rows to "True" is a real
    // change that the options must receive.
    boolRow(Kind::HideSecondaryKind)->setValueText(QStringLiteral("True"));
    EXPECT_TRUE(m_options.getHideSecondary());
    boolRow(Kind::CleanUpKind)->setValueText(QStringLiteral("True"));
    EXPECT_TRUE(m_options.getCleanUp());

    // "Value:": the text is kept as given; the option reads it, 0 for a non-number.
    OxMorphSourceItem* value = row(Kind::CustomValueKind);
    value->setValueText(QStringLiteral("2.50"));
    EXPECT_EQ(value->valueText(), QStringLiteral("2.50"));
    EXPECT_FLOAT_EQ(m_options.getCustomValue(), 2.5f);
    // A value text that is no number stays in the row while the option drops to 0. An in-place
    // edit behaves differently: there the old number is put back.
    value->setValueText(QStringLiteral("lots"));
    EXPECT_EQ(value->valueText(), QStringLiteral("lots"));
    EXPECT_FLOAT_EQ(m_options.getCustomValue(), 0.0f);

    // "ERC Type: ": "0" to "5" both ways; a text outside changes nothing.
    OxMorphSourceItem* erc = row(Kind::ErcTypeKind);
    const QStringList ercTexts{"ERC[DeltaAdd]", "ERC[DivideInto]", "ERC[DivideBy]", "ERC[Multiply]", "ERC[Subtract]", "ERC[Add]"};
    // Counts down because a fresh row stands at type 0: starting with 5 makes each pass a real
    // change, down to the last one.
    for (int type = 5; type >= 0; --type) {
        erc->setValueText(QString::number(type));
        EXPECT_EQ(erc->text(1), ercTexts[type]);
        EXPECT_EQ(erc->valueText(), QString::number(type));
        EXPECT_EQ(m_options.getErcType(), type);
    }
    erc->setValueText(QStringLiteral("3"));
    // 3 is stored first, so that the refused 9 can be told from a fall back to the default 0.
    erc->setValueText(QStringLiteral("9"));
    EXPECT_EQ(m_options.getErcType(), 3);
    EXPECT_EQ(erc->text(1), ercTexts[3]);
    erc->setText(1, QStringLiteral("something else"));
    // The type stored last was 3, yet a column text outside the list reads back as "5", the same
    // value as for "ERC[Add]".
    EXPECT_EQ(erc->valueText(), QStringLiteral("5"));

    // "Overwrite Existing:".
    OxMorphSourceItem* override = row(Kind::OverrideKind);
    const struct {
        const char* text;
        const char* shown;
        short stored;
    } overrides[] = {
        {"Deltas Only", "Deltas Only", 2}, {"Deltas and ERC Links", "Deltas and ERC Links", 1},
        {"Make Unique", "Make Unique", 0}, {"Deltas Only", "Deltas Only", 2},
        {"deltas only", "Make Unique", 0},
    };
    for (const auto& entry : overrides) {
        override->setValueText(QString::fromLatin1(entry.text));
        EXPECT_EQ(override->valueText(), QString::fromLatin1(entry.shown)) << entry.text;
        EXPECT_EQ(m_options.getOverride(), entry.stored) << entry.text;
    }

    // "Node:": a bone of the selected figure by name, else the figure; empty keeps the node.
    OxMorphSourceItem* node = row(Kind::ControlNodeKind);
    // The value text is the node's name, while the column shows its label: "hip" goes in and comes
    // back, and "Hip" is displayed.
    node->setValueText(QStringLiteral("hip"));
    EXPECT_EQ(m_options.getControlNode(), m_hip);
    EXPECT_EQ(node->text(1), QStringLiteral("Hip"));
    EXPECT_EQ(node->valueText(), QStringLiteral("hip"));
    node->setValueText(QStringLiteral("no such bone"));
    EXPECT_EQ(m_options.getControlNode(), m_figure);
    EXPECT_EQ(node->text(1), QStringLiteral("Figure 1"));
    node->setValueText(QString());
    // Here the column and the option part ways: the row reads "- none -", but the options keep the
    // figure and valueText() still gives its name.
    EXPECT_EQ(node->text(1), QStringLiteral("- none -"));
    EXPECT_EQ(m_options.getControlNode(), m_figure);
    EXPECT_EQ(node->valueText(), QStringLiteral("figure"));

    // The text rows.
    row(Kind::NameKind)->setValueText(QStringLiteral("frown"));
    EXPECT_EQ(m_options.getMorphName(), QStringLiteral("frown"));
    EXPECT_EQ(row(Kind::NameKind)->valueText(), QStringLiteral("frown"));
    row(Kind::GroupKind)->setValueText(QStringLiteral("Morphs/Face"));
    EXPECT_EQ(m_options.getMorphGroup(), QStringLiteral("Morphs/Face"));
    EXPECT_EQ(row(Kind::GroupKind)->valueText(), QStringLiteral("Morphs/Face"));
    row(Kind::CustomLabelKind)->setValueText(QStringLiteral("Frown more"));
    EXPECT_EQ(m_options.getCustomLabel(), QStringLiteral("Frown more"));
    EXPECT_EQ(row(Kind::CustomLabelKind)->valueText(), QStringLiteral("Frown more"));
    // This row takes no value text. It reads back the morph name, which is "frown" only because
    // the "Name:" row was changed above.
    row(Kind::ControlPropertyKind)->setValueText(QStringLiteral("ignored"));
    EXPECT_EQ(row(Kind::ControlPropertyKind)->valueText(), QStringLiteral("frown"));
    // "Reverse Deformations:" is still at no, so this row is disabled. A value text is taken all
    // the same, unlike a drop or a menu edit.
    row(Kind::PoseKind)->setValueText(QStringLiteral("/poses/wave.kya"));
    EXPECT_EQ(row(Kind::PoseKind)->valueText(), QStringLiteral("/poses/wave.kya"));
    EXPECT_EQ(row(Kind::ErcTypeKind)->elementName(), QStringLiteral("ERCType"));
}

TEST_F(OptionRowsTest, inlineEditsWriteTheOptionsAndABadNumberIsUndone)
{
    // What the list's editor commits: the new text under the edit role.
    const auto commit = [](OxMorphSourceItem* item, const QString& text) { item->setData(1, Qt::EditRole, text); };
    OxMorphSourceItem* value = row(Kind::CustomValueKind);
    commit(value, QStringLiteral("2.50"));
    EXPECT_EQ(value->text(1), QStringLiteral("2.50"));
    EXPECT_FLOAT_EQ(m_options.getCustomValue(), 2.5f);
    commit(value, QStringLiteral("two"));
    // The text put back is made from the stored number, not from what was typed before: "2.50" was
    // shown, 2.5 is stored, and "2.5" comes back.
    EXPECT_EQ(value->text(1), QStringLiteral("2.5"));
    EXPECT_FLOAT_EQ(m_options.getCustomValue(), 2.5f);

    // Renaming updates "Property:" and "Label:" at once; a cleared label shows the name.
    commit(row(Kind::NameKind), QStringLiteral("grin"));
    EXPECT_EQ(m_options.getMorphName(), QStringLiteral("grin"));
    EXPECT_EQ(row(Kind::ControlPropertyKind)->text(1), QStringLiteral("grin"));
    EXPECT_EQ(row(Kind::CustomLabelKind)->text(1), QStringLiteral("grin"));
    commit(row(Kind::CustomLabelKind), QStringLiteral("Big grin"));
    EXPECT_EQ(m_options.getCustomLabel(), QStringLiteral("Big grin"));
    commit(row(Kind::CustomLabelKind), QString());
    EXPECT_EQ(row(Kind::CustomLabelKind)->text(1), QStringLiteral("grin"));
    commit(row(Kind::CustomLabelKind), QString());
    EXPECT_EQ(row(Kind::CustomLabelKind)->text(1), QStringLiteral("grin")) << "also when no label was set";

    // Column 0 and the rows that are not edited in place take no edit.
    commit(row(Kind::GroupKind), QStringLiteral("typed"));
    EXPECT_EQ(row(Kind::GroupKind)->text(1), QStringLiteral("Morphs/Quillen"));
    row(Kind::NameKind)->setData(0, Qt::EditRole, QStringLiteral("typed"));
    EXPECT_EQ(row(Kind::NameKind)->text(0), QStringLiteral("Name:"));

    // Through the list's own editor: a click on the current "Name:" row begins it.
    m_list.show();
    // The source row is collapsed by default, so its children are laid out only once it is
    // expanded.
    m_list.expandAll();
    OxMorphSourceItem* name = row(Kind::NameKind);
    m_list.setCurrentItem(name);
    name->activate();
    auto* editor = m_list.findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    // The editor opens with the row's current text, left there by the commits above.
    EXPECT_EQ(editor->text(), QStringLiteral("grin"));
    editor->setText(QStringLiteral("smirk"));
    // What the delegate does on Return or when the editor loses focus.
    emit m_list.itemDelegate()->commitData(editor);
    EXPECT_EQ(m_options.getMorphName(), QStringLiteral("smirk"));
    EXPECT_EQ(row(Kind::ControlPropertyKind)->text(1), QStringLiteral("smirk"));
}

TEST_F(OptionRowsTest, linkedRowsFollowTheirSwitches)
{
    const std::initializer_list<int> controlRows{Kind::ErcTypeKind, Kind::ControlNodeKind, Kind::ControlPropertyKind,
                                                 Kind::CustomLabelSwitchKind, Kind::HideSecondaryKind};
    // Kept apart from the rows above because they need more than the control switch: the ERC type
    // must take a custom value, and "Value:" also needs its own switch on.
    const std::initializer_list<int> customRows{Kind::CustomValueSwitchKind, Kind::CustomValueKind};
    auto* erc = dynamic_cast<OxMorphErcTypeItem*>(row(Kind::ErcTypeKind));
    ASSERT_TRUE(erc);

    boolRow(Kind::ControlKind)->setOn(false);
    EXPECT_FALSE(m_options.getCreateControl());
    EXPECT_EQ(enabled(controlRows), std::vector<bool>(5, false));
    EXPECT_EQ(enabled(customRows), (std::vector<bool>{false, false}));
    // The type is changed while the control switch is off. When the switch comes back on, the
    // other rows are enabled again but the custom rows must stay disabled, as both conditions have
    // to hold.
    erc->setErcType(2);
    boolRow(Kind::ControlKind)->setOn(true);
    EXPECT_EQ(enabled(controlRows), std::vector<bool>(5, true));
    EXPECT_EQ(enabled(customRows), (std::vector<bool>{false, false})) << "ERC[DivideBy] takes no custom value";

    erc->setErcType(0);
    boolRow(Kind::CustomValueSwitchKind)->setOn(true);
    EXPECT_TRUE(m_options.getUseCustomValue());
    EXPECT_EQ(enabled(customRows), (std::vector<bool>{true, true}));
    // The queued number is the menu entry counted from 0, and it matches the ERC type: entry 3
    // gives "ERC[Multiply]".
    OxQuestions::queueChoice(3);
    erc->editValue(QPoint(), 1);
    EXPECT_EQ(erc->text(1), QStringLiteral("ERC[Multiply]"));
    EXPECT_EQ(m_options.getErcType(), 3);
    // A type that takes no custom value turns the switch off as well as disabling it. Going back
    // to type 0 below enables the switch again but does not turn it on, so "Value:" stays
    // disabled.
    EXPECT_FALSE(boolRow(Kind::CustomValueSwitchKind)->isOn());
    EXPECT_FALSE(m_options.getUseCustomValue());
    EXPECT_EQ(enabled(customRows), (std::vector<bool>{false, false}));
    OxQuestions::queueChoice(0);
    erc->editValue(QPoint(), 1);
    EXPECT_EQ(enabled(customRows), (std::vector<bool>{true, false}));
    EXPECT_FALSE(boolRow(Kind::CustomValueSwitchKind)->isOn());
    OxQuestions::queueCancel();
    erc->editValue(QPoint(), 1);
    EXPECT_EQ(erc->text(1), QStringLiteral("ERC[DeltaAdd]")) << "a dismissed menu changes nothing";

    boolRow(Kind::CustomLabelSwitchKind)->setOn(true);
    EXPECT_TRUE(row(Kind::CustomLabelKind)->isEnabled());
    EXPECT_TRUE(m_options.getUseCustomLabel());

    boolRow(Kind::KyExportKind)->setOn(true);
    EXPECT_TRUE(m_options.getKyExported());
    EXPECT_EQ(enabled({Kind::IgnoredInvisibleKind, Kind::WeldedGeometryKind, Kind::RemovedUnusedKind}),
              std::vector<bool>(3, true));

    boolRow(Kind::ReverseKind)->setOn(true);
    EXPECT_TRUE(m_options.getReverseModifiers());
    EXPECT_TRUE(row(Kind::PoseKind)->isEnabled());
    // Drops are accepted only now: on a fresh tree, with the reverse switch at no, the same row
    // has no drop flag.
    EXPECT_TRUE(row(Kind::PoseKind)->flags() & Qt::ItemIsDropEnabled);
    EXPECT_TRUE(row(Kind::PoseKind)->flags() & Qt::ItemIsDragEnabled);

    // "Make Unique" leaves "Clean Up Orphans:" at yes but disabled.
    const struct {
        // Menu entry to pick, or -1 to dismiss the menu. The -1 entry expects what the entry
        // before it left, so the order must be kept.
        int choice;
        const char* shown;
        short stored;
        bool cleanUp;
    } modes[] = {{2, "Deltas Only", 2, true},
                 {1, "Deltas and ERC Links", 1, true},
                 {-1, "Deltas and ERC Links", 1, true},
                 {0, "Make Unique", 0, false}};
    for (const auto& mode : modes) {
        mode.choice < 0 ? OxQuestions::queueCancel() : OxQuestions::queueChoice(mode.choice);
        edit(Kind::OverrideKind);
        EXPECT_EQ(row(Kind::OverrideKind)->text(1), QString::fromLatin1(mode.shown));
        EXPECT_EQ(m_options.getOverride(), mode.stored);
        EXPECT_EQ(row(Kind::CleanUpKind)->isEnabled(), mode.cleanUp);
        EXPECT_EQ(row(Kind::CleanUpKind)->text(1), QStringLiteral("yes"));
    }
}

TEST_F(OptionRowsTest, yesNoMenusAndTheRowsMenusAnswerThroughTheSeam)
{
    // A dismissed yes/no menu on a yes row gives no; "yes" is the first entry.
    OxQuestions::queueCancel();
    // The row starts at yes, so the no really comes from the dismissal. The ERC type, override and
    // node menus differ: dismissing them keeps the value.
    edit(Kind::ControlKind);
    EXPECT_FALSE(boolRow(Kind::ControlKind)->isOn());
    EXPECT_FALSE(m_options.getCreateControl());
    OxQuestions::queueChoice(0);
    edit(Kind::OrderingKind);
    EXPECT_TRUE(m_options.getApplyAfterJoint());
    OxQuestions::queueChoice(1);
    edit(Kind::OrderingKind);
    EXPECT_FALSE(m_options.getApplyAfterJoint());

    // Disabled rows open no menu.
    OxQuestions::reset();
    // The first four are disabled because the dismissed menu above left "Create Control Property:"
    // at no, the pose row because nothing is reversed, and the clean-up row because the mode is
    // "Make Unique".
    for (int kind : {Kind::ErcTypeKind, Kind::ControlNodeKind, Kind::ControlPropertyKind, Kind::HideSecondaryKind, Kind::PoseKind,
                     Kind::CleanUpKind})
        edit(kind);
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty()) << OxQuestions::askedQuestions().join('\n').toStdString();

    // A right-click on column 0 of an inline row begins no edit; on column 1 it does.
    m_list.show();
    m_list.expandAll();
    // Column 0 has to be tried first: the editor opened through column 1 stays open, and a later
    // search would find it.
    edit(Kind::NameKind, 0);
    EXPECT_FALSE(m_list.findChild<QLineEdit*>());
    edit(Kind::NameKind, 1);
    EXPECT_TRUE(m_list.findChild<QLineEdit*>());

    // "Node:" from the scene's visible nodes; dismissed keeps the node.
    OxQuestions::queueChoice(0);
    // Turns the control switch back to yes, since the node and property rows open no menu while it
    // is off.
    edit(Kind::ControlKind);
    ASSERT_TRUE(m_options.getCreateControl());
    OxQuestions::queueCancel();
    edit(Kind::ControlNodeKind);
    EXPECT_EQ(m_options.getControlNode(), m_figure);
    oxScene->addNode(new OxSkeleton(QStringLiteral("second")));
    OxQuestions::queueChoice(2); // after the figure and its bone

    edit(Kind::ControlNodeKind);
    ASSERT_TRUE(m_options.getControlNode());
    EXPECT_EQ(m_options.getControlNode()->getName(), QStringLiteral("second"));
    // Compared with getLabel() and not with a fixed text, because this node was given a name but
    // no label here.
    EXPECT_EQ(row(Kind::ControlNodeKind)->text(1), m_options.getControlNode()->getLabel());

    // "Property:" offers the control node's properties with the morph name as default.
    m_options.setControlNode(m_figure);
    auto* control = new OxFloatProperty(QStringLiteral("SmileControl"));
    control->setLabel(QStringLiteral("Smile control"));
    // A result of 0 counts as success, and without the property the menu entries below would not
    // be the expected ones.
    ASSERT_EQ(m_figure->addProperty(control), 0);
    OxQuestions::reset();
    OxQuestions::queueCancel();
    edit(Kind::ControlPropertyKind);
    // With no property chosen the pointer is null and the row shows the morph name instead.
    EXPECT_EQ(m_options.getControlProperty(), nullptr);
    EXPECT_EQ(row(Kind::ControlPropertyKind)->text(1), QStringLiteral("smile"));
    // Set on the options directly: the row shows the property's label, and the next choice now has
    // something to clear.
    m_options.setControlProperty(control);
    EXPECT_EQ(row(Kind::ControlPropertyKind)->text(1), QStringLiteral("Smile control"));
    OxQuestions::queueChoice(1);
    edit(Kind::ControlPropertyKind);
    EXPECT_EQ(m_options.getControlProperty(), nullptr) << "the default-name entry: creation makes the control";
    // The dismissed menu was recorded too, so the newest question is the one to look at.
    EXPECT_TRUE(OxQuestions::askedQuestions().last().contains(QStringLiteral("smile")))
        << OxQuestions::askedQuestions().last().toStdString();
    EXPECT_EQ(row(Kind::ControlPropertyKind)->text(1), QStringLiteral("smile"));
}

TEST_F(OptionRowsTest, thePoseRowTakesNoneAChosenScriptOrTheFirstDroppedOne)
{
    QTemporaryDir folder;
    // No file is created in the folder: the row is tested with paths alone.
    const QString wave = folder.filePath(QStringLiteral("wave.kya"));
    const QString bow = folder.filePath(QStringLiteral("bow.kyb"));
    auto* pose = dynamic_cast<OxMorphPoseItem*>(row(Kind::PoseKind));
    ASSERT_TRUE(pose);

    // Drops count only while the row takes them.
    std::unique_ptr<QMimeData> scripts(dropOf({wave, bow}));
    pose->dropped(scripts.get());
    EXPECT_EQ(pose->text(1), QStringLiteral("None"));

    boolRow(Kind::ReverseKind)->setOn(true);
    OxAppSettings settings{QString()};
    // A folder other than the temporary one, so that the update after the file is chosen can be
    // seen. It is read back through a new settings object, which shows that the value was stored
    // outside this one.
    settings.setStringValue(QStringLiteral("LastDirectory"), QStringLiteral("/start/here"));
    // This edit asks twice: menu entry 1 leads to the file chooser, which then takes the queued
    // path. Both replies must be waiting before editValue() is called.
    OxQuestions::queueChoice(1);
    OxQuestions::queueFile(wave);
    pose->editValue(QPoint(), 1);
    EXPECT_EQ(pose->valueText(), wave);
    EXPECT_EQ(OxAppSettings(QString()).getStringValue(QStringLiteral("LastDirectory")), folder.path());
    EXPECT_TRUE(OxQuestions::askedQuestions().contains(QStringLiteral("Choose a Pose file")))
        << OxQuestions::askedQuestions().join('\n').toStdString();

    OxQuestions::queueChoice(0);
    pose->editValue(QPoint(), 1);
    EXPECT_EQ(pose->valueText(), QStringLiteral("None"));
    // A script is set first to show that a cancelled chooser resets the row to "None" and does not
    // keep the old file. Dismissing the menu itself, further down, does keep it. The remembered
    // folder is unchanged by the cancel.
    pose->setPoseFile(wave);
    OxQuestions::queueChoice(1);
    OxQuestions::queueCancel();
    pose->editValue(QPoint(), 1);
    EXPECT_EQ(pose->valueText(), QStringLiteral("None")) << "a cancelled chooser";
    EXPECT_EQ(OxAppSettings(QString()).getStringValue(QStringLiteral("LastDirectory")), folder.path());
    OxQuestions::queueCancel();
    pose->setPoseFile(bow);
    pose->editValue(QPoint(), 1);
    EXPECT_EQ(pose->valueText(), bow) << "a dismissed menu";

    // The same data was ignored at the start of the test. Now the row is enabled and holds the
    // other script, so taking the first path is a visible change.
    pose->dropped(scripts.get());
    EXPECT_EQ(pose->valueText(), wave) << "only the first dropped file counts";

    OxQuestions::reset();
    const QString image = folder.filePath(QStringLiteral("face.png"));
    // The second file would be acceptable, but the row does not move on to it: the image is
    // reported, the script after it is left out, and the old value stays.
    std::unique_ptr<QMimeData> images(dropOf({image, bow}));
    OxQuestions::queueButton(QMessageBox::Ok);
    pose->dropped(images.get());
    EXPECT_EQ(pose->valueText(), wave);
    // Must hold before first() is read, and relies on the reset() above having cleared the earlier
    // questions.
    ASSERT_EQ(OxQuestions::askedQuestions().size(), 1);
    EXPECT_EQ(OxQuestions::askedQuestions().first(),
              QStringLiteral("Error loading files: Some Files dropped in the Quillen could not be imported as Pose "
                             "files:\n\t%1")
                  .arg(image));

    std::unique_ptr<QMimeData> remote(new QMimeData);
    // The name ends like a pose script, but a web URL gives no local path, so the row keeps the
    // script it has.
    remote->setUrls({QUrl(QStringLiteral("https://example.org/wave.kya"))});
    pose->dropped(remote.get());
    EXPECT_EQ(pose->valueText(), wave) << "no local file, nothing happens";
}
