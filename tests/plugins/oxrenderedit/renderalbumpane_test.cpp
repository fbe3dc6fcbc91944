// The album pane on the offscreen platform: its context menu, settings,
// clipboard copy, heading, thumbnails and the drag of a thumbnail.
#include "lurendalbumiconview.h"
#include "lurendalbumimageitem.h"
#include "lurendalbumpane.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxquestions.h"
#include "oxscriptglobals.h"
#include "oxtesthelpers.h"
#include "renderalbumtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>

using oxtest::RenderAlbumTest;

namespace {

// The entries of a menu ("-" for a separator), a submenu's after its title
// as "title>entry".
QStringList menuEntries(const QMenu* menu)
{
    QStringList entries;
    for (QAction* action : menu->actions()) {
        // A separator is an action as well, so it is caught before its text is taken.
        if (action->isSeparator()) {
            entries << QStringLiteral("-");
            continue;
        }
        entries << action->text();
        // The recursive call returns entries that already carry their own titles, so an entry two
        // levels down reads "A>B>C". The titles keep their ampersands.
        if (action->menu())
            for (const QString& entry : menuEntries(action->menu()))
                entries << action->text() + QLatin1Char('>') + entry;
    }
    return entries;
}

} // namespace

// The tests ask for icon rectangles and grab pictures, so the pane gets a fixed size and is really
// shown. The base class's SetUp has to run first because the pane is used straight after it.
class AlbumPane : public RenderAlbumTest {
protected:
    void SetUp() override
    {
        RenderAlbumTest::SetUp();
        pane->resize(420, 300);
        pane->show();
        // The pending show, resize and layout work is done here, so icon positions are settled
        // before a test reads them.
        QApplication::processEvents();
    }
    // The entries of the context menu a right-click at `at` in the icon view
    // opens, which is closed again unseen.
    QStringList contextMenuAt(const QPoint& at)
    {
        QStringList entries;
        // The timer is queued before the signal is emitted because the emit returns only after the
        // menu has closed. It fires inside the menu's own event loop, notes the entries and closes
        // the menu, which lets the emit return with the list filled.
        QTimer::singleShot(0, [&entries] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                entries = menuEntries(menu);
                menu->close();
            }
        });
        // The request is emitted by hand instead of through a mouse event. The point is in the
        // coordinates of the view's viewport, the same ones visualItemRect uses.
        emit pane->getIconView()->customContextMenuRequested(at);
        return entries;
    }
};

TEST_F(AlbumPane, theContextMenuOffersItemEntriesOnlyOnAnItem)
{
    renders(2);
    const QStringList preferences = {QStringLiteral("&Preferences"), QStringLiteral("&Preferences>Icon Size..."),
                                     QStringLiteral("&Preferences>Number of Renders..."),
                                     QStringLiteral("&Preferences>Maximum Render Size...")};
    // The last separator divides these entries from the preferences, so a menu on an icon lists 5
    // + 4 = 9 entries and one beside the icons only the 4 preferences.
    const QStringList itemEntries = {QStringLiteral("Save As..."), QStringLiteral("-"), QStringLiteral("Copy to Clipboard"),
                                     QStringLiteral("Remove Image"), QStringLiteral("-")};
    LuRendAlbumIconView* view = pane->getIconView();
    // The third point lies 5 pixels from the left edge and 5 above the bottom of the viewport. It
    // must stay free of icons, so a smaller pane or more renders could spoil that case.
    const struct {
        const char* where;
        QPoint at;
        QStringList entries;
    } cases[] = {
        {"on the first icon", view->visualItemRect(view->item(0)).center(), itemEntries + preferences},
        {"on the second icon", view->visualItemRect(view->item(1)).center(), itemEntries + preferences},
        {"below the icons", QPoint(5, view->viewport()->height() - 5), preferences},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(contextMenuAt(c.at), c.entries);
    }
}

