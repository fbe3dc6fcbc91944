// The render editor's Compare page and its controls, the blend alignment,
// the help bar and pasting from the clipboard.
#include "editordialogtest.h"
#include "luedittexturedlg.h"
#include "luimagelayer.h"
#include "luimagewgt.h"
#include "lulayerresultview.h"
#include "lurendalbumimageitem.h"
#include "lurendalbumpane.h"
#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxfloatslider.h"
#include "oxmainwindow.h"
#include "oxq3popupmenu.h"
#include "oxquestions.h"
#include "oxscriptglobals.h"
#include "oxtesthelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using oxtest::EditorDialogTest;

namespace {

// The alpha byte is written out because `pixel()` on an RGB32 image reports 255 for it; without it
// no comparison would match.
constexpr QRgb kDark = 0xFF808080;
constexpr QRgb kLight = 0xFFC0C0C0;

QImage solidPicture(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The picture is just large enough for (x, y) to be its last pixel. This works because the pattern
// is anchored at the top left and does not depend on the size of the image.
QRgb checkAt(int x, int y)
{
    QImage checks(x + 1, y + 1, QImage::Format_RGB32);
    LuEditTextureDlg::fillCheckerboard(&checks);
    return checks.pixel(x, y);
}

} // namespace

// The Compare page's buttons are reached by their position among its children: 0 is the menu of
// the left side, 1 that of the right side, 2 the compare type and 3 the toggle. A new button
// placed before them would shift these numbers.
class EditorCompare : public EditorDialogTest {
protected:
    // A shown editor on its Compare page comparing Primary with Secondary.
    LuEditTextureDlg* comparing(const QImage& first, const QImage& second)
    {
        LuEditTextureDlg* editor = newEditor();
        // The editor's size limit is lifted so that the window can grow around a view of at least
        // 300 by 300 pixels.
        editor->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        view(editor)->setMinimumSize(300, 300);
        editor->show();
        // `ASSERT_TRUE` contains a plain `return` and so cannot be used in a function that returns
        // a value; a failed wait is recorded and the set-up goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(editor));
        views(editor)->setCurrentIndex(1);
        // The setters take pointers to images that are not const, so the pictures are passed as
        // local copies.
        QImage primary = first;
        QImage secondary = second;
        // A null picture leaves its layer unset, which is how a test asks for a comparison with
        // one side empty.
        if (!first.isNull())
            editor->setLayerImage(&primary, editor->layer(0));
        if (!second.isNull())
            editor->setLayerImage(&secondary, editor->layer(1));
        settle();
        return editor;
    }
    // The second tab widget in the editor switches between the result, index 0, and the Compare
    // page, index 1.
    static QTabWidget* views(LuEditTextureDlg* editor) { return editor->findChildren<QTabWidget*>().value(1); }
    static LuLayerResultView* view(LuEditTextureDlg* editor)
    {
        return editor->findChild<LuLayerResultView*>(QStringLiteral("compareScrollView"));
    }
    // This is the composed picture held by the display widget and not a screen grab, so
    // coordinates in the tests are picture pixels, without frame or scrolling.
    static QImage shown(LuEditTextureDlg* editor)
    {
        return editor->findChild<LuImageWgt*>(QStringLiteral("compareDisplayWgt"))->getImage();
    }
    static OxFloatSlider* slider(LuEditTextureDlg* editor) { return comparePage(editor)->findChild<OxFloatSlider*>(); }
    static QPushButton* pageButton(LuEditTextureDlg* editor, int index)
    {
        return comparePage(editor)->findChildren<QPushButton*>().value(index);
    }
    // The share is set before the type, so the composition made for the new type already uses it.
    // Type 0 is Opacity, 1 Horizontal Wipe, 2 Vertical Wipe and 3 Toggle.
    static void compareBy(LuEditTextureDlg* editor, int type, float share)
    {
        slider(editor)->setValue(share);
        editor->compareTypeChanged(type);
    }
};

TEST_F(EditorCompare, theCheckerboardHasSixteenPixelSquaresDarkAtTheTopLeft)
{
    QImage checks(40, 20, QImage::Format_RGB32);
    LuEditTextureDlg::fillCheckerboard(&checks);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            // A size of 40 by 20 takes in two and a half squares across and the start of a second
            // row. In the first row columns 0 to 15 and 32 to 39 are dark; from y = 16 on the
            // pattern is inverted and 16 to 31 are dark.
            const bool darkColumns = y < 16 ? (x < 16 || x >= 32) : (x >= 16 && x < 32);
            ASSERT_EQ(checks.pixel(x, y), darkColumns ? kDark : kLight) << x << "," << y;
        }
}

