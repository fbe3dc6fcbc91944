// The shader builder as a user reaches it: its pane opened, a surface shader
// picked in the catalog's gallery, its Designer page opened through its tab
// and the network compiled with the page's Compile Shader button; the
// designer dialog opened from the gallery, blocks added from its repository,
// compiled, saved and closed with OK.
#include "modaldialoganswer.h"
#include "oxapplicationtest.h"

#include "oxapp.h"
#include "oxquestions.h"
#include "oxtesthelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

namespace {

// The helpers find widgets by object name, caption or class name, so the tests need no header of
// the shader builder's own. A test calls openCatalog() first: it sets the pane that later searches
// start from.
class ShaderBuilderAppTest : public oxtest::ApplicationTest {
protected:
    // The pane's notebook: the tab widget whose first page is "Catalog".
    static QTabWidget* notebookOf(QWidget* pane)
    {
        // A tab widget with no pages or another first page is passed over. The designer page's own
        // tab widgets, if it has some, are therefore not mistaken for the notebook.
        for (QTabWidget* tabs : pane->findChildren<QTabWidget*>())
            if (tabs->count() > 0 && tabs->tabText(0) == QLatin1String("Catalog"))
                return tabs;
        return nullptr;
    }

    static QListWidgetItem* galleryItem(QListWidget* gallery, const QString& caption)
    {
        // The whole caption has to match. Of several tiles with one caption the first is taken,
        // and none gives null.
        const QList<QListWidgetItem*> found = gallery->findItems(caption, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }

    static int tabStartingWith(const QTabWidget* tabs, const QString& prefix)
    {
        // Only the start is compared because the tab's text goes on with the shader's name:
        // "Designer" finds "Designer (OxSimplePlastic)". No match gives -1, which the caller tells
        // apart from the valid index 0.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i).startsWith(prefix))
                return i;
        return -1;
    }

    // Shows the pane; the gallery of its Catalog page, showing the Surface
    // category with the built-in OxSimplePlastic, or null.
    QListWidget* openCatalog()
    {
        pane = showPane(QStringLiteral("Shader Builder"));
        settle();
        // A null pane gives a null notebook, the loop below then runs over an empty list and the
        // result is null. One check in the test so covers a missing pane, notebook or gallery.
        QTabWidget* notebook = pane ? notebookOf(pane) : nullptr;
        for (QListWidget* list : notebook ? notebook->widget(0)->findChildren<QListWidget*>() : QList<QListWidget*>())
            if (list->isVisible() && galleryItem(list, QStringLiteral("OxSimplePlastic")))
                return list;
        return nullptr;
    }
    // Used as the condition for the dialog to wait for, and negated to tell the name dialog from
    // the designer.
    static bool isDesigner(QWidget* dialog) { return dialog->objectName() == QLatin1String("OxShaderDesignerDlg"); }
    static QWidget* canvasOf(QWidget* dialog)
    {
        // inherits() compares the class name at run time, which spares this test the canvas's
        // header. The name must follow that class if it is renamed.
        for (QWidget* widget : dialog->findChildren<QWidget*>())
            if (widget->inherits("TShaderEditorClient"))
                return widget;
        return nullptr;
    }
    // The tip the canvas shows at a point: the topmost block's there.
    static QString tipAt(QWidget* canvas, const QPoint& at)
    {
        // The event wants the point twice, in the canvas's coordinates and on the screen.
        // sendEvent() returns after the canvas has handled it, so the text can be read straight
        // away; it is empty when no tip is showing.
        QHelpEvent help(QEvent::ToolTip, at, canvas->mapToGlobal(at));
        QApplication::sendEvent(canvas, &help);
        return QToolTip::text();
    }
    // A double-click on the repository's entry `name` in the group `group`.
    static void addFromRepository(QWidget* dialog, const QString& group, const QString& name)
    {
        auto* repository = dialog->findChild<QTreeWidget*>(QStringLiteral("m_blocksLV"));
        // A fatal assertion leaves only this helper, which must return void for it. The calling
        // test goes on with its next step.
        ASSERT_NE(repository, nullptr);
        QTreeWidgetItem* entry = nullptr;
        // The entries lie below their groups, hence the recursive search. The parent's text then
        // settles the group, since the name alone could match elsewhere in the tree, and a
        // top-level item has no parent and is skipped.
        for (QTreeWidgetItem* item : repository->findItems(name, Qt::MatchExactly | Qt::MatchRecursive))
            if (item->parent() && item->parent()->text(0) == group)
                entry = item;
        ASSERT_NE(entry, nullptr) << name.toStdString();
        // An item in a collapsed group has no rectangle to click. The group is opened and the
        // entry scrolled into view before its place is measured, or the click would land
        // elsewhere.
        entry->parent()->setExpanded(true);
        repository->scrollToItem(entry);
        const QPoint at = repository->visualItemRect(entry).center();
        // visualItemRect() measures in the viewport's coordinates, so the mouse events go to the
        // viewport and not to the tree itself.
        QTest::mouseClick(repository->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(repository->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        settle();
    }
    static void press(QWidget* dialog, const char* name)
    {
        auto* button = dialog->findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        // The click runs its handlers before it returns, so answers to questions they raise must
        // be queued before press() is called. A disabled button ignores the click without a
        // failure here.
        button->click();
        settle();
    }
    static void pressOk(QWidget* dialog)
    {
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_TRUE(buttons && buttons->button(QDialogButtonBox::Ok));
        buttons->button(QDialogButtonBox::Ok)->click();
        settle();
    }
    static QString logOf(QWidget* dialog)
    {
        auto* log = dialog->findChild<QPlainTextEdit*>(QStringLiteral("m_log"));
        // Without a log the text is empty, so a check for a message in it fails instead of reading
        // through null.
        return log ? log->toPlainText() : QString();
    }
    static bool logShows(QWidget* dialog)
    {
        auto* log = dialog->findChild<QPlainTextEdit*>(QStringLiteral("m_log"));
        // A widget is visible only if its parents are too, so a log on a page behind another one
        // counts as not shown.
        return log && log->isVisible();
    }

    // The compiled shaders named `name` below the program's shader folder.
    static QStringList compiledShaders(const QString& name)
    {
        QStringList found;
        // The dot belongs to the pattern: "OxSimplePlastic.*" takes each extension of that shader
        // but not a file of a shader called OxSimplePlastic2.
        QDirIterator it(oxApp->getAppDataPath() + QStringLiteral("/shaders"), {name + QStringLiteral(".*")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }

    // Null until openCatalog() has run. The fixture only points to the pane and does not delete
    // it.
    QWidget* pane = nullptr;
};

TEST_F(ShaderBuilderAppTest, AShaderPickedInTheCatalogOpensInTheDesignerAndCompilesFromThere)
{
    QListWidget* gallery = openCatalog();
    ASSERT_NE(gallery, nullptr) << "the Surface category's gallery lists the built-in OxSimplePlastic";
    QTabWidget* notebook = notebookOf(pane);
    EXPECT_EQ(notebook->count(), 1) << "the Designer tab shows once a shader is picked";
    EXPECT_TRUE(galleryItem(gallery, QStringLiteral("Reset Shader")));
    QListWidgetItem* item = galleryItem(gallery, QStringLiteral("OxSimplePlastic"));
    QTest::mouseClick(gallery->viewport(), Qt::LeftButton, Qt::NoModifier, gallery->visualItemRect(item).center());
    settle();

    const int designerTab = tabStartingWith(notebook, QStringLiteral("Designer"));
    ASSERT_GE(designerTab, 0) << "picking a shader adds the Designer tab";
    EXPECT_EQ(notebook->tabText(designerTab), QStringLiteral("Designer (OxSimplePlastic)"));
    QTabBar* tabBar = notebook->tabBar();
    // The tab is clicked as a user would, not set by index. The check of the current index after
    // it matters because the button is then searched for on the current page alone.
    QTest::mouseClick(tabBar, Qt::LeftButton, Qt::NoModifier, tabBar->tabRect(designerTab).center());
    settle();
    ASSERT_EQ(notebook->currentIndex(), designerTab);
    screenshot(QStringLiteral("designer"));

    auto* compile = notebook->currentWidget()->findChild<QAbstractButton*>(QStringLiteral("m_compileShaderBtn"));
    ASSERT_NE(compile, nullptr);
    ASSERT_TRUE(compile->isVisible());
    // Files left by an earlier compile would satisfy the last check even if this one wrote
    // nothing, so they go first.
    for (const QString& stale : compiledShaders(QStringLiteral("OxSimplePlastic")))
        QFile::remove(stale);
    QTest::mouseClick(compile, Qt::LeftButton);
    settle();
    EXPECT_FALSE(OxQuestions::askedQuestions().join(QLatin1Char('\n')).contains(QStringLiteral("Compile Error")))
        << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(compiledShaders(QStringLiteral("OxSimplePlastic")).isEmpty()) << "Compile Shader installs the compiled shader";
}

TEST_F(ShaderBuilderAppTest, ANewShadersBlocksLandClearOfEachOtherAndSavedItClosesWithoutAQuestion)
{
    QListWidget* gallery = openCatalog();
    ASSERT_NE(gallery, nullptr);
    QAbstractButton* newShader = nullptr;
    for (QAbstractButton* button : pane->findChildren<QAbstractButton*>())
        if (button->text() == QLatin1String("New Shader..."))
            newShader = button;
    ASSERT_NE(newShader, nullptr);
    const QString name = QStringLiteral("PlacedBlocks");

    // The designer's handler fills these through references, and they are checked after the
    // dialogs have closed. A fatal assertion inside the handler would leave only the handler.
    QString tipBefore;
    QString tipAfter;
    QString log;
    bool logWasShown = false;
    QStringList asked;
    const auto work = [&](QWidget* dialog) {
        QWidget* canvas = canvasOf(dialog);
        ASSERT_NE(canvas, nullptr);
        // The title of the new shader's User Parameters block, at the top left.
        const QPoint parametersTitle(40, 8);
        tipBefore = tipAt(canvas, parametersTitle);
        // A block laid over the title would answer with its own tip, so an unchanged tip
        // afterwards shows that none of the three covers that point.
        for (int i = 0; i < 3; ++i)
            addFromRepository(dialog, QStringLiteral("Variables"), QStringLiteral("Ci"));
        tipAfter = tipAt(canvas, parametersTitle);
        oxtest::saveArtefact(dialog->grab().toImage(), QStringLiteral("ShaderBuilderAppTest.placed-blocks.png"));
        // The root's colour is not wired: generation and compilation say so,
        // and again when Create Thumbnail compiles for its swatch.
        for (int i = 0; i < 4; ++i)
            OxQuestions::queueButton(QMessageBox::Ok);
        press(dialog, "m_compileShaderBtn");
        // The log is read before Create Thumbnail compiles again, so both values belong to the
        // Compile Shader press.
        logWasShown = logShows(dialog);
        log = logOf(dialog);
        press(dialog, "m_renderThumbBtn");
        press(dialog, "m_saveNetworkBtn");
        // The list of questions only grows here, so its length marks where OK begins. With four
        // asked before and none by OK, mid(4) is empty.
        const int before = OxQuestions::askedQuestions().size();
        pressOk(dialog);
        asked = OxQuestions::askedQuestions().mid(before);
    };
    const auto isNameDialog = [](QWidget* dialog) { return dialog->findChild<QLineEdit*>() && !isDesigner(dialog); };
    const auto giveName = [&](QWidget* dialog) {
        dialog->findChild<QLineEdit*>()->setText(name);
        qobject_cast<QDialog*>(dialog)->accept();
    };
    bool designed = false;
    // The calls are nested so that both dialogs are awaited before the click. The outer one waits
    // for the name dialog, and its action is the inner one, which waits for the designer and
    // presses New Shader....
    const bool named = oxtest::answerModalDialog(
        isNameDialog, giveName, [&] { designed = oxtest::answerModalDialog(isDesigner, work, [&] { newShader->click(); }); });
    ASSERT_TRUE(named) << "New Shader... asks the name";
    ASSERT_TRUE(designed) << "and opens the designer";
    EXPECT_FALSE(tipBefore.isEmpty());
    EXPECT_EQ(tipAfter, tipBefore) << "the User Parameters block is not covered by the new blocks";
    EXPECT_TRUE(logWasShown) << "compiling shows the Log page";
    EXPECT_TRUE(log.contains(QStringLiteral("Shader %1 did not compile.").arg(name))) << log.toStdString();
    EXPECT_TRUE(asked.isEmpty()) << "OK on a saved network asks nothing: " << asked.join('\n').toStdString();
    QListWidgetItem* tile = galleryItem(gallery, name);
    ASSERT_TRUE(tile) << "the gallery lists the new shader";
    EXPECT_TRUE(tile->data(Qt::DecorationRole).value<QPixmap>().isNull()) << "a shader that does not compile has no swatch";
}

TEST_F(ShaderBuilderAppTest, OkRightAfterACompileClosesTheDesignerWithoutAQuestion)
{
    QListWidget* gallery = openCatalog();
    ASSERT_NE(gallery, nullptr);
    QListWidgetItem* item = galleryItem(gallery, QStringLiteral("OxSimplePlastic"));
    // The item cannot be null, as openCatalog() returns only a list that holds this tile.
    const QPoint at = gallery->visualItemRect(item).center();

    QString log;
    QStringList asked;
    bool closed = false;
    const auto work = [&](QWidget* dialog) {
        // Save is left out on purpose here: compiling is the only step before OK.
        press(dialog, "m_compileShaderBtn");
        log = logOf(dialog);
        const int before = OxQuestions::askedQuestions().size();
        pressOk(dialog);
        // Read inside the handler, because the dialog may no longer exist once the call that
        // opened it returns.
        closed = !dialog->isVisible();
        asked = OxQuestions::askedQuestions().mid(before);
    };
    const bool answered = oxtest::answerModalDialog(isDesigner, work, [&] {
        QTest::mouseClick(gallery->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(gallery->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    });
    ASSERT_TRUE(answered) << "a double-click in the gallery opens the designer";
    EXPECT_TRUE(log.contains(QStringLiteral("Shader OxSimplePlastic compiled."))) << log.toStdString();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(asked.isEmpty()) << asked.join('\n').toStdString();
}

// The swatch is the shader on the preview ball in its box of coloured
// panels, as the shader mixer previews its bricks, at the tiles' size.
TEST_F(ShaderBuilderAppTest, CreateThumbnailShowsTheShaderOnTheBallAtTheTilesSize)
{
    QListWidget* gallery = openCatalog();
    ASSERT_NE(gallery, nullptr);
    const QString name = QStringLiteral("OxSimplePlastic");
    const QPoint at = gallery->visualItemRect(galleryItem(gallery, name)).center();
    QImage swatch;
    const auto work = [&](QWidget* dialog) {
        press(dialog, "m_renderThumbBtn");
        press(dialog, "m_saveNetworkBtn");
        // Taken while the designer is still open, so the tile must have changed by the save and
        // not by OK. The tile is looked up anew in case the gallery was refilled.
        swatch = galleryItem(gallery, name)->data(Qt::DecorationRole).value<QPixmap>().toImage();
        pressOk(dialog);
    };
    ASSERT_TRUE(oxtest::answerModalDialog(isDesigner, work, [&] {
        QTest::mouseClick(gallery->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(gallery->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }));
    oxtest::saveArtefact(swatch, QStringLiteral("ShaderBuilderAppTest.swatch.png"));
    // Fatal, because the pixels read below, up to 88, must lie inside the picture's range of 0 to
    // 90.
    ASSERT_EQ(swatch.size(), QSize(91, 91)) << "the tile shows the swatch at once, at its size";
    // The plastic takes the object's white colour: a bright, grey ball.
    const QColor centre = swatch.pixelColor(45, 45);
    // The value is the largest of the three channels and the saturation their spread. A centre of
    // (210, 210, 205) passes with 210 and about 6.
    EXPECT_GT(centre.value(), 200);
    EXPECT_LT(centre.hsvSaturation(), 10);
    // Behind it the box: its blue left panel and its grey floor.
    const auto near = [](const QColor& colour, const QColor& expected) {
        // The three channel differences are added up: (10, 5, 204) is 19 away from (0, 0, 200) and
        // passes, while a sum of 20 fails.
        return std::abs(colour.red() - expected.red()) + std::abs(colour.green() - expected.green()) +
                   std::abs(colour.blue() - expected.blue()) <
               20;
    };
    EXPECT_TRUE(near(swatch.pixelColor(2, 2), QColor(0, 0, 200))) << swatch.pixelColor(2, 2).name().toStdString();
    EXPECT_TRUE(near(swatch.pixelColor(88, 88), QColor(127, 127, 127))) << swatch.pixelColor(88, 88).name().toStdString();
}

} // namespace
