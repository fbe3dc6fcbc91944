// The "Morphs" tab of the FBX options: the methods chosen on its tree
// become the bake and export lists of the export options.
#include "colladamorphscene.h"
#include "luexportaliasfbx.h"
#include "luexportoptions.h"
#include "luoptionsdlg.h"
#include "modaldialoganswer.h"
#include "oxfbxfakeitemdelegate.h"
#include "oxfbxmorphitemdelegate.h"
#include "oxfileiodlg.h"
#include "oxmainwindowtest.h"
#include "oxmorph.h"
#include "oxmorphtreepage.h"
#include "oxquestions.h"
#include "oxscene.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The row reached from a top-level row through child labels.
QTreeWidgetItem* rowAt(const QTreeWidget* tree, const QStringList& labels)
{
    QTreeWidgetItem* row = tree->invisibleRootItem();
    for (const QString& label : labels) {
        QTreeWidgetItem* parent = row;
        row = nullptr;
        for (int i = 0; i < parent->childCount() && !row; ++i)
            if (parent->child(i)->text(0) == label)
                row = parent->child(i);
        if (!row)
            return nullptr;
    }
    return row;
}

// Chooses `method` in the editor of the row's method column, as a click does.
void chooseInEditor(QTreeWidget* tree, QTreeWidgetItem* row, const QString& method)
{
    tree->setCurrentItem(row, OxMorphTreePage::MethodColumn);
    tree->edit(tree->currentIndex());
    auto* editor = qobject_cast<QComboBox*>(tree->indexWidget(tree->currentIndex()));
    ASSERT_NE(editor, nullptr);
    const int entry = editor->findText(method);
    editor->setCurrentIndex(entry);
    emit editor->activated(entry);
}

// The dialog over two figures with morphs; its members are open to the
// cases' steps.
class FbxMorphsPage : public ::testing::Test {
public:
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
        scene = std::make_unique<ColladaMorphScene>();
        dialog = std::make_unique<LuOptionsDlg>();
        dialog->setExportOptions(&options);
        dialog->resize(640, 480);
        dialog->getTabs()->setCurrentWidget(dialog->getMorphsPage());
        dialog->show();
    }
    void TearDown() override
    {
        dialog.reset();
        oxScene->clear();
    }
    QTreeWidget* shown() const { return dialog->getMorphsPage()->currentTree(); }
    QTreeWidgetItem* row(const QStringList& labels) const { return rowAt(shown(), labels); }

    LuExportOptions options;
    std::unique_ptr<ColladaMorphScene> scene;
    std::unique_ptr<LuOptionsDlg> dialog;
};

} // namespace

// The page shows the tree by morph with the FBX delegates; the combine box
// is made but hidden, and the tree by bone is never shown.
TEST_F(FbxMorphsPage, thePageShowsTheTreeByMorph)
{
    OxMorphTreePage* page = dialog->getMorphsPage();
    EXPECT_EQ(page->treePages()->currentIndex(), 1);
    EXPECT_EQ(page->treePages()->widget(0)->objectName(), QStringLiteral("FbxExporterMorphTreeWgt"));
    EXPECT_EQ(shown()->objectName(), QStringLiteral("OXACOLLADAMorphTreeWidget"));
    EXPECT_FALSE(page->combineCheckBox()->isVisibleTo(dialog.get()));
    EXPECT_EQ(page->combineCheckBox()->objectName(), QStringLiteral("OXACOLLADACombineMorphsCheckBox"));
    EXPECT_NE(page->findChild<QPushButton*>(QStringLiteral("OXACOLLADAAdvMorphOptionsBtn")), nullptr);
    page->combineCheckBox()->setChecked(true);
    page->combineCheckBox()->setChecked(false);
    EXPECT_EQ(page->treePages()->currentIndex(), 1);
    EXPECT_TRUE(qobject_cast<OxFBXMorphItemDelegate*>(shown()->itemDelegateForColumn(1)));
    EXPECT_TRUE(qobject_cast<OxFBXFakeItemDelegate*>(shown()->itemDelegateForColumn(0)));
    // The bone tree registered its modifiers first.
    EXPECT_EQ(dialog->modifierIndex(scene->annHipSmile), 0);
    EXPECT_EQ(dialog->modifierIndex(scene->bobHipSmile), 4);
}