TEST_F(EditorCompare, wipesSplitAtTheSlidersShare)
{
    LuEditTextureDlg* editor = comparing(solidPicture(100, 100, qRgb(255, 0, 0)), solidPicture(100, 100, qRgb(0, 0, 255)));
    // Half of 100 columns: column 49 is the last one from the first picture and column 50 the
    // first one from the second.
    compareBy(editor, 1, 0.5f);
    QImage composed = shown(editor);
    ASSERT_EQ(composed.size(), QSize(100, 100));
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ(composed.pixel(x, 50), x < 50 ? qRgb(255, 0, 0) : qRgb(0, 0, 255)) << x;

    // The composition takes the larger width and the larger height, 100 by 80, and centres both
    // pictures in it. The first then covers rows 15 to 64 and the second columns 20 to 79. A share
    // of 0.25 splits at row 20, so the first is seen in rows 15 to 19 and the second from row 20
    // down, with checks around them.
    LuEditTextureDlg* other = comparing(solidPicture(100, 50, qRgb(255, 0, 0)), solidPicture(60, 80, qRgb(0, 0, 255)));
    compareBy(other, 2, 0.25f);
    composed = shown(other);
    ASSERT_EQ(composed.size(), QSize(100, 80));
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) {
            QRgb expected = checkAt(x, y);
            if (y < 20 && y >= 15)
                expected = qRgb(255, 0, 0);
            else if (y >= 20 && x >= 20 && x < 80)
                expected = qRgb(0, 0, 255);
            ASSERT_EQ(composed.pixel(x, y), expected) << x << "," << y;
        }
}

TEST_F(EditorCompare, opacityMixesAndToggleShowsOnePicture)
{
    // The common size is 80 by 40, which puts the narrower first picture at columns 10 to 69;
    // pixel (2, 2) lies outside it and pixel (40, 20) inside both.
    LuEditTextureDlg* editor = comparing(solidPicture(60, 40, qRgb(255, 0, 0)), solidPicture(80, 40, qRgb(0, 0, 255)));
    compareBy(editor, 0, 0.0f);
    EXPECT_EQ(shown(editor).pixel(40, 20), qRgb(255, 0, 0));
    EXPECT_EQ(shown(editor).pixel(2, 2), checkAt(2, 2)) << "checks where the first does not cover";
    compareBy(editor, 0, 1.0f);
    EXPECT_EQ(shown(editor).pixel(2, 2), qRgb(0, 0, 255));
    compareBy(editor, 0, 0.5f);
    // Each side contributes 255 * 0.5 = 127.5, and the fraction is dropped.
    EXPECT_EQ(shown(editor).pixel(40, 20), qRgb(127, 0, 127));

    // The slider stands at 1.0, which would show the second picture in Opacity. Toggle still
    // starts with the first, on the checks of the common size.
    compareBy(editor, 3, 1.0f);
    EXPECT_EQ(shown(editor).pixel(40, 20), qRgb(255, 0, 0)) << "the slider plays no part";
    EXPECT_EQ(shown(editor).pixel(2, 2), checkAt(2, 2));
}

