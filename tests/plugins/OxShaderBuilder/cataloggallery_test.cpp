// The gallery and the category outline of the catalog on a library written
// by each test: the shader and category commands, the drop of a shader on a
// category, the icons and a screenshot of the Catalog page.
#include "catalogtestlibrary.h"
#include "oxmainwindowtest.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxshaderbuilderpane.h"
#include "oxshaderdesignerui.h"
#include "oxtesthelpers.h"
#include "redpng.h"
#include "tmygridview.h"
#include "tmygridviewitem.h"
#include "toutlineitem.h"
#include "trootblock.h"
#include "tshadereditoroutline.h"
#include "tshaderview.h"
#include "tvandrelnotebook.h"
#include "vdmaterialdef.h"
#include "vdvolumedef.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

using namespace catalogtest;

namespace {

// Lists the captions in row order, the reset item included, so one comparison checks both the
// content and the order of the gallery.
QStringList captions(TMyGridView* view)
{
    QStringList texts;
    for (int row = 0; row < view->count(); ++row)
        texts << view->shaderItem(row)->caption();
    return texts;
}

// Searches the top categories in order and returns the first match, so a caption used in a test
// should occur once in the library. Returns null when there is none, which the deletion tests rely
// on.
VDShaderDef* findIn(TVandrelNotebook* notebook, const QString& caption)
{
    for (VDShaderDef* top : notebook->topCategories())
        if (VDShaderDef* found = findCaption(top, caption))
            return found;
    return nullptr;
}

class CatalogGallery : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        OxQuestions::reset();
        oxScene->clear();
        // The library has to be on disk before the notebook is built, because the notebook reads
        // its tree at that point.
        writeTestLibrary();
        book = std::make_unique<TVandrelNotebook>(nullptr);
        book->resize(700, 420);
        book->show();
        settle();
    }
    void TearDown() override
    {
        // The notebook goes first, while the library it was read from and the main window still
        // exist.
        book.reset();
        clearLibrary();
        MainWindowTest::TearDown();
    }
    VDShaderDef* find(const QString& caption) const { return findIn(book.get(), caption); }
    // Looks the row up afresh on each call, so it stays right after fillCategories(). The caption
    // must exist, as a null result of find() would be dereferenced.
    TOutlineItem* row(const QString& caption) const { return static_cast<TOutlineItem*>(find(caption)->outlineItem); }
    TMyGridView* view() const { return book->gallery()->iconView(); }
    // Shows the category and makes the shader its current item.
    void pick(const QString& category, const QString& shader)
    {
        // The category comes first because the gallery shows only the shaders of the current
        // category. The shader's item is then looked up in that filled view.
        book->outline()->setCurrentItem(row(category));
        view()->setCurrentShaderItem(static_cast<TMyGridViewItem*>(find(shader)->galleryItem));
    }
    // A point on the category's row, in outline coordinates as a drop gives it.
    QPoint dropPoint(const QString& category) const
    {
        TShaderEditorOutline* outline = book->outline();
        // visualItemRect() counts from the viewport, which begins below the header, while a drop
        // position counts from the top of the outline. With a header 20 pixels high, a row centred
        // at y = 30 is dropped on at y = 50.
        return outline->visualItemRect(row(category)).center() + QPoint(0, outline->header()->height());
    }

    // A member, so it is in place before SetUp() builds the notebook and records from the first
    // call on.
    RecordingCalls shell;
    std::unique_ptr<TVandrelNotebook> book;
};

TEST_F(CatalogGallery, aTopCategoryListsTheResetItemFirstAndNeverItsSubCategories)
{
    book->outline()->setCurrentItem(row(QStringLiteral("Surface")));
    // Metals lies below Surface as well, but it is a category and so must not appear among the
    // tiles.
    EXPECT_EQ(captions(view()), (QStringList{"Reset Shader", "Plastic"}));
    EXPECT_EQ(view()->shaderItem(0)->definition(), book->resetEntry());
    EXPECT_EQ(book->resetEntry()->categoryType, VDShaderDef::Surface);
    EXPECT_EQ(view()->shaderItem(0)->rtti(), 0x88884321);
    book->outline()->setCurrentItem(row(QStringLiteral("Metals")));
    // A sub category has no reset item, so its first tile is a shader.
    EXPECT_EQ(captions(view()), QStringList{"Chrome"});
    EXPECT_EQ(book->shownCategory(), find(QStringLiteral("Metals")));
}

