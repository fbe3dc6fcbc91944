// The render editor in a shown main window with the album pane: its image
// sources, menus, file commands and blend controls.
#include "editordialogtest.h"
#include "luedittexturedlg.h"
#include "lufindpane.h"
#include "luimagelabel.h"
#include "luimagelayer.h"
#include "lurendalbumiconview.h"
#include "lurendalbumimageitem.h"
#include "lurendalbumpane.h"
#include "oxapp.h"
#include "oxfloatslider.h"
#include "oximagemgr.h"
#include "oxmainwindow.h"
#include "oxquestions.h"
#include "oxtesthelpers.h"
#include "renderalbumtest.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScriptEngine>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using oxtest::EditorDialogTest;
using oxtest::nearColour;

namespace {

// A null pointer or a null image gives an invalid QColor, so a test on an empty layer fails its
// check and doesn't crash. The halves are whole numbers: a 30 x 20 image is sampled at (15, 10).
QColor centreColour(const QImage* image)
{
    return image && !image->isNull() ? QColor(image->pixel(image->width() / 2, image->height() / 2)) : QColor();
}

// The tests use index 0 as the Primary and 1 as the Secondary, which rests on the order of the
// editor's child objects. The first test pins that order by the labels' texts, and pins the count
// to two, so another LuImageLabel anywhere below the editor breaks these lookups.
QList<LuImageLabel*> thumbnails(LuEditTextureDlg* editor)
{
    return editor->findChildren<LuImageLabel*>();
}

} // namespace

// Adds nothing to the fixture; it only gives these tests their own suite name.
class RenderEditor : public EditorDialogTest {};