// What each way of setting the rows hands to the options; a modifier that
// is no morph (Ann's "Bend") never reaches a list.
TEST_F(FbxMorphsPage, theCheckedRowsFillTheListsOfTheirMethods)
{
    const ColladaMorphScene& s = *scene;
    const struct {
        const char* change;
        std::function<void(FbxMorphsPage&)> apply;
        QList<OxMorph*> bake, morphs;
    } cases[] = {
        {"untouched", [](FbxMorphsPage&) {}, {s.annHipSmile, s.annChestSmile, s.annChestFrown, s.bobHipSmile}, {}},
        {"a group set to Export in its editor",
         [](FbxMorphsPage& t) {
             chooseInEditor(t.shown(), t.row({"Ann", "Smile"}), QStringLiteral("Export"));
         },
         {s.annChestFrown, s.bobHipSmile},
         {s.annHipSmile, s.annChestSmile}},
        {"an unchecked figure", [](FbxMorphsPage& t) { t.row({"Ann"})->setCheckState(0, Qt::Unchecked); }, {s.bobHipSmile}, {}},
        {"a row set to Ignore",
         [](FbxMorphsPage& t) {
             chooseInEditor(t.shown(), t.row({"Ann", "Frown", "chest"}), QStringLiteral("Ignore"));
         },
         {s.annHipSmile, s.annChestSmile, s.bobHipSmile},
         {}},
        {"an unchecked row left at Bake",
         [](FbxMorphsPage& t) {
             t.row({"Bob", "Smile", "hip"})->setCheckState(0, Qt::Unchecked);
         },
         {s.annHipSmile, s.annChestSmile, s.annChestFrown},
         {}},
        {"every row set to Export",
         [](FbxMorphsPage& t) { t.dialog->morphAllChecked(); },
         {},
         {s.annHipSmile, s.annChestSmile, s.annChestFrown, s.bobHipSmile}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        dialog->checkAllItems();
        dialog->bakeAllChecked();
        options.setBakeMorphs({s.annHipSmile});
        options.setExportMorphs({s.annHipSmile});
        c.apply(*this);
        dialog->applyChanges();
        EXPECT_EQ(options.bakeMorphs(), c.bake);
        EXPECT_EQ(options.exportMorphs(), c.morphs);
    }
}

// A scene without figures gives two empty trees and empties both lists.
TEST(FbxMorphsPageAlone, noFiguresGiveEmptyLists)
{
    oxScene->clear();
    LuExportOptions options;
    OxMorph stale;
    options.setBakeMorphs({&stale});
    options.setExportMorphs({&stale});
    LuOptionsDlg dialog;
    dialog.setExportOptions(&options);
    EXPECT_EQ(dialog.getMorphsPage()->currentTree()->topLevelItemCount(), 0);
    dialog.applyChanges();
    EXPECT_TRUE(options.bakeMorphs().isEmpty());
    EXPECT_TRUE(options.exportMorphs().isEmpty());
}

namespace {

class FbxMorphsExport : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        oxScene->clear();
        OxQuestions::reset();
        scene = std::make_unique<ColladaMorphScene>();
        exporter.getExportOptions()->resetDefaults();
    }
    void TearDown() override
    {
        oxScene->clear();
        MainWindowTest::TearDown();
    }
    std::unique_ptr<ColladaMorphScene> scene;
    LuExportAliasFbx exporter;
    QTemporaryDir folder;
};

} // namespace

// A write whose dialog is answered on the Morphs tab, one morph on
// "Export", one on "Bake" and the rest ignored, hands those two to the
// figure conversion; a cancelled dialog leaves the lists as they were.
TEST_F(FbxMorphsExport, theRowsSetInTheDialogReachTheExport)
{
    const auto answer = [](QWidget* dialog) {
        auto* frame = dialog->findChild<LuOptionsDlg*>();
        frame->getTabs()->setCurrentWidget(frame->getMorphsPage());
        QTreeWidget* tree = frame->getMorphsPage()->currentTree();
        frame->ignoreAllChecked();
        chooseInEditor(tree, rowAt(tree, {"Ann", "Frown"}), QStringLiteral("Export"));
        chooseInEditor(tree, rowAt(tree, {"Bob", "Smile", "hip"}), QStringLiteral("Bake"));
        tree->expandAll();
        oxtest::saveArtefact(frame->grab().toImage(), QStringLiteral("fbxoptions-morphs-chosen.png"));
        static_cast<OxFileIODlg*>(dialog)->getAcceptButton()->click();
    };
    const auto isOptions = [](QWidget* dialog) { return dialog->findChild<LuOptionsDlg*>() != nullptr; };
    unsigned result = 1;
    const QString path = folder.filePath(QStringLiteral("morphs.fbx"));
    ASSERT_TRUE(oxtest::answerModalDialog(isOptions, answer, [&] { result = exporter.write(path, nullptr); }));
    EXPECT_EQ(result, 0u);
    LuExportOptions* options = exporter.getExportOptions();
    EXPECT_EQ(options->exportMorphs(), QList<OxMorph*>{scene->annChestFrown});
    EXPECT_EQ(options->bakeMorphs(), QList<OxMorph*>{scene->bobHipSmile});

    ASSERT_TRUE(oxtest::answerModalDialog(
        isOptions, [](QWidget* dialog) { static_cast<OxFileIODlg*>(dialog)->reject(); },
        [&] { result = exporter.write(folder.filePath(QStringLiteral("cancelled.fbx")), nullptr); }));
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(options->exportMorphs(), QList<OxMorph*>{scene->annChestFrown});
    EXPECT_EQ(options->bakeMorphs(), QList<OxMorph*>{scene->bobHipSmile});
}