TEST_F(CatalogGallery, selectingAShaderPutsItsDesignerTabOnTheBar)
{
    pick(QStringLiteral("Metals"), QStringLiteral("Chrome"));
    // pick() only sets the current item. The click that brings up the designer tab is emitted by
    // hand.
    emit view()->gridItemClicked(view()->currentShaderItem());
    ASSERT_EQ(book->count(), 2);
    EXPECT_EQ(book->tabText(1), QStringLiteral("Designer (Chrome)"));
    book->setCurrentWidget(book->designerPage());
    // The tab disappears even though its page is the one being shown at this moment.
    book->outline()->setCurrentItem(row(QStringLiteral("Surface"))); // another category: the tab goes
    EXPECT_EQ(book->count(), 1);
}

TEST_F(CatalogGallery, thePanesDesignerTabLoadsTheSelectedShader)
{
    // The pane has a notebook of its own, read from the same library. Every lookup below must go
    // through that notebook, since the definitions and items of the fixture's book belong to
    // another tree.
    OxShaderBuilderPane pane;
    TVandrelNotebook* notebook = pane.getNotebook();
    notebook->outline()->setCurrentItem(static_cast<TOutlineItem*>(findIn(notebook, QStringLiteral("Metals"))->outlineItem));
    TMyGridView* icons = notebook->gallery()->iconView();
    VDShaderDef* chrome = findIn(notebook, QStringLiteral("Chrome"));
    icons->setCurrentShaderItem(static_cast<TMyGridViewItem*>(chrome->galleryItem));
    emit icons->gridItemClicked(icons->currentShaderItem());
    // indexOf() gives -1 while the page is not on the bar, so this stops the test before it
    // switches to a missing tab.
    ASSERT_GE(notebook->indexOf(notebook->designerPage()), 0);
    notebook->setCurrentWidget(notebook->designerPage());
    ASSERT_NE(notebook->designerUI(), nullptr);
    // Compares the pointer and not the name: the designer must edit the very definition held in
    // the pane's tree.
    EXPECT_EQ(notebook->designerUI()->getShaderEditor()->getShaderDef(), chrome);
    EXPECT_EQ(notebook->tabText(notebook->indexOf(notebook->designerPage())), QStringLiteral("Designer (Chrome)"));
}

// The entries of the context menu opened at `point` of `view` ("-" for a
// separator, " (off)" after a disabled one); empty when no menu opens.
QStringList contextMenuAt(QAbstractScrollArea* view, const QPoint& point)
{
    QStringList texts;
    // Scheduled before the event is sent, because a menu that runs its own event loop would hold
    // sendEvent() until it is closed. The timer reads the entries from inside that loop and then
    // closes the menu.
    QTimer::singleShot(50, [&texts] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-")
                                            : action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, view->viewport()->mapToGlobal(point));
    QApplication::sendEvent(view->viewport(), &event);
    // When no menu opens, the timer fires during this wait. It also has to outlast the 50 ms,
    // since the lambda writes to the local list by reference.
    QTest::qWait(100);
    return texts;
}