TEST_F(EditorCompare, onePictureAloneIsShownWithoutChecks)
{
    LuEditTextureDlg* editor = comparing(solidPicture(70, 30, qRgb(0, 200, 0)), QImage());
    compareBy(editor, 1, 0.5f);
    // With one picture the composition has that picture's own size, and the wipe has nothing to
    // split against.
    ASSERT_EQ(shown(editor).size(), QSize(70, 30));
    EXPECT_EQ(shown(editor).pixel(0, 0), qRgb(0, 200, 0));
}

TEST_F(EditorCompare, theControlsSwitchBetweenSliderAndToggle)
{
    LuEditTextureDlg* editor = comparing(solidPicture(50, 50, qRgb(255, 0, 0)), solidPicture(50, 50, qRgb(0, 0, 255)));
    EXPECT_EQ(pageButton(editor, 0)->text(), QStringLiteral("Primary"));
    EXPECT_EQ(pageButton(editor, 1)->text(), QStringLiteral("Secondary"));
    QPushButton* type = pageButton(editor, 2);
    EXPECT_EQ(type->text(), QStringLiteral("Horizontal Wipe"));
    EXPECT_EQ(editor->getCompareType(), 1);
    // `isHidden` tells whether the widget itself was hidden, whatever the state of its parents, so
    // it suits a check of which control the page has chosen.
    EXPECT_FALSE(slider(editor)->isHidden());
    QPushButton* toggle = pageButton(editor, 3);
    EXPECT_TRUE(toggle->isHidden());
    QStringList types;
    for (QAction* action : type->menu()->actions())
        types << QStringLiteral("%1=%2").arg(action->text()).arg(action->data().toInt());
    EXPECT_EQ(types.join(QLatin1Char(',')), QStringLiteral("Horizontal Wipe=1,Vertical Wipe=2,Toggle=3,Opacity=0"));

    // This menu has no separators, so index 2 is the third entry, Toggle. Triggering the action
    // tests the button's text, the swap of the controls and the new composition together.
    type->menu()->actions()[2]->trigger();
    EXPECT_EQ(type->text(), QStringLiteral("Toggle"));
    EXPECT_TRUE(slider(editor)->isHidden());
    EXPECT_FALSE(toggle->isHidden());
    EXPECT_EQ(toggle->text(), QStringLiteral("Viewing Left Image"));
    EXPECT_EQ(shown(editor).pixel(25, 25), qRgb(255, 0, 0));
    toggle->click();
    EXPECT_EQ(toggle->text(), QStringLiteral("Viewing Right Image"));
    EXPECT_EQ(shown(editor).pixel(25, 25), qRgb(0, 0, 255));
    toggle->click();
    EXPECT_EQ(toggle->text(), QStringLiteral("Viewing Left Image"));
    EXPECT_EQ(shown(editor).pixel(25, 25), qRgb(255, 0, 0));
}

