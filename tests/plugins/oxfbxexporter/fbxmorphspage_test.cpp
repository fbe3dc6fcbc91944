// The "Morphs" tab of the FBX options: the methods chosen on its tree
// become the bake and export lists of the export options.
#include "colladamorphscene.h"
#include "fbxexportfixture.h"
#include "luexportaliasfbx.h"
#include "luexportoptions.h"
#include "luoptionsdlg.h"
#include "modaldialoganswer.h"
#include "oxfbxfakeitemdelegate.h"
#include "oxfbxmorphitemdelegate.h"
#include "oxfileiodlg.h"
#include "oxmorph.h"
#include "oxmorphtreeclicks.h"
#include "oxmorphtreepage.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtesthelpers.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Chooses `method` in the editor of the row's method column, as a click does.
void chooseInEditor(QTreeWidget* tree, QTreeWidgetItem* row, const QString& method)
{
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(oxtest::chooseMorphMethod(tree, row, method)) << method.toStdString();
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
    QTreeWidgetItem* row(const QStringList& labels) const { return oxtest::morphTreeRow(shown(), labels); }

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

// Scripts call the page's bulk operations on the dialog, as its own slots.
TEST_F(FbxMorphsPage, theDialogPublishesThePageOperationsAsItsOwnSlots)
{
    const QMetaObject* meta = dialog->metaObject();
    for (const char* slot :
         {"updateItemChildCheckState(QTreeWidgetItem*,int)", "showAdvancedOptions()", "setCheckedMethod(QString)",
          "bakeAllChecked()", "morphAllChecked()", "ignoreAllChecked()", "setSelectedMethod(QString)", "bakeAllSelected()",
          "morphAllSelected()", "ignoreAllSelected()", "checkAllSelected()", "uncheckAllSelected()", "selectAllChecked()",
          "selectAllUnchecked()", "checkAllItems()", "uncheckAllItems()", "updateChildrenExportMethod(QModelIndex)"})
        EXPECT_GE(meta->indexOfSlot(slot), meta->methodOffset()) << slot;
    ASSERT_TRUE(QMetaObject::invokeMethod(dialog.get(), "morphAllChecked"));
    dialog->applyChanges();
    EXPECT_EQ(options.exportMorphs().size(), 4);
    EXPECT_TRUE(options.bakeMorphs().isEmpty());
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

class FbxMorphsExport : public FbxWindowExportTest {
protected:
    void SetUp() override
    {
        FbxWindowExportTest::SetUp();
        scene = std::make_unique<ColladaMorphScene>();
    }
    std::unique_ptr<ColladaMorphScene> scene;
};

} // namespace

// A write whose dialog is answered on the Morphs tab, one morph on
// "Export", one on "Bake" and the rest ignored, hands those two to the
// figure conversion; a cancelled dialog leaves the lists as they were.
TEST_F(FbxMorphsExport, theRowsSetInTheDialogReachTheExport)
{
    const QString path = folder.filePath(QStringLiteral("morphs.fbx"));
    ASSERT_TRUE(writeChoosing(path, [](LuOptionsDlg* frame) {
        frame->getTabs()->setCurrentWidget(frame->getMorphsPage());
        QTreeWidget* tree = frame->getMorphsPage()->currentTree();
        frame->ignoreAllChecked();
        chooseInEditor(tree, oxtest::morphTreeRow(tree, {"Ann", "Frown"}), QStringLiteral("Export"));
        chooseInEditor(tree, oxtest::morphTreeRow(tree, {"Bob", "Smile", "hip"}), QStringLiteral("Bake"));
        tree->expandAll();
        oxtest::saveArtefact(frame->grab().toImage(), QStringLiteral("fbxoptions-morphs-chosen.png"));
    }));
    LuExportOptions* options = exporter.getExportOptions();
    EXPECT_EQ(options->exportMorphs(), QList<OxMorph*>{scene->annChestFrown});
    EXPECT_EQ(options->bakeMorphs(), QList<OxMorph*>{scene->bobHipSmile});

    unsigned result = 0;
    ASSERT_TRUE(
        oxtest::answerModalDialog([](QWidget* dialog) { return dialog->findChild<LuOptionsDlg*>() != nullptr; },
                                  [](QWidget* dialog) { static_cast<OxFileIODlg*>(dialog)->reject(); },
                                  [&] { result = exporter.write(folder.filePath(QStringLiteral("cancelled.fbx")), nullptr); }));
    EXPECT_EQ(result, unsigned(OxExporter::WriteCancelled));
    EXPECT_EQ(options->exportMorphs(), QList<OxMorph*>{scene->annChestFrown});
    EXPECT_EQ(options->bakeMorphs(), QList<OxMorph*>{scene->bobHipSmile});
}