TEST_F(RenderEditor, aNewEditorShowsNoImagesWithPrimaryActiveOnTheColorPage)
{
    LuEditTextureDlg* editor = newEditor();
    EXPECT_EQ(editor->objectName(), QStringLiteral("LuEditImage"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Render Editor"));
    EXPECT_EQ(sourceButton(editor, 0)->text(), QStringLiteral("(No Image)"));
    EXPECT_EQ(sourceButton(editor, 1)->text(), QStringLiteral("(No Image)"));
    // Has to be an ASSERT, because the lines below index into the list.
    ASSERT_EQ(thumbnails(editor).size(), 2);
    EXPECT_EQ(thumbnails(editor)[0]->text(), QStringLiteral("Primary"));
    EXPECT_EQ(thumbnails(editor)[1]->text(), QStringLiteral("Secondary"));
    EXPECT_EQ(thumbnails(editor)[0]->size(), QSize(95, 95));
    EXPECT_TRUE(radio(editor, QStringLiteral("Primary"))->isChecked());
    EXPECT_EQ(editor->getActiveLayerId(), 0);
    // value(0) gives a null pointer when no tab widget exists, which the ASSERT below turns into a
    // failure before anything is read through it.
    auto* adjust = editor->findChildren<QTabWidget*>().value(0);
    ASSERT_NE(adjust, nullptr);
    EXPECT_EQ(adjust->tabText(adjust->currentIndex()), QStringLiteral("Color"));
    QStringList tabs;
    for (int i = 0; i < adjust->count(); ++i)
        tabs << adjust->tabText(i);
    EXPECT_EQ(tabs.join(QLatin1Char(',')), QStringLiteral("Color,Brightness,Filters,Levels,Orientation"));
    // methodOffset() skips the inherited methods, so 64 counts only what the editor class itself
    // declares to the meta-object system. The two positions below pin the order as well: 63 is the
    // last of them, so a signal or slot that is added, removed or moved shows up here.
    EXPECT_EQ(editor->metaObject()->methodCount() - editor->metaObject()->methodOffset(), 64);
    EXPECT_EQ(editor->metaObject()->method(editor->metaObject()->methodOffset() + 24).name(), "getActiveFilterByPos");
    EXPECT_EQ(editor->metaObject()->method(editor->metaObject()->methodOffset() + 63).name(), "renderAlbumListChanged");
}

TEST_F(RenderEditor, closingDeletesTheEditor)
{
    // Built by hand, not with newEditor(), which turns off deletion on close and also lists the
    // editor for TearDown to delete.
    auto* editor = new LuEditTextureDlg(window, nullptr, -1);
    QPointer<LuEditTextureDlg> watched(editor);
    editor->show();
    editor->close();
    // Closing only posts the deletion. No event loop runs in this test, so the posted event has to
    // be delivered by hand before the QPointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

TEST_F(RenderEditor, albumIndexZeroLoadsTheOldestPictureIntoPrimary)
{
    addPicture(QStringLiteral("Oldest"), Qt::red);
    addPicture(QStringLiteral("Newer"), Qt::blue);
    // Album indexes count from the first picture added, so 0 is "Oldest". The untouched Secondary
    // still returns an image object, only a null one, which is why isNull() can be called on it
    // directly.
    LuEditTextureDlg* editor = newEditor(0);
    EXPECT_TRUE(nearColour(centreColour(editor->layer(0)->getSourceImage()), Qt::red));
    EXPECT_TRUE(editor->layer(1)->getSourceImage()->isNull());
    EXPECT_EQ(sourceButton(editor, 0)->text(), QStringLiteral("Oldest"));
    EXPECT_EQ(sourceButton(editor, 1)->text(), QStringLiteral("(No Image)"));
}

TEST_F(RenderEditor, fillingTheInactiveSideLeavesTheControlsAlone)
{
    addPicture(QStringLiteral("Red"), Qt::red);
    addPicture(QStringLiteral("Blue"), Qt::blue);
    LuEditTextureDlg* editor = newEditor(0);
    QRadioButton* horizontal = radio(editor, QStringLiteral("Horizontal"));
    ASSERT_NE(horizontal, nullptr);
    // The flip marks the Primary's controls. If filling the Secondary reloaded them, Horizontal
    // would lose its check, or the Primary its flip direction of 1.
    horizontal->click();
    ASSERT_EQ(editor->layer(0)->getFlipDir(), 1);
    // The argument is the album index that the menu entry carries, here 1 for Blue, and not a
    // layer number; the layer is fixed by the slot.
    editor->imageMenu1Changed(1);
    EXPECT_TRUE(nearColour(centreColour(editor->layer(1)->getSourceImage()), Qt::blue));
    EXPECT_FALSE(thumbnails(editor)[1]->pixmap()->isNull());
    EXPECT_EQ(sourceButton(editor, 1)->text(), QStringLiteral("Blue"));
    EXPECT_TRUE(horizontal->isChecked()) << "the controls still show the Primary";
    EXPECT_EQ(editor->layer(0)->getFlipDir(), 1);
    EXPECT_EQ(editor->getActiveLayerId(), 0);
}

TEST_F(RenderEditor, dropsAreTakenOnlyFromTheAlbumIconViews)
{
    addPicture(QStringLiteral("Red"), Qt::red);
    addPicture(QStringLiteral("Blue"), Qt::blue);
    LuEditTextureDlg* editor = newEditor();
    // The drop slots receive only the widget the drag came from. Which picture is loaded follows
    // from the current row of that view, so row 1 stands for Blue.
    pane->getIconView()->setCurrentRow(1);
    QWidget foreign;
    // Neither an unrelated widget nor a null source may load anything, even though the pane has a
    // current row that could be used.
    editor->blend1IconDropped(&foreign);
    editor->blend1IconDropped(nullptr);
    EXPECT_TRUE(editor->layer(1)->getSourceImage()->isNull());
    editor->blend1IconDropped(pane->getIconView()->viewport());
    EXPECT_TRUE(nearColour(centreColour(editor->layer(1)->getSourceImage()), Qt::blue));
    // The editor's own strip counts too.
    auto* strip = editor->findChild<LuRendAlbumIconView*>();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->count(), 2);
    strip->setCurrentRow(0);
    editor->blend0IconDropped(strip->viewport());
    EXPECT_TRUE(nearColour(centreColour(editor->layer(0)->getSourceImage()), Qt::red));
}

TEST_F(RenderEditor, aDoubleClickInTheStripFillsTheActiveSide)
{
    addPicture(QStringLiteral("Red"), Qt::red);
    addPicture(QStringLiteral("Blue"), Qt::blue);
    LuEditTextureDlg* editor = newEditor();
    // Makes the Secondary active, so the double click must land in layer 1 and leave layer 0
    // empty.
    editor->blend1Changed();
    auto* strip = editor->findChild<LuRendAlbumIconView*>();
    editor->rendAlbumDoubleClicked(strip->item(1));
    EXPECT_TRUE(nearColour(centreColour(editor->layer(1)->getSourceImage()), Qt::blue));
    EXPECT_TRUE(editor->layer(0)->getSourceImage()->isNull());
    strip->setCurrentRow(0);
    // This call names its layer itself: Red goes to the Primary although the Secondary is still
    // the active side.
    editor->rendAlbumSelectedToLayer(0);
    EXPECT_TRUE(nearColour(centreColour(editor->layer(0)->getSourceImage()), Qt::red));
}

TEST_F(RenderEditor, swapExchangesTheSourcesAndKeepsTheActiveSide)
{
    addPicture(QStringLiteral("Red"), Qt::red);
    addPicture(QStringLiteral("Blue"), Qt::blue);
    LuEditTextureDlg* editor = newEditor(0);
    editor->imageMenu1Changed(1);
    editor->blend1Changed();
    // The flip is set on Blue while it is the Secondary. Without it None would be checked before
    // and after the swap, and the check below could not tell whether the controls were refreshed.
    radio(editor, QStringLiteral("Vertical"))->click();
    ASSERT_EQ(editor->layer(1)->getFlipDir(), 2);
    editor->blendChannelsSwap();
    EXPECT_TRUE(nearColour(centreColour(editor->layer(0)->getSourceImage()), Qt::blue));
    EXPECT_TRUE(nearColour(centreColour(editor->layer(1)->getSourceImage()), Qt::red));
    EXPECT_EQ(sourceButton(editor, 0)->text(), QStringLiteral("Blue"));
    EXPECT_EQ(sourceButton(editor, 1)->text(), QStringLiteral("Red"));
    EXPECT_EQ(editor->getActiveLayerId(), 1);
    EXPECT_TRUE(radio(editor, QStringLiteral("Secondary"))->isChecked());
    // The controls show the new Secondary, which has no flip.
    EXPECT_TRUE(radio(editor, QStringLiteral("None"))->isChecked());
    // The thumbnails have to follow the swap too, not just the layers and the button texts. The
    // converted image is kept in a variable because centreColour() takes a pointer.
    const QImage primaryThumb = thumbnails(editor)[0]->pixmap()->toImage();
    EXPECT_TRUE(nearColour(centreColour(&primaryThumb), Qt::blue));
}

TEST_F(RenderEditor, twoNonModalEditorsKeepTheirOwnLayersAndFilters)
{
    addPicture(QStringLiteral("Red"), Qt::red);
    addPicture(QStringLiteral("Blue"), Qt::blue);
    LuEditTextureDlg* first = newEditor(0);
    LuEditTextureDlg* second = newEditor(1);
    first->show();
    second->show();
    EXPECT_FALSE(first->isModal());
    EXPECT_TRUE(nearColour(centreColour(first->layer(0)->getSourceImage()), Qt::red));
    EXPECT_TRUE(nearColour(centreColour(second->layer(0)->getSourceImage()), Qt::blue));
    // Only the first editor is flipped; a direction other than 0 in the second would mean that
    // they share layer state.
    radio(first, QStringLiteral("Horizontal"))->click();
    EXPECT_EQ(second->layer(0)->getFlipDir(), 0);
    // Checked for null first, since a null pointer would differ from a real filter and let the
    // next comparison pass for the wrong reason.
    ASSERT_NE(first->getActiveFilterByPos(0), nullptr);
    EXPECT_NE(first->getActiveFilterByPos(0), second->getActiveFilterByPos(0));
    EXPECT_NE(first->getResultImage(), second->getResultImage());
}

TEST_F(RenderEditor, findPaneByClassReportsTheStepThatFailed)
{
    // The code starts at -7, so the first case also proves that a successful search leaves the
    // caller's variable alone. An unknown class reports 4, and a search without an application
    // reports 1.
    const struct {
        QString className;
        bool withApplication;
        bool found;
        int code;
    } cases[] = {
        {QStringLiteral("LuRendAlbumPane"), true, true, -7},
        {QStringLiteral("NoSuchPane"), true, false, 4},
        {QStringLiteral("LuRendAlbumPane"), false, false, 1},
    };
    for (const auto& c : cases) {
        int code = -7;
        // The global application pointer is cleared for this one call and put back before any
        // check runs, because the other tests and the fixture work through it.
        OxApp* application = oxApp;
        if (!c.withApplication)
            oxApp = nullptr;
        OxPane* found = findPaneByClass(c.className, &code);
        oxApp = application;
        EXPECT_EQ(found != nullptr, c.found) << c.className.toStdString();
        EXPECT_EQ(code, c.code) << c.className.toStdString();
    }
    // The code pointer is optional: a failed search with none given must still just return null.
    EXPECT_EQ(findPaneByClass(QStringLiteral("NoSuchPane"), nullptr), nullptr);
}

TEST_F(RenderEditor, menusListTheAlbumAfterTheFixedCompareEntries)
{
    addPicture(QStringLiteral("A"), Qt::red);
    addPicture(QStringLiteral("B"), Qt::green);
    addPicture(QStringLiteral("C"), Qt::blue);
    LuEditTextureDlg* editor = newEditor();
    // Each entry is written as its text and its data, so "B=1" is picture B at album index 1.
    const QStringList album = {QStringLiteral("A=0"), QStringLiteral("B=1"), QStringLiteral("C=2")};
    EXPECT_EQ(entries(menu(editor, 0)), album);
    EXPECT_EQ(entries(menu(editor, 1)), album);
    // The three fixed entries take the numbers 0 to 2, so album pictures are shifted by three
    // here: C has index 2 in the album and 5 in these menus.
    const QStringList compare = {QStringLiteral("Primary=0"), QStringLiteral("Secondary=1"), QStringLiteral("Result=2"),
                                 QStringLiteral("-"),         QStringLiteral("A=3"),         QStringLiteral("B=4"),
                                 QStringLiteral("C=5")};
    EXPECT_EQ(entries(menu(editor, 2)), compare);
    EXPECT_EQ(entries(menu(editor, 3)), compare);
    // The menus follow the album once it announces a change.
    pane->removeImage(0);
    pane->refresh();
    emit pane->renderImageListChanged();
    // Entries are renumbered, not just dropped: with A gone, B moves from 1 to 0 and C from 2 to
    // 1.
    EXPECT_EQ(entries(menu(editor, 0)), QStringList({QStringLiteral("B=0"), QStringLiteral("C=1")}));
    auto* strip = editor->findChild<LuRendAlbumIconView*>();
    EXPECT_EQ(strip->count(), 2);
    // 91 is the icon size the fixture sets on the pane, so the strip's height follows that
    // setting: 128 in this case.
    EXPECT_EQ(strip->height(), 91 + 37);
    EXPECT_EQ(editor->findChild<QGroupBox*>(QStringLiteral("luAlbumWidget"))->title(), pane->getHeaderText());
}

TEST_F(RenderEditor, theStripsContextMenuOnEmptySpaceOffersOnlyPreferences)
{
    addPicture(QStringLiteral("A"), Qt::red);
    LuEditTextureDlg* editor = newEditor();
    // The context menu blocks until it is closed, so the timer is set before the request. It fires
    // inside the menu's own event loop, notes the entries and closes the menu, which lets the
    // request return with the list filled.
    const auto shownEntries = [editor](QListWidgetItem* item) {
        QStringList texts;
        QTimer::singleShot(0, [&texts] {
            if (auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : shown->actions())
                    texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
                shown->close();
            }
        });
        editor->rendAlbumContextMenuRequest(item, QPoint());
        return texts;
    };
    EXPECT_EQ(shownEntries(nullptr), QStringList(QStringLiteral("&Preferences")));
    auto* strip = editor->findChild<LuRendAlbumIconView*>();
    // Over a picture the commands that act on it come first, and the Preferences entry stays last.
    EXPECT_EQ(shownEntries(strip->item(0)),
              QStringList({QStringLiteral("Set as Primary Image"), QStringLiteral("Set as Secondary Image"), QStringLiteral("-"),
                           QStringLiteral("Save Image As..."), QStringLiteral("Copy to Clipboard"),
                           QStringLiteral("Remove Image"), QStringLiteral("-"), QStringLiteral("&Preferences")}));
}

TEST_F(RenderEditor, filterLookupAndZoomReadOut)
{
    LuEditTextureDlg* editor = newEditor();
    // A position below or beyond the filter list gives null and not the nearest filter.
    EXPECT_EQ(editor->getActiveFilterByPos(-1), nullptr);
    EXPECT_EQ(editor->getActiveFilterByPos(7), nullptr);
    LuImageFilter* primaryBlur = editor->getActiveFilterByPos(0);
    editor->blend1Changed();
    EXPECT_NE(editor->getActiveFilterByPos(0), primaryBlur) << "the Secondary has its own set";
    // The factor is shown as a whole percentage: 1.5 becomes 150%, and 0.333, which is 33.3%,
    // becomes 33%. The texts are copies, so they are collected again after the second update.
    editor->updateZoomLabel(1.5f, 300, 200);
    QStringList texts;
    for (QLabel* each : editor->findChildren<QLabel*>())
        texts << each->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Zoom Level : 150% (300 X 200)")));
    editor->updateZoomLabel(0.333f, 30, 20);
    texts.clear();
    for (QLabel* each : editor->findChildren<QLabel*>())
        texts << each->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Zoom Level : 33% (30 X 20)")));
}

TEST_F(RenderEditor, saveWritesTheResultAndACancelWritesNothing)
{
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(qRgb(0, 255, 0));
    // One black corner in a green picture makes the saved file show more than its size: a flipped
    // or turned result would have its black pixel elsewhere.
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    LuEditTextureDlg* editor = newEditor();
    editor->setActiveLayerImage(&picture, -1);
    ASSERT_EQ(editor->getResultImage()->size(), QSize(30, 20));

    QTemporaryDir dir;
    OxImageMgr* images = oxApp->getImageMgr();
    images->setImageSavePath(dir.path());
    // The answer is queued before the command that asks for it. After a cancel the folder must
    // stay empty and the remembered save path must not move.
    OxQuestions::queueCancel();
    editor->fileSaveAs();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(images->getImageSavePath(), dir.path());

    QTemporaryDir target;
    const QString file = target.filePath(QStringLiteral("edited.png"));
    OxQuestions::queueFile(file);
    editor->fileSaveAs();
    ASSERT_TRUE(QFileInfo::exists(file));
    // A completed save makes the chosen file's folder the new save path. Both sides are cleaned so
    // that a different spelling of the same folder doesn't matter.
    EXPECT_EQ(QDir::cleanPath(images->getImageSavePath()), QDir::cleanPath(target.path()));
    // The file is read back by Python's Pillow and not by Qt, so the check doesn't depend on the
    // library that wrote it. The script prints width and height, then the RGB values at (0, 0) and
    // (5, 5): 30 20, black, green. It needs Pillow installed for this interpreter.
    const oxtest::ProcessResult opened =
        oxtest::runProgram(QStringLiteral("/usr/bin/python3"),
                           {QStringLiteral("-c"),
                            QStringLiteral("import sys\nfrom PIL import Image\ni = Image.open(sys.argv[1]).convert('RGB')\n"
                                           "print(i.size[0], i.size[1], *i.getpixel((0, 0)), *i.getpixel((5, 5)))\n"),
                            file});
    ASSERT_EQ(opened.exitCode, 0) << opened.error.toStdString();
    EXPECT_EQ(opened.output.trimmed(), QStringLiteral("30 20 0 0 0 0 255 0"));
}

TEST_F(RenderEditor, openAddsTheFileToTheAlbumAndCopyToAlbumNamesItEditImage)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("holiday.png"));
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_TRUE(picture.save(file));
    LuEditTextureDlg* editor = newEditor();
    QSignalSpy changes(pane, &LuRendAlbumPane::renderImageListChanged);
    OxQuestions::queueFile(file);
    editor->fileOpen();
    ASSERT_EQ(pane->getImageCount(), 1);
    // The album name is the file name without its folder and suffix.
    EXPECT_EQ(pane->getImageItem(0)->getName(), QStringLiteral("holiday"));
    EXPECT_TRUE(editor->layer(0)->getSourceImage()->isNull()) << "not put into a layer";
    EXPECT_EQ(QDir::cleanPath(oxApp->getImageMgr()->getImageOpenPath()), QDir::cleanPath(dir.path()));

    // Opening fills no layer, so the picture is put into the Primary here to give the editor a
    // result to copy.
    editor->imageMenu0Changed(0);
    // Counted here because opening the file may already have announced changes; only those from
    // saveToAlbum() should count below.
    const int before = changes.count();
    editor->saveToAlbum();
    ASSERT_EQ(pane->getImageCount(), 2);
    // Only the start of the name is compared, as the part after "EditImage " is left open. The
    // menu check further down uses the name the album really gave.
    EXPECT_TRUE(pane->getImageItem(1)->getName().startsWith(QStringLiteral("EditImage ")));
    EXPECT_GT(changes.count(), before);
    EXPECT_EQ(entries(menu(editor, 0)).value(1), pane->getImageItem(1)->getName() + QStringLiteral("=1"));

    editor->editCopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(12, 8));
}