TEST_F(EditorCompare, albumSidesAreCopiesThatGoWhenTheAlbumChanges)
{
    addPicture(QStringLiteral("Green"), Qt::green);
    addPicture(QStringLiteral("Gone"), Qt::yellow);
    LuEditTextureDlg* editor = comparing(solidPicture(40, 30, qRgb(255, 0, 0)), solidPicture(40, 30, qRgb(0, 0, 255)));
    // Entry 3 is the first album picture and entry 4 the second, while entry 2 is the editor's
    // result.
    editor->compareMenu1Changed(3);
    ASSERT_NE(editor->getCompareImage(1), nullptr);
    EXPECT_EQ(pageButton(editor, 1)->text(), QStringLiteral("Green"));
    EXPECT_EQ(editor->getCompareImage(1)->size(), QSize(40, 30));
    editor->compareMenu1Changed(2);
    // The pointers must be equal: this side refers to the editor's own result image and not to a
    // copy of it.
    EXPECT_EQ(editor->getCompareImage(1), editor->getResultImage()) << "the album copy is freed";

    // The picture's file is removed from disk while its item stays in the album, so entry 4 can
    // still be chosen but its loading fails.
    ASSERT_TRUE(QFile::remove(pane->getImageItem(1)->getFilePath()));
    editor->compareMenu1Changed(4);
    EXPECT_EQ(editor->getCompareImage(1), nullptr) << "an unreadable album file";

    editor->compareMenu1Changed(3);
    // A slot called directly has no sending object, so this call must leave the side as it is; the
    // album picture was chosen again just before so that there is something to lose.
    editor->renderAlbumListChanged();
    EXPECT_NE(editor->getCompareImage(1), nullptr) << "only the album's own signal counts";
    // Adding a picture changes the album for real. The right side, an album copy, is emptied and
    // asks for a new choice, while the left side shows a layer and is kept.
    addPicture(QStringLiteral("New"), Qt::white);
    EXPECT_EQ(editor->getCompareImage(1), nullptr);
    EXPECT_EQ(pageButton(editor, 1)->text(), QStringLiteral("Select Image"));
    EXPECT_EQ(editor->getCompareImage(0), editor->layer(0)->getResultImage());
    EXPECT_EQ(pageButton(editor, 0)->text(), QStringLiteral("Primary"));
}

TEST_F(EditorCompare, afterASwapThePrimarySideShowsTheNewPrimary)
{
    LuEditTextureDlg* editor = comparing(solidPicture(40, 30, qRgb(255, 0, 0)), solidPicture(40, 30, qRgb(0, 0, 255)));
    editor->blendChannelsSwap();
    // The side must follow whatever layer 0 is after the swap. A pointer kept from before would
    // still lead to the red picture, now the Secondary.
    EXPECT_EQ(editor->getCompareImage(0), editor->layer(0)->getResultImage());
    EXPECT_EQ(editor->getCompareImage(0)->pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(pageButton(editor, 0)->text(), QStringLiteral("Primary"));
    compareBy(editor, 1, 0.5f);
    EXPECT_EQ(shown(editor).pixel(5, 5), qRgb(0, 0, 255));
}

TEST_F(EditorCompare, theAlignmentStartsTopLeftAndPlacesTheSecondary)
{
    LuEditTextureDlg* editor = newEditor();
    // 32 is `Qt::AlignTop` and 1 is `Qt::AlignLeft`.
    EXPECT_EQ(editor->getBlendAlignV(), 32);
    EXPECT_EQ(editor->getBlendAlignH(), 1);
    QStringList texts;
    for (QPushButton* button : editor->findChild<QWidget*>(QStringLiteral("luBlendWidgetGB"))->findChildren<QPushButton*>())
        texts << button->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Align Top")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Align Left")));

    QImage primary = solidPicture(200, 100, qRgb(255, 0, 0));
    QImage secondary = solidPicture(50, 50, qRgb(0, 255, 0));
    editor->setLayerImage(&primary, editor->layer(0));
    editor->setLayerImage(&secondary, editor->layer(1));
    // At the bottom right of a 200 by 100 Primary the 50 by 50 Secondary covers columns 150 to 199
    // and rows 50 to 99. Pixel (175, 75) is its middle, and (25, 25) would be its middle had it
    // stayed at the top left.
    editor->blendAlignChangedH(Qt::AlignRight);
    editor->blendAlignChangedV(Qt::AlignBottom);
    editor->blendTypeChanged(4);
    EXPECT_EQ(editor->getResultImage()->pixel(175, 75), qRgb(0, 255, 0));
    EXPECT_EQ(editor->getResultImage()->pixel(25, 25), qRgb(255, 0, 0));
    // Fitting both ways stretches the Secondary over the whole Primary.
    editor->blendAlignChangedH(0x1F);
    // 0x1F sets all of Qt's horizontal alignment bits and 0xE0 the bits for top, bottom and
    // vertical centre; the editor takes these combinations as a fit. Pixel (5, 5) was far from the
    // Secondary before, so green there proves the stretching.
    editor->blendAlignChangedV(0xE0);
    EXPECT_EQ(editor->getResultImage()->pixel(5, 5), qRgb(0, 255, 0));
}