TEST_F(CatalogGallery, theContextMenuOffersTheApplyEntriesOfTheShadersType)
{
    // The tail shared by the menus of all the shader types tested here. Only the apply entries in
    // front of it differ.
    const QStringList commands{"-", "Compile Network", "-", "Edit Shader...",   "-", "Rename Shader...", "Duplicate Shader...",
                               "-", "Delete Shader",   "-", "Export to XML...", "-", "Refresh"};
    book->outline()->setCurrentItem(row(QStringLiteral("Surface")));
    auto menuOf = [this](VDShaderDef* definition) {
        return contextMenuAt(view(), view()->visualItemRect(static_cast<TMyGridViewItem*>(definition->galleryItem)).center());
    };
    EXPECT_TRUE(menuOf(book->resetEntry()).isEmpty());
    // A point 5 pixels from the lower right corner is clear of the tiles and gives the menu of the
    // empty area.
    EXPECT_EQ(contextMenuAt(view(), QPoint(view()->viewport()->width() - 5, view()->viewport()->height() - 5)),
              (QStringList{"New Shader...", "-", "Refresh"}));
    // With no surface selected the entry stays in the menu but is disabled. Adding a selected
    // surface below enables it without any refresh of the gallery.
    EXPECT_EQ(menuOf(find(QStringLiteral("Plastic"))), QStringList{"Apply to Selected Surface(s) (off)"} + commands);
    addSurface(QStringLiteral("skin"), true);
    EXPECT_EQ(menuOf(find(QStringLiteral("Plastic"))), QStringList{"Apply to Selected Surface(s)"} + commands);

    book->outline()->setCurrentItem(row(QStringLiteral("Lamps")));
    EXPECT_EQ(menuOf(find(QStringLiteral("Bulb"))),
              (QStringList{"Create New Light...", "Replace Selected Light(s)... (off)"} + commands));
    // With light type 4 the same shader is applied to surfaces and no longer creates or replaces
    // lights. The entry is enabled because the surface added above is still selected.
    find(QStringLiteral("Bulb"))->lightType = 4;
    EXPECT_EQ(menuOf(find(QStringLiteral("Bulb"))), QStringList{"Apply Area Light to Selected Surface(s)"} + commands);

    // This definition lives on the stack and is not part of the catalog tree, so it is put into
    // the view by hand.
    VDVolumeDef fog(QStringLiteral("Fog"), QStringLiteral("Fog"), QString());
    view()->addShaderItem(&fog);
    view()->refresh();
    EXPECT_EQ(menuOf(&fog), (QStringList{"Create New Camera...", "-", "Apply to Selected Camera(s)... (off)",
                                         "Apply to Current Camera...", "Apply to Selected Surface(s)..."} +
                             commands));
    // Must go before fog leaves scope, or the view would keep an item pointing at a dead
    // definition.
    delete static_cast<TMyGridViewItem*>(fog.galleryItem);
}

TEST_F(CatalogGallery, aDoubleClickOnTheResetItemResetsAndACompileFailureIsShown)
{
    book->outline()->setCurrentItem(row(QStringLiteral("Light")));
    // Row 0 of a top category is the reset item. The double click reaches the shell as a reset of
    // lights, because Light is the category shown.
    emit view()->gridItemDoubleClicked(view()->shaderItem(0));
    EXPECT_EQ(shell.take(), QStringList{"reset light"});

    pick(QStringLiteral("Lamps"), QStringLiteral("Bulb"));
    shell.compilesSucceed = false;
    book->gallery()->compileClicked();
    // The text is compared exactly, including the two spaces after the colon. The message for a
    // failed compile during an apply has one.
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList{"Shader Compile Error: Error compiling shader:  no compiler"});
}