TEST_F(RenderEditor, blendControlsKeepTheStartBelowTheEnd)
{
    LuEditTextureDlg* editor = newEditor();
    auto* group = editor->findChild<QGroupBox*>(QStringLiteral("luBlendWidgetGB"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->height(), 180);
    // Sliders are told apart by child order: 1 is the start of the blend and 2 is its end.
    const QList<OxFloatSlider*> sliders = group->findChildren<OxFloatSlider*>();
    ASSERT_EQ(sliders.size(), 3);
    OxFloatSlider* start = sliders[1];
    OxFloatSlider* end = sliders[2];
    EXPECT_FLOAT_EQ(sliders[0]->getSensitivity(), 0.01f);
    // isHidden() is asked because the editor is never shown here, and isVisible() would be false
    // for every child in any case.
    EXPECT_TRUE(start->parentWidget()->isHidden()) << "no gradient mode yet";
    // Emitting the signal stands in for a drag. The start asks for 0.9 but stops at the end's
    // 0.75; the end then asks for 0.1 and is held at the start's 0.75. The two may be equal but
    // not cross, and the slider itself is set back along with the editor's value.
    emit start->valueChanged(0.9f);
    EXPECT_FLOAT_EQ(editor->getBlendMin(), 0.75f);
    EXPECT_FLOAT_EQ(start->getValue(), 0.75f);
    emit end->valueChanged(0.1f);
    EXPECT_FLOAT_EQ(editor->getBlendMax(), 0.75f);
    EXPECT_FLOAT_EQ(end->getValue(), 0.75f);

    QPushButton* typeButton = nullptr;
    // Takes the first button in the group that has a menu.
    for (QPushButton* button : group->findChildren<QPushButton*>())
        if (button->menu() && !typeButton)
            typeButton = button;
    ASSERT_NE(typeButton, nullptr);
    EXPECT_EQ(typeButton->text(), QStringLiteral("None"));
    QStringList types;
    for (QAction* action : typeButton->menu()->actions())
        types << (action->isSeparator() ? QStringLiteral("-")
                                        : QStringLiteral("%1=%2").arg(action->text()).arg(action->data().toInt()));
    EXPECT_EQ(types.join(QLatin1Char(',')),
              QStringLiteral("None=0,-,Horizontal=1,Vertical=2,-,Multiply=3,Add=4,Subtract=5,-,Alpha=6,Overlay=7"));
    // Separators count as actions, so index 2 is Horizontal, behind None and the first separator,
    // while its type number is 1.
    typeButton->menu()->actions()[2]->trigger();
    EXPECT_EQ(editor->getBlendType(), 1);
    EXPECT_EQ(typeButton->text(), QStringLiteral("Horizontal"));
    EXPECT_FALSE(start->parentWidget()->isHidden());
    // Type 3 is Multiply, which has no gradient, so the row with the start slider is hidden again.
    // The button's text comes from choosing a menu entry, so it stays at Horizontal.
    editor->blendTypeChanged(3);
    EXPECT_TRUE(start->parentWidget()->isHidden());
    EXPECT_EQ(typeButton->text(), QStringLiteral("Horizontal")) << "a direct call leaves the text";
}

TEST_F(RenderEditor, scriptCallsOfThePropertySlotsChangeNothing)
{
    LuEditTextureDlg* editor = newEditor();
    // Both values are set first, so that a script call which reset or overwrote them would be
    // noticed.
    editor->blendTypeChanged(4);
    editor->blendStrengthChanged(0.3f);
    QScriptEngine* engine = oxApp->getScriptEngine();
    engine->globalObject().setProperty(QStringLiteral("editor"), engine->newQObject(editor));
    // The quoted full signature picks the overload without arguments; the plain name would leave
    // the choice among overloads to the script engine.
    engine->evaluate(QStringLiteral("editor['blendTypeChanged()'](); editor.blendPropStrengthChanged();"));
    EXPECT_FALSE(engine->hasUncaughtException()) << engine->uncaughtException().toString().toStdString();
    EXPECT_EQ(editor->getBlendType(), 4);
    EXPECT_FLOAT_EQ(editor->getBlendStrength(), 0.3f);
    // The engine belongs to the application and outlives this editor. Assigning an invalid value
    // removes the property, so no later script finds an object that has been deleted.
    engine->globalObject().setProperty(QStringLiteral("editor"), QScriptValue());
}

TEST_F(RenderEditor, theOrientationPageTurnsTheActiveLayer)
{
    // The sides differ so that a quarter turn shows in the result's size: 200 x 100 becomes 100 x
    // 200.
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::green);
    LuEditTextureDlg* editor = newEditor();
    editor->setActiveLayerImage(&picture, -1);
    radio(editor, QStringLiteral("90 degrees"))->click();
    EXPECT_EQ(editor->getResultImage()->size(), QSize(100, 200));
    // resetTabValues() works on the page that is showing, so Orientation, index 4 in the tab
    // order, has to be selected first.
    editor->findChildren<QTabWidget*>().value(0)->setCurrentIndex(4);
    editor->resetTabValues();
    EXPECT_EQ(editor->layer(0)->getRotStep(), 0);
    EXPECT_EQ(editor->getResultImage()->size(), QSize(200, 100));
}