TEST_F(EditorCompare, pasteShowsTheClipboardPictureUntilTheNextChange)
{
    LuEditTextureDlg* editor = newEditor();
    editor->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    editor->findChild<LuLayerResultView*>(QStringLiteral("resultsScrollView"))->setMinimumSize(400, 300);
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    QImage primary = solidPicture(40, 30, qRgb(9, 9, 9));
    editor->setActiveLayerImage(&primary, -1);
    QString sizeText;
    // The label is found by the start of its text because the rest changes with the size; an empty
    // string comes back if there is none.
    const auto sizeLabel = [editor] {
        for (QLabel* label : editor->findChildren<QLabel*>())
            if (label->text().startsWith(QLatin1String("Result Image Size")))
                return label->text();
        return QString();
    };
    sizeText = sizeLabel();

    // The pasted picture differs in size from the 40 by 30 layer, so the size alone tells which of
    // them is the result.
    QApplication::clipboard()->setImage(solidPicture(300, 200, qRgb(0, 0, 255)), QClipboard::Clipboard);
    editor->editPasteFromClipboard();
    EXPECT_EQ(editor->getResultImage()->size(), QSize(300, 200));
    EXPECT_EQ(editor->findChild<LuImageWgt*>(QStringLiteral("resultsDisplayWgt"))->getImage().size(), QSize(300, 200));
    EXPECT_EQ(editor->getResultsZoom(), 1.0f);
    // The label keeps the text it had before the paste, although the result image now has another
    // size.
    EXPECT_EQ(sizeLabel(), sizeText);
    // A brightness change composes the result from the layers again, and the paste never became
    // part of a layer, so the size returns to 40 by 30.
    editor->slotBrightChange1(1.5f);
    EXPECT_EQ(editor->getResultImage()->size(), QSize(40, 30));

    QApplication::clipboard()->clear(QClipboard::Clipboard);
    // The recorded questions are cleared first, so the count of 1 belongs to this paste alone.
    OxQuestions::reset();
    editor->editPasteFromClipboard();
    EXPECT_EQ(OxQuestions::askedQuestions().filter(QStringLiteral("There is no image available on the Clipboard.")).size(), 1);
    EXPECT_EQ(editor->getResultImage()->size(), QSize(40, 30));
}