TEST_F(CatalogGallery, theToolTipIsTheMainRootsAnnotation)
{
    pick(QStringLiteral("Metals"), QStringLiteral("Chrome"));
    TRootBlock* root = find(QStringLiteral("Chrome"))->findRootBlock(0);
    ASSERT_NE(root, nullptr);
    // Changed in memory only, after the gallery was filled, so the tip has to be read from the
    // root block when it is asked for.
    root->annotation = QStringLiteral("A polished metal.");
    const QPoint point = view()->visualItemRect(view()->shaderItem(0)).center();
    QHelpEvent help(QEvent::ToolTip, point, view()->viewport()->mapToGlobal(point));
    QApplication::sendEvent(view()->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("A polished metal."));
    // A point beside the tiles: asking for a tip there has to take down the one still showing.
    QHelpEvent away(QEvent::ToolTip, QPoint(view()->viewport()->width() - 3, view()->viewport()->height() - 3),
                    view()->viewport()->mapToGlobal(QPoint(view()->viewport()->width() - 3, view()->viewport()->height() - 3)));
    QApplication::sendEvent(view()->viewport(), &away);
    QTest::qWait(600); // the tip goes after its fade-out delay
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(CatalogGallery, aNewNameMustBeginWithALetterOrAnUnderscore)
{
    pick(QStringLiteral("Metals"), QStringLiteral("Chrome"));
    {
        // Three dialogs follow each other: the name dialog with a leading digit, the error box,
        // and the name dialog again with a valid name. The script must stay in scope while
        // renameShader() runs them.
        ModalScript script({typeAndAccept(QStringLiteral("2Chrome")), acceptModal, typeAndAccept(QStringLiteral("_Chrome"))});
        view()->renameShader();
    }
    EXPECT_TRUE(OxQuestions::askedQuestions().contains(
        QStringLiteral("Shader Name Error: The shader name \"2Chrome\" is invalid! Please use a different name")));
    EXPECT_EQ(captions(view()), QStringList{"_Chrome"});
    // The rename carries through to the disk: the file has the new name and nothing is left under
    // the old one.
    EXPECT_TRUE(QFile::exists(sourcePath(QStringLiteral("Surface/Metals/_Chrome.oxs"))));
    EXPECT_FALSE(QFile::exists(sourcePath(QStringLiteral("Surface/Metals/Chrome.oxs"))));
}

TEST_F(CatalogGallery, aSecondDuplicateUnderTheDefaultNameIsAskedAgain)
{
    pick(QStringLiteral("Metals"), QStringLiteral("Chrome"));
    // Accepts the dialog without typing, so the suggested name is used as it stands.
    OxQuestions::queueDialogResult(QDialog::Accepted); // "Chrome Copy"
    view()->duplicateShader();
    EXPECT_TRUE(QFile::exists(sourcePath(QStringLiteral("Surface/Metals/Chrome Copy.oxs"))));
    // Makes the original current again, whichever item the first duplicate left selected, so that
    // the second one suggests the same name.
    view()->setCurrentShaderItem(static_cast<TMyGridViewItem*>(find(QStringLiteral("Chrome"))->galleryItem));
    // The answers are used in this order: accept the suggested name, confirm the error that it is
    // taken, then cancel when the name is asked for again.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    OxQuestions::queueButton(QMessageBox::Ok);
    OxQuestions::queueCancel();
    view()->duplicateShader();
    EXPECT_EQ(OxQuestions::askedQuestions().filter(QStringLiteral("Shader Creation Error")),
              QStringList{"Shader Creation Error: The shader named \"Chrome Copy\" already exists! Please choose another name."});
    EXPECT_EQ(captions(view()), (QStringList{"Chrome", "Chrome Copy"}));
    // An answer left over would mean that one of the three dialogs never came up.
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
}

TEST_F(CatalogGallery, escapeInTheDeleteQuestionKeepsTheShaderAndYesDeletesIt)
{
    pick(QStringLiteral("Metals"), QStringLiteral("Chrome"));
    // The cancelled question must change neither the gallery nor the disk. The same command is
    // then repeated with the first choice, which is Yes.
    OxQuestions::queueCancel();
    view()->deleteShader();
    EXPECT_EQ(captions(view()), QStringList{"Chrome"});
    EXPECT_TRUE(QFile::exists(sourcePath(QStringLiteral("Surface/Metals/Chrome.oxs"))));
    OxQuestions::queueChoice(0);
    view()->deleteShader();
    EXPECT_TRUE(captions(view()).isEmpty());
    // The definition has to leave the tree too, not just its tile and its file.
    EXPECT_EQ(find(QStringLiteral("Chrome")), nullptr);
    EXPECT_FALSE(QFile::exists(sourcePath(QStringLiteral("Surface/Metals/Chrome.oxs"))));
}

TEST_F(CatalogGallery, theDesignerTabFollowsARenameAndGoesWithTheDeletedShader)
{
    pick(QStringLiteral("Metals"), QStringLiteral("Chrome"));
    emit view()->gridItemClicked(view()->currentShaderItem());
    ASSERT_EQ(book->tabText(1), QStringLiteral("Designer (Chrome)"));
    {
        ModalScript script({typeAndAccept(QStringLiteral("Steel"))});
        view()->renameShader();
    }
    // Checked before the text, because a rename that dropped the tab would leave no tab 1 to read.
    ASSERT_EQ(book->count(), 2);
    EXPECT_EQ(book->tabText(1), QStringLiteral("Designer (Steel)"));
    OxQuestions::queueChoice(0);
    view()->deleteShader();
    EXPECT_EQ(book->count(), 1) << "no shader is selected once the selected one is deleted";
}

TEST_F(CatalogGallery, thumbnailsAreShownNinetyOnePixelsHighUnlessNinetyOneWide)
{
    struct Row {
        QSize stored;
        QSize shown;
    };
    // A thumbnail 91 pixels wide is left alone, so 91 x 40 stays as it is. Others are scaled to a
    // height of 91 with their proportions kept: 120 x 120 becomes 91 x 91, and 60 x 30 grows by 91
    // / 30 to 182 x 91.
    for (const Row& row : {Row{{120, 120}, {91, 91}}, Row{{91, 40}, {91, 40}}, Row{{60, 30}, {182, 91}}}) {
        VDMaterialDef definition(QStringLiteral("Thumb"), QStringLiteral("Thumb"), QString());
        definition.thumbnail = oxtest::redPng(row.stored.width(), row.stored.height());
        TMyGridViewItem* item = view()->addShaderItem(&definition);
        EXPECT_EQ(item->pixmap().size(), row.shown) << row.stored.width() << "x" << row.stored.height();
        // The definition ends with this round of the loop, so its item is deleted first and no
        // current item is carried into the next round.
        delete item;
        view()->setCurrentShaderItem(nullptr);
    }
    VDMaterialDef broken(QStringLiteral("Broken"), QStringLiteral("Broken"), QString());
    // Bytes that cannot be read as a picture must give an item with a null pixmap, not a failure.
    broken.thumbnail = "not a png";
    TMyGridViewItem* item = view()->addShaderItem(&broken);
    EXPECT_TRUE(item->pixmap().isNull());
    delete item;
}

TEST_F(CatalogGallery, aDropMovesTheShaderFileAndWithControlCopiesIt)
{
    ASSERT_TRUE(QDir().mkpath(sourcePath(QStringLiteral("Surface/Glass"))));
    // The new folder becomes a category only when the tree is read again. Definitions are looked
    // up after this call, since the refill may replace them.
    book->fillCategories();
    pick(QStringLiteral("Metals"), QStringLiteral("Chrome"));
    VDShaderDef* chrome = find(QStringLiteral("Chrome"));
    // Names the dragged shader directly, as no real drag is started here.
    view()->setDraggedDefinition(chrome);
    TShaderEditorOutline* outline = book->outline();
    // visualItemRect() gives no usable rectangle for a row under a collapsed parent, so
    // dropPoint() needs every row visible.
    outline->expandAll();
    // A null target means the drop is refused. The three refusals each break one condition, and
    // the fourth call meets them all.
    EXPECT_EQ(outline->dropTarget(view(), dropPoint(QStringLiteral("Metals"))), nullptr);         // its own category
    EXPECT_EQ(outline->dropTarget(view(), dropPoint(QStringLiteral("Lamps"))), nullptr);          // a light category
    EXPECT_EQ(outline->dropTarget(book->outline(), dropPoint(QStringLiteral("Glass"))), nullptr); // not the gallery
    EXPECT_EQ(outline->dropTarget(view(), dropPoint(QStringLiteral("Glass"))), find(QStringLiteral("Glass")));

    // The last argument asks for a copy: afterwards both files exist, and the gallery still shows
    // the shader in Metals.
    ASSERT_TRUE(outline->dropShader(view(), dropPoint(QStringLiteral("Glass")), true));
    EXPECT_TRUE(QFile::exists(sourcePath(QStringLiteral("Surface/Metals/Chrome.oxs"))));
    EXPECT_TRUE(QFile::exists(sourcePath(QStringLiteral("Surface/Glass/Chrome.oxs"))));
    EXPECT_EQ(captions(view()), QStringList{"Chrome"});

    // The same file in the target: refused with a message, nothing moved.
    ASSERT_TRUE(outline->dropShader(view(), dropPoint(QStringLiteral("Glass")), false));
    // The drop still counts as handled: dropShader() returned true, and the failure shows only in
    // this message and in the file that stayed.
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList{"Shader Copy Error: Cannot copy the shader to the target category."});
    EXPECT_TRUE(QFile::exists(sourcePath(QStringLiteral("Surface/Metals/Chrome.oxs"))));

    ASSERT_TRUE(outline->dropShader(view(), dropPoint(QStringLiteral("Surface")), false));
    EXPECT_FALSE(QFile::exists(sourcePath(QStringLiteral("Surface/Metals/Chrome.oxs"))));
    EXPECT_TRUE(QFile::exists(sourcePath(QStringLiteral("Surface/Chrome.oxs"))));
    EXPECT_TRUE(captions(view()).isEmpty());
    // The pointer was taken before the move and still names the shader: the same definition gets a
    // new parent and file name instead of being loaded again.
    EXPECT_EQ(chrome->parent, book->topCategories().first());
    EXPECT_EQ(chrome->getFileName(), sourcePath(QStringLiteral("Surface/Chrome.oxs")));
}