TEST_F(AlbumPane, settingsAreReadAtConstructionAndWrittenOnChange)
{
    // These are the values used when nothing is stored, so the test needs to begin with empty
    // settings.
    EXPECT_EQ(heading(), QStringLiteral(" Renders : 0 of 10"));
    EXPECT_EQ(pane->findChild<QCheckBox*>()->text(), QStringLiteral("Capture Renders (2048 x 2048)"));

    // The height limit follows the stored width limit.
    OxAppSettings(QStringLiteral("OxRenderAlbum")).setIntValue(QStringLiteral("MaxDimX"), 3000);
    // Only a newly constructed pane reads the stored 3000. The pane is replaced here, so its check
    // box is looked up afresh each time and no pointer to a child is kept.
    rebuildPane();
    // Starting from zero, a value that getMaxDimensions left untouched would fail the comparisons.
    unsigned int width = 0, height = 0;
    pane->getMaxDimensions(width, height);
    EXPECT_EQ(width, 3000u);
    EXPECT_EQ(height, 3000u);
    EXPECT_EQ(pane->findChild<QCheckBox*>()->text(), QStringLiteral("Capture Renders (3000 x 3000)"));

    pane->setMaxDimensions(1024, 1024);
    EXPECT_EQ(pane->findChild<QCheckBox*>()->text(), QStringLiteral("Capture Renders (1024 x 1024)"));
    pane->setMaxImages(4);
    pane->setIconSize(50, 40);
    pane->findChild<QCheckBox*>()->setChecked(false);
    OxAppSettings stored(QStringLiteral("OxRenderAlbum"));
    // The values are read through a separate settings object with -1 as the default, which none of
    // the rows expects. A default of 0 would hide a CaptureRenders key that was never written.
    const struct {
        const char* key;
        int value;
    } expected[] = {{"MaxDimX", 1024}, {"MaxImages", 4}, {"IconSizeX", 50}, {"IconSizeY", 40}, {"CaptureRenders", 0}};
    for (const auto& e : expected)
        EXPECT_EQ(stored.getIntValue(QLatin1String(e.key), -1), e.value) << e.key;
    // The height has no key of its own, even after setMaxDimensions was given both sides. The 1024
    // read for the height below therefore comes from MaxDimX.
    EXPECT_FALSE(stored.contains(QStringLiteral("MaxDimY")));

    rebuildPane();
    pane->getMaxDimensions(width, height);
    EXPECT_EQ(width, 1024u);
    EXPECT_EQ(height, 1024u);
    EXPECT_EQ(pane->getMaxImages(), 4u);
    EXPECT_FALSE(pane->findChild<QCheckBox*>()->isChecked());
}

TEST_F(AlbumPane, copyPutsThePictureOnTheClipboard)
{
    ASSERT_TRUE(render(QSize(24, 16), Qt::blue));
    // Clearing first makes the null image below proof that nothing was copied, whatever the
    // clipboard held before.
    QApplication::clipboard()->clear();
    // Without a current icon nothing is copied.
    QMetaObject::invokeMethod(pane.get(), "editCopyToClipboard");
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());
    pane->getIconView()->setCurrentRow(0);
    QMetaObject::invokeMethod(pane.get(), "editCopyToClipboard");
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(24, 16));
    // The point (12, 8) is the middle of the 24 x 16 picture, and its colour is compared for
    // nearness, not equality.
    EXPECT_TRUE(oxtest::nearColour(copied.pixelColor(12, 8), Qt::blue));
}

TEST_F(AlbumPane, removeActsOnTheCurrentIcon)
{
    renders(3);
    // Capturing renders leaves no icon current, so this first call has nothing to act on and all
    // three pictures stay.
    QMetaObject::invokeMethod(pane.get(), "editRemove");
    EXPECT_EQ(pane->getImageCount(), 3);
    // Rows count from zero, so row 1 is "Render 2". The pictures that remain keep their names and
    // are not renumbered.
    pane->getIconView()->setCurrentRow(1);
    QMetaObject::invokeMethod(pane.get(), "editRemove");
    EXPECT_EQ(names(), QStringList({QStringLiteral("Render 1"), QStringLiteral("Render 3")}));
    EXPECT_EQ(heading(), QStringLiteral(" Renders : 2 of 10"));
    // The index counts the pictures still in the album, so 0 now means "Render 1" and "Render 3"
    // is what remains. The icon view shrinks along with the album.
    pane->editRemoveImage(0);
    EXPECT_EQ(names(), QStringList(QStringLiteral("Render 3")));
    EXPECT_EQ(pane->getIconView()->count(), 1);
}

TEST_F(AlbumPane, preferenceEditsTellTheEditorAndRefresh)
{
    renders(1);
    const char* const edits[] = {"editIconSize", "editRendCnt", "editRendSize"};
    for (const char* edit : edits) {
        SCOPED_TRACE(edit);
        // With the label emptied, the heading found afterwards must have been written by this
        // edit.
        pane->findChild<QLabel*>()->clear();
        QSignalSpy changed(pane.get(), &LuRendAlbumPane::renderImageListChanged);
        // The answer has to be waiting before the edit starts, because the dialog is asked during
        // the call. Even a cancelled edit is expected to emit the signal once and rewrite the
        // heading.
        OxQuestions::queueCancel();
        // The slot is looked up by name at run time, and a name that is not found gives false
        // instead of a compile error, so the result is asserted.
        ASSERT_TRUE(QMetaObject::invokeMethod(pane.get(), edit));
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0) << "the edit asks its dialog";
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(heading(), QStringLiteral(" Renders : 1 of 10"));
    }
}