TEST_F(RenderEditor, resettingTheLevelsPageRebuildsWithTheDefaultType)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    LuEditTextureDlg* editor = newEditor();
    editor->setActiveLayerImage(&picture, -1);
    // Index 3 is the Levels page. Its reset must leave the layer with level type 8.
    editor->findChildren<QTabWidget*>().value(0)->setCurrentIndex(3);
    editor->resetTabValues();
    EXPECT_EQ(editor->layer(0)->getLevelType(), 8);
    editor->slotBrightChange2(2.0f);
    editor->resetAll();
    EXPECT_FLOAT_EQ(editor->layer(0)->getBrightValue(1), 1.0f);
}

TEST_F(RenderEditor, aGrabShowsThePrimaryAndSecondaryThumbnails)
{
    // The pictures have different shapes, neither of them square, so the check below looks only at
    // each label's centre, which the picture covers however it is fitted.
    addPicture(QStringLiteral("Red"), Qt::red, QSize(120, 80));
    addPicture(QStringLiteral("Blue"), Qt::blue, QSize(60, 90));
    LuEditTextureDlg* editor = newEditor(0);
    editor->imageMenu1Changed(1);
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    const QImage grab = editor->grab().toImage();
    // Saved before the colour checks, so the picture is there to look at when one of them fails.
    oxtest::saveArtefact(grab, QStringLiteral("render-editor-sources.png"));
    const QList<LuImageLabel*> labels = thumbnails(editor);
    const QColor expected[] = {Qt::red, Qt::blue};
    for (int side = 0; side < 2; ++side) {
        // The grab covers the whole editor, so each label's centre is mapped to the editor's
        // coordinates before the pixel is read.
        const QPoint centre = labels[side]->mapTo(editor, labels[side]->rect().center());
        EXPECT_TRUE(nearColour(grab.pixel(centre), expected[side]))
            << side << ": " << QColor(grab.pixel(centre)).name().toStdString();
    }
}