TEST_F(CatalogGallery, onlyAnEmptyCategoryCanBeDeleted)
{
    TShaderEditorOutline* outline = book->outline();
    book->outline()->setCurrentItem(row(QStringLiteral("Metals")));
    // The folder commands work on the category set here, which the test has to name itself because
    // it opens no context menu.
    outline->setMenuFolder(find(QStringLiteral("Metals")));
    // Two answers, in order: Yes to the deletion, then Ok for the error box. Metals still holds
    // Chrome, so its folder cannot be removed.
    OxQuestions::queueChoice(0);
    OxQuestions::queueButton(QMessageBox::Ok);
    outline->removeFolder();
    EXPECT_EQ(OxQuestions::askedQuestions().last(),
              QStringLiteral("Category Delete Error: Cannot delete category \"Metals.\"  Please check if you have permissions to "
                             "delete this folder and the folder is empty."));
    ASSERT_NE(find(QStringLiteral("Metals")), nullptr);

    // An empty one goes from the disk and from the tree.
    ASSERT_TRUE(QDir().mkpath(sourcePath(QStringLiteral("Surface/Metals/Empty"))));
    book->fillCategories();
    book->outline()->setCurrentItem(row(QStringLiteral("Empty")));
    outline->setMenuFolder(find(QStringLiteral("Empty")));
    OxQuestions::queueChoice(0);
    outline->removeFolder();
    EXPECT_FALSE(QDir(sourcePath(QStringLiteral("Surface/Metals/Empty"))).exists());
    EXPECT_EQ(find(QStringLiteral("Empty")), nullptr);
    // The selection moves to the parent of the deleted category, so the outline is not left
    // without a current row.
    EXPECT_EQ(book->outline()->currentItem(), row(QStringLiteral("Metals")));
}