TEST_F(AlbumPane, doubleClickingAnIconKeepsTheAlbum)
{
    renders(2);
    LuRendAlbumIconView* view = pane->getIconView();
    view->setCurrentRow(1);
    emit view->itemDoubleClicked(view->item(1));
    EXPECT_EQ(names(), QStringList({QStringLiteral("Render 1"), QStringLiteral("Render 2")}));
    EXPECT_EQ(view->count(), 2);
}

TEST_F(AlbumPane, aDraggedThumbnailCarriesItsAlbumIndex)
{
    renders(3);
    LuRendAlbumIconView* view = pane->getIconView();
    // The view's model asks the view for the drag's data, as a drag does.
    std::unique_ptr<QMimeData> data(view->model()->mimeData({view->model()->index(2, 0)}));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->formats(), QStringList(LuRendAlbumIconView::albumMimeType()));
    EXPECT_EQ(LuRendAlbumIconView::albumIndex(data.get()), 2);
    QMimeData other;
    // The text "2" would read as a valid index, but it is not in the album's own format, so the
    // answer is -1, the same as for no data at all.
    other.setText(QStringLiteral("2"));
    EXPECT_EQ(LuRendAlbumIconView::albumIndex(&other), -1);
    EXPECT_EQ(LuRendAlbumIconView::albumIndex(nullptr), -1);
}

TEST_F(AlbumPane, theModifierKeyStateFollowsTheTestOverride)
{
    // The empty set comes last to show that an override of no keys still counts as an override.
    // Only nullopt hands the question back to the platform, which the last check compares with.
    for (Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ShiftModifier | Qt::ControlModifier,
                                       Qt::KeyboardModifiers(Qt::NoModifier)}) {
        OxScriptGlobals::setPressedModifiers(held);
        EXPECT_EQ(OxApp::modifierKeyState(), held);
    }
    OxScriptGlobals::setPressedModifiers(std::nullopt);
    EXPECT_EQ(OxApp::modifierKeyState(), QGuiApplication::queryKeyboardModifiers());
}

TEST_F(AlbumPane, scriptsSeeTheSignalAndSlotsInOrder)
{
    // The list is compared in order as well as content: Qt's meta object numbers the signals first
    // and then the slots as declared. Adding, renaming or moving one in the class means changing
    // this list too.
    const QStringList expected = {"renderImageListChanged()",
                                  "refresh()",
                                  "refreshIconView()",
                                  "getHeaderText()",
                                  "buildOptionsMenu(OxActionMenu*)",
                                  "editIconSize()",
                                  "editRendCnt()",
                                  "editRendSize()",
                                  "editRemoveImage(int)",
                                  "slotRenderFinished(bool)",
                                  "iconContextMenuRequest(QListWidgetItem*,QPoint)",
                                  "iconDoubleClicked(QListWidgetItem*)",
                                  "fileSaveAs()",
                                  "editCopyToClipboard()",
                                  "editRemove()",
                                  "editViewImage(QImage*,int)",
                                  "editPrefsIconSize()",
                                  "editPrefsRendCnt()",
                                  "editPrefsMaxRendSize()",
                                  "captureOnOff(bool)",
                                  "iconMoved()",
                                  "editExternal()"};
    const QMetaObject* meta = pane->metaObject();
    QStringList found;
    // Starting at methodOffset leaves out the methods inherited from the base classes.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        found << QString::fromLatin1(meta->method(i).methodSignature());
    EXPECT_EQ(found, expected);
}

TEST_F(AlbumPane, aGrabShowsTheHeadingAndEachRendersColour)
{
    // Each colour is strong in a different channel, so icons shown in the wrong order would be
    // noticed.
    const QColor colours[] = {QColor(220, 30, 30), QColor(30, 200, 40), QColor(40, 60, 230)};
    for (const QColor& colour : colours)
        ASSERT_TRUE(render(QSize(32, 32), colour));
    LuRendAlbumIconView* view = pane->getIconView();
    // A current or selected icon may be drawn with a highlight over its picture, which would
    // change the colours compared below.
    view->setCurrentItem(nullptr);
    view->clearSelection();
    QApplication::processEvents();
    const QImage grab = pane->grab().toImage();
    oxtest::saveArtefact(grab, QStringLiteral("RenderAlbumPane.threeSolidRenders.png"));
    EXPECT_EQ(heading(), QStringLiteral(" Renders : 3 of 10"));
    oxtest::expectIconColours(grab, pane.get(), view, {colours[0], colours[1], colours[2]});
}