TEST_F(EditorCompare, theHelpButtonTakesTheWhatsThisShortcutAndCloseAccepts)
{
    OxAction* whatsThis = window->getActionMgr()->findAction(QStringLiteral("OxWhatsThisAction"));
    ASSERT_NE(whatsThis, nullptr);
    LuEditTextureDlg* editor = newEditor();
    QPushButton* help = nullptr;
    QPushButton* close = nullptr;
    for (QPushButton* button : editor->findChildren<QPushButton*>()) {
        // The help button has an icon and no text, which is what tells it apart from the other
        // buttons.
        if (button->text().isEmpty() && !button->icon().isNull())
            help = button;
        if (button->text() == QStringLiteral("Close"))
            close = button;
    }
    ASSERT_NE(help, nullptr);
    // The action's current shortcut counts if it has one, otherwise its default. The check for a
    // non-empty sequence below keeps two empty ones from passing as equal.
    const QKeySequence expected = whatsThis->shortcut().isEmpty() ? whatsThis->getDefaultAccel() : whatsThis->shortcut();
    EXPECT_EQ(help->shortcut(), expected);
    EXPECT_FALSE(expected.isEmpty());
    ASSERT_NE(close, nullptr);
    // The dialog is shown first, since otherwise it would be invisible before the click too and
    // the last check would prove nothing.
    editor->show();
    close->click();
    EXPECT_EQ(editor->result(), int(QDialog::Accepted));
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(EditorCompare, aScalingThatKeepsFailingStopsAtTheSmallestCompareZoom)
{
    LuEditTextureDlg* editor = newEditor();
    view(editor)->setFixedSize(42, 42);
    editor->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    views(editor)->setCurrentIndex(1);
    // Alt is simulated for this one zoom step, from 1.0 to 1.1, and `std::nullopt` ends the
    // simulation so that later calls do not see it.
    OxScriptGlobals::setPressedModifiers(Qt::AltModifier);
    editor->zoomIn();
    OxScriptGlobals::setPressedModifiers(std::nullopt);
    ASSERT_FLOAT_EQ(editor->getCompareZoom(), 1.1f);
    // The scaler is a static setting shared by all editors and must be put back at the end, or
    // later tests would fail to scale. The checks in between are `EXPECT` ones, which do not leave
    // the test early, so the last line is reached.
    LuEditTextureDlg::setDisplayScaler(failingScaler);
    OxQuestions::reset();
    QImage wide = solidPicture(6000, 10, qRgb(1, 2, 3));
    editor->setLayerImage(&wide, editor->layer(1));
    editor->compareMenu0Changed(1);
    // Counts the memory messages since the last `OxQuestions::reset()`.
    const auto memoryMessages = [] {
        return OxQuestions::askedQuestions().filter(QStringLiteral("Memory limit reached for image scaling.")).size();
    };
    // Each failed attempt asks once and lowers the zoom for the next one, until 0.01 is reached
    // and the retries end.
    EXPECT_GE(memoryMessages(), 4);
    EXPECT_FLOAT_EQ(editor->getCompareZoom(), 0.01f);
    OxQuestions::reset();
    editor->compareSliderChanged(0.5f);
    // At the smallest zoom there is nothing left to lower, so a new composition fails once, with
    // one message, and does not loop.
    EXPECT_EQ(memoryMessages(), 1);
    LuEditTextureDlg::setDisplayScaler(nullptr);
}

TEST_F(EditorCompare, aFitBeforeTheViewHasASizeKeepsTheCompareZoom)
{
    LuEditTextureDlg* editor = newEditor();
    QImage picture = solidPicture(200, 100, qRgb(9, 9, 9));
    editor->setLayerImage(&picture, editor->layer(0));
    views(editor)->setCurrentIndex(1);
    // A view of no size would give a fit factor of 0, a zoom from which multiplying could never
    // lead back.
    view(editor)->resize(0, 0);
    editor->zoomToFit();
    EXPECT_GE(editor->getCompareZoom(), 0.01f);
    editor->zoomIn();
    // One step in ends above 1.0, which shows that it started from the kept zoom and not from the
    // 0.01 floor.
    EXPECT_GT(editor->getCompareZoom(), 1.0f);
}

TEST_F(EditorCompare, aGrabOfAHalfWipeIsRedLeftAndBlueRight)
{
    LuEditTextureDlg* editor = comparing(solidPicture(200, 120, qRgb(255, 0, 0)), solidPicture(200, 120, qRgb(0, 0, 255)));
    compareBy(editor, 1, 0.5f);
    settle();
    const QImage grab = view(editor)->grab().toImage();
    oxtest::saveArtefact(editor->grab().toImage(), QStringLiteral("render-editor-compare.png"));
    // The grab includes the view's frame, so picture coordinates are shifted by its width. The 200
    // columns split at 100, and the probes at 50 and 150 lie in the middle of each half.
    const int frame = view(editor)->frameWidth();
    EXPECT_EQ(grab.pixel(frame + 50, frame + 60), qRgb(255, 0, 0));
    EXPECT_EQ(grab.pixel(frame + 150, frame + 60), qRgb(0, 0, 255));
}