TEST_F(CatalogGallery, aTopCategoryOffersOnlyANewSubCategoryAndItsLocation)
{
    TShaderEditorOutline* outline = book->outline();
    outline->setCurrentItem(row(QStringLiteral("Surface")));
    const QPoint point = outline->visualItemRect(row(QStringLiteral("Surface"))).center();
    EXPECT_EQ(contextMenuAt(outline, point), (QStringList{"New Sub Category...", "-", "Browse to category location..."}));
    outline->setCurrentItem(row(QStringLiteral("Metals")));
    // The point is still the one on the Surface row, yet the menu has the entries for Metals: they
    // follow the current row and not the row under the pointer.
    EXPECT_EQ(contextMenuAt(outline, point), (QStringList{"New Sub Category...", "-", "Rename Category...", "Delete Category",
                                                          "-", "Browse to category location..."}));
}

TEST_F(CatalogGallery, aNewSubCategoryIsMadeOnDiskAndInTheTree)
{
    book->outline()->setCurrentItem(row(QStringLiteral("Light")));
    book->outline()->setMenuFolder(find(QStringLiteral("Light")));
    {
        // Types the name into the dialog that newFolder() opens. The script's scope ends with the
        // command, so it cannot touch a later dialog.
        ModalScript script({typeAndAccept(QStringLiteral("Spots"))});
        book->outline()->newFolder();
    }
    EXPECT_TRUE(QDir(sourcePath(QStringLiteral("Light/Spots"))).exists());
    ASSERT_NE(find(QStringLiteral("Spots")), nullptr);
    EXPECT_EQ(find(QStringLiteral("Spots"))->getFileName(), sourcePath(QStringLiteral("Light/Spots")));

    book->outline()->setCurrentItem(row(QStringLiteral("Spots")));
    // The rename needs its category set again, because the last one named was the parent, Light.
    book->outline()->setMenuFolder(find(QStringLiteral("Spots")));
    {
        ModalScript script({typeAndAccept(QStringLiteral("Beams"))});
        book->outline()->renameFolder();
    }
    EXPECT_TRUE(QDir(sourcePath(QStringLiteral("Light/Beams"))).exists());
    EXPECT_EQ(find(QStringLiteral("Beams"))->getFileName(), sourcePath(QStringLiteral("Light/Beams")));

    // Onto a category that holds a shader the folder cannot move: the tree stays.
    book->outline()->setCurrentItem(row(QStringLiteral("Beams")));
    book->outline()->setMenuFolder(find(QStringLiteral("Beams")));
    {
        // The first step types the name of an existing folder that holds Bulb, and the second
        // closes the error box that follows.
        ModalScript script({typeAndAccept(QStringLiteral("Lamps")), acceptModal});
        book->outline()->renameFolder();
    }
    EXPECT_EQ(
        OxQuestions::askedQuestions().filter(QStringLiteral("Category Rename Error")),
        QStringList{"Category Rename Error: Cannot rename category \"Beams.\" Please check if you have permissions to change "
                    "this folder."});
    // After the failed rename the definition must keep its old path, or the tree would no longer
    // match the disk.
    EXPECT_EQ(find(QStringLiteral("Beams"))->getFileName(), sourcePath(QStringLiteral("Light/Beams")));
}

TEST_F(CatalogGallery, theCatalogPageShowsTheResetIconFirstOnlyInATopCategory)
{
    // The first tile is the reset entry, drawn with the style's reset picture.
    auto resetIconShown = [this] {
        // The page is grabbed for the screenshot only. The verdict comes from the first item, so
        // it does not depend on how the page is laid out.
        const QImage page = book->catalogPage()->grab().toImage();
        const TMyGridViewItem* first = view()->count() > 0 ? view()->shaderItem(0) : nullptr;
        // The checks run from left to right, so an empty gallery or an entry without an icon gives
        // false and is not dereferenced. The pictures are compared pixel by pixel, because two
        // pixmaps with the same content need not be the same object.
        const bool reset = first && first->definition() == book->resetEntry() && first->definition()->icon &&
                           first->definition()->icon->toImage() ==
                               QApplication::style()->standardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + 2)).toImage();
        return std::make_pair(page, reset);
    };
    book->outline()->setCurrentItem(row(QStringLiteral("Surface")));
    settle();
    auto [page, shown] = resetIconShown();
    oxtest::saveArtefact(page, QStringLiteral("shaderbuilder-catalog.png"));
    EXPECT_TRUE(shown);
    book->outline()->setCurrentItem(row(QStringLiteral("Metals")));
    settle();
    // Metals has a first tile as well, but it is a shader, so the same check must fail here.
    EXPECT_FALSE(resetIconShown().second);
}

} // namespace
