// The render editor's result: composition, the Results view at a zoom, the
// zoom commands, the brightness page and the command row.
#include "editordialogtest.h"
#include "luedittexturedlg.h"
#include "luimagelayer.h"
#include "luimagewgt.h"
#include "lulayerresultview.h"
#include "lurendalbumiconview.h"
#include "lurendalbumpane.h"
#include "oxapp.h"
#include "oxfloatslider.h"
#include "oxmainwindow.h"
#include "oxquestions.h"
#include "oxscriptglobals.h"
#include "oxtesthelpers.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using oxtest::EditorDialogTest;

namespace {

QImage solid(const QSize& size, QRgb colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

// Holds the modifier keys the editor sees while it lives.
class HeldKeys {
public:
    // The setting is static and outlives the object that made it. The destructor clears it instead
    // of putting back an earlier one, so two of these must not be nested, and a test that goes on
    // without keys has to close the block first.
    explicit HeldKeys(Qt::KeyboardModifiers keys) { OxScriptGlobals::setPressedModifiers(keys); }
    ~HeldKeys() { OxScriptGlobals::setPressedModifiers(std::nullopt); }
};

} // namespace

// The helpers look widgets up by object name or by label text, so renaming a widget in the dialog
// makes them return null or an empty string.
class EditorResult : public EditorDialogTest {
protected:
    // A shown editor whose Results view shows exactly `contents` pixels.
    LuEditTextureDlg* editorWithView(const QSize& contents)
    {
        LuEditTextureDlg* editor = newEditor();
        // Lifts any upper limit on the dialog's size, so that it can grow around the fixed view
        // for the larger contents.
        editor->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // A widget's size includes its frame on both sides. With a frame of 1 pixel, contents of
        // 400 x 300 need a view of 402 x 302.
        view(editor)->setFixedSize(contents + 2 * QSize(view(editor)->frameWidth(), view(editor)->frameWidth()));
        editor->show();
        // The checks in this helper are EXPECT, because an ASSERT returns without a value and
        // cannot be used in a function that returns a pointer.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(editor));
        settle();
        // The contents size is what the zoom tests calculate with, so it is checked after the
        // layout has settled.
        EXPECT_EQ(view(editor)->contentsRect().size(), contents);
        return editor;
    }
    static LuLayerResultView* view(LuEditTextureDlg* editor)
    {
        return editor->findChild<LuLayerResultView*>(QStringLiteral("resultsScrollView"));
    }
    static LuImageWgt* display(LuEditTextureDlg* editor)
    {
        return editor->findChild<LuImageWgt*>(QStringLiteral("resultsDisplayWgt"));
    }
    static QPushButton* button(LuEditTextureDlg* editor, const char* name)
    {
        return editor->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static QString sizeText(LuEditTextureDlg* editor) { return labelStartingWith(editor, "Result Image Size"); }
    static QString labelStartingWith(LuEditTextureDlg* editor, const char* start)
    {
        // The first match wins. The search goes by the start of the text because the rest changes
        // with the picture and the zoom.
        for (QLabel* label : editor->findChildren<QLabel*>())
            if (label->text().startsWith(QLatin1String(start)))
                return label->text();
        return QString();
    }
    static void loadPrimary(LuEditTextureDlg* editor, const QImage& picture)
    {
        // This copy ends with the call while the tests go on working with the editor, so the
        // editor must not depend on its address afterwards.
        QImage copy = picture;
        editor->setActiveLayerImage(&copy, -1);
    }
};

TEST_F(EditorResult, aPictureThatFitsIsShownAtItsSizeAndZoomOne)
{
    LuEditTextureDlg* editor = editorWithView(QSize(400, 300));
    loadPrimary(editor, solid(QSize(100, 50), qRgba(10, 20, 30, 40), QImage::Format_ARGB32));
    EXPECT_EQ(editor->getResultsZoom(), 1.0f);
    // The whole picture is visible in the 400 x 300 view, so there is nothing to gain from zooming
    // out.
    EXPECT_FALSE(button(editor, "cmdZoomOutBtn")->isEnabled());
    EXPECT_TRUE(button(editor, "cmdZoomInBtn")->isEnabled());
    EXPECT_EQ(editor->getResultImage()->size(), QSize(100, 50));
    // The source has an alpha of 40, but the composed result is opaque and carries no alpha
    // channel.
    EXPECT_FALSE(editor->getResultImage()->hasAlphaChannel());
    EXPECT_EQ(display(editor)->getImage().size(), QSize(100, 50));
    EXPECT_EQ(sizeText(editor), QStringLiteral("Result Image Size : 100 X 50"));
    EXPECT_EQ(labelStartingWith(editor, "Zoom Level"), QStringLiteral("Zoom Level : 100% (100 X 50)"));
}

TEST_F(EditorResult, aZoomAtWhichThePictureFitsShowsItFitted)
{
    LuEditTextureDlg* editor = editorWithView(QSize(800, 800));
    loadPrimary(editor, solid(QSize(1000, 1000), qRgb(0, 90, 0)));
    EXPECT_EQ(display(editor)->getImage().size(), QSize(1000, 1000));
    // The step from 1 goes to 0.75, which would give 750 pixels. That is less than the view's 800,
    // so the picture is fitted instead: 800 / 1000 = 0.8.
    editor->zoomOut();
    EXPECT_EQ(display(editor)->getImage().size(), QSize(800, 800));
    EXPECT_FLOAT_EQ(editor->getResultsZoom(), 0.8f);
    // Once the picture is fitted, a further step out is refused.
    EXPECT_FALSE(button(editor, "cmdZoomOutBtn")->isEnabled());
}

TEST_F(EditorResult, aBlendWithoutSecondaryShowsThePrimarysSizeAndKeepsTheView)
{
    LuEditTextureDlg* editor = editorWithView(QSize(400, 300));
    loadPrimary(editor, solid(QSize(120, 60), qRgb(200, 0, 0)));
    // QImage shares its data until one side changes, so this keeps the picture as it was before
    // the two commands.
    const QImage shown = display(editor)->getImage();
    editor->slotFlipDirChanged(1);
    editor->blendTypeChanged(4);
    EXPECT_EQ(sizeText(editor), QStringLiteral("Result Image Size : 120 X 60"));
    EXPECT_EQ(display(editor)->getImage(), shown);

    // With a Secondary the blend is shown.
    QImage secondary = solid(QSize(120, 60), qRgb(0, 0, 200));
    // Layer 1 is the Secondary. As soon as it has a picture, blend type 4 puts its blue over the
    // Primary's red.
    editor->setLayerImage(&secondary, editor->layer(1));
    EXPECT_EQ(editor->getResultImage()->pixel(5, 5), qRgb(0, 0, 200));
}

TEST_F(EditorResult, nothingIsComposedWhileTheUpdatingCountIsRaised)
{
    LuEditTextureDlg* editor = editorWithView(QSize(400, 300));
    // Black and white in the grey keep the levels out of it.
    QImage picture = solid(QSize(30, 20), qRgb(60, 60, 60));
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    picture.setPixel(1, 0, qRgb(255, 255, 255));
    loadPrimary(editor, picture);
    {
        // The guard keeps the count raised until the end of the block. The slider change reaches
        // the layer meanwhile, but the result stays as composed before.
        LuEditTextureDlg::UpdateGuard guard(editor);
        editor->slotBrightChange2(3.0f);
        EXPECT_EQ(editor->getResultImage()->pixel(5, 5), qRgb(60, 60, 60));
        EXPECT_EQ(sizeText(editor), QStringLiteral("Result Image Size : 30 X 20"));
    }
    // The held back change shows after the guard has gone and the result is composed again: 60 x 3
    // = 180. Pixel (5, 5) is clear of the black and the white one in row 0.
    editor->updateResult();
    EXPECT_EQ(editor->getResultImage()->pixel(5, 5), qRgb(180, 180, 180)) << "the brightness step of the layer";
}

TEST_F(EditorResult, zoomStepsByQuartersWithinTheLimits)
{
    LuEditTextureDlg* editor = newEditor();
    QPushButton* zoomIn = button(editor, "cmdZoomInBtn");
    QPushButton* zoomOut = button(editor, "cmdZoomOutBtn");
    QList<float> steps;
    // Twenty steps of 0.25 lead from 1 to 6: the first gives 1.25 and the twentieth 1.25 + 19 x
    // 0.25 = 6. The last step must stay at that limit.
    for (int i = 0; i < 21; ++i) {
        editor->zoomIn();
        steps << editor->getResultsZoom();
    }
    for (int i = 0; i < 20; ++i)
        EXPECT_FLOAT_EQ(steps[i], 1.25f + 0.25f * float(i)) << i;
    EXPECT_EQ(steps.last(), 6.0f);
    EXPECT_FALSE(zoomIn->isEnabled());
    EXPECT_TRUE(zoomOut->isEnabled());
    {
        HeldKeys alt(Qt::AltModifier);
        editor->zoomOut();
        EXPECT_NEAR(editor->getResultsZoom(), 5.9f, 1e-5f);
        // A step of 0.1 from about 5.9 has to end at exactly 6, hence the comparison without
        // tolerance.
        editor->zoomIn();
        EXPECT_EQ(editor->getResultsZoom(), 6.0f);
    }

    LuEditTextureDlg* fresh = newEditor();
    // After 0.25 a full quarter would give 0, so the zoom stops at 0.1 and a further step stays
    // there. No picture is loaded, so fitting does not interfere.
    const float downward[] = {0.75f, 0.5f, 0.25f, 0.1f, 0.1f};
    for (float expected : downward) {
        fresh->zoomOut();
        EXPECT_FLOAT_EQ(fresh->getResultsZoom(), expected);
    }
    EXPECT_FALSE(button(fresh, "cmdZoomOutBtn")->isEnabled());
    EXPECT_TRUE(button(fresh, "cmdZoomInBtn")->isEnabled());
}

TEST_F(EditorResult, modifierKeysMakeFinerStepsFromAnyZoom)
{
    // Control steps by 0.01 and Alt by 0.1. Control wins when both are held, and Shift leaves the
    // normal quarter.
    const struct {
        Qt::KeyboardModifiers keys;
        bool in;
        float expected;
    } cases[] = {
        {Qt::ControlModifier, true, 1.01f},
        {Qt::ControlModifier, false, 0.99f},
        {Qt::AltModifier, true, 1.1f},
        {Qt::AltModifier, false, 0.9f},
        {Qt::ControlModifier | Qt::AltModifier, true, 1.01f},
        {Qt::ShiftModifier, true, 1.25f},
    };
    for (const auto& c : cases) {
        // Each case has its own editor, so each starts from a zoom of 1.
        LuEditTextureDlg* editor = newEditor();
        HeldKeys held(c.keys);
        c.in ? editor->zoomIn() : editor->zoomOut();
        EXPECT_FLOAT_EQ(editor->getResultsZoom(), c.expected) << int(c.keys) << (c.in ? " in" : " out");
    }
    // From 110 %: the next quarters above and below.
    LuEditTextureDlg* editor = newEditor();
    {
        HeldKeys alt(Qt::AltModifier);
        editor->zoomIn();
    }
    // Alt is released by now. From 1.1 a normal step goes to the next multiple of 0.25, which is
    // 1.25, and not to 1.35.
    editor->zoomIn();
    EXPECT_FLOAT_EQ(editor->getResultsZoom(), 1.25f);
    LuEditTextureDlg* other = newEditor();
    {
        HeldKeys alt(Qt::AltModifier);
        other->zoomIn();
    }
    // Downwards the next quarter is 1, and not 0.85.
    other->zoomOut();
    EXPECT_FLOAT_EQ(other->getResultsZoom(), 1.0f);
}

TEST_F(EditorResult, zoomingOnTheComparePageChangesOnlyItsZoom)
{
    LuEditTextureDlg* editor = newEditor();
    // The editor's second tab widget holds the Results and Compare views. The check on the tab
    // text guards this dependence on the order of the children.
    auto* views = editor->findChildren<QTabWidget*>().value(1);
    ASSERT_EQ(views->tabText(1), QStringLiteral("Compare"));
    for (int i = 0; i < 20; ++i)
        editor->zoomIn();
    // The Results zoom is now at its limit of 6 with Zoom In disabled. Changing the page has to
    // set the buttons anew for the Compare zoom, which is still 1.
    views->setCurrentIndex(1);
    EXPECT_TRUE(button(editor, "cmdZoomInBtn")->isEnabled()) << "set for the Compare zoom";
    editor->zoomIn();
    EXPECT_FLOAT_EQ(editor->getCompareZoom(), 1.25f);
    EXPECT_EQ(editor->getResultsZoom(), 6.0f);
    // Going back has to disable Zoom In again, since the Results zoom was left at 6.
    views->setCurrentIndex(0);
    EXPECT_FALSE(button(editor, "cmdZoomInBtn")->isEnabled());
}

TEST_F(EditorResult, zoomToFitThenZoomIn)
{
    LuEditTextureDlg* editor = editorWithView(QSize(300, 300));
    loadPrimary(editor, solid(QSize(600, 150), qRgb(0, 0, 90)));
    // The tighter side decides: 300 / 600 = 0.5 for the width against 300 / 150 = 2 for the
    // height.
    editor->zoomToFit();
    EXPECT_NEAR(editor->getResultsZoom(), 0.5f, 0.01f);
    EXPECT_EQ(display(editor)->getImage().width(), 300);
    editor->zoomIn();
    EXPECT_FLOAT_EQ(editor->getResultsZoom(), 0.75f);
    // 600 x 0.75 = 450, and 150 x 0.75 = 112.5 is cut to 112.
    EXPECT_EQ(display(editor)->getImage().size(), QSize(450, 112));
}

// The dialog redraws both views when it is resized; the zoom label keeps
// telling the zoom of the view that shows, on either tab.
TEST_F(EditorResult, theZoomLabelTellsTheShownViewsZoomAfterAResize)
{
    LuEditTextureDlg* editor = editorWithView(QSize(300, 300));
    loadPrimary(editor, solid(QSize(600, 150), qRgb(0, 0, 90)));
    auto* views = editor->findChildren<QTabWidget*>().value(1);
    ASSERT_EQ(views->tabText(1), QStringLiteral("Compare"));
    const struct {
        int tab;
        // Pointers to the two getters let one loop check both tabs.
        float (LuEditTextureDlg::*zoom)() const;
    } cases[] = {{0, &LuEditTextureDlg::getResultsZoom}, {1, &LuEditTextureDlg::getCompareZoom}};
    for (const auto& c : cases) {
        views->setCurrentIndex(c.tab);
        editor->zoomToFit();
        const float fitted = (editor->*c.zoom)();
        // The fitted zoom must be clearly below 1, or a label left at 100% could not be told from
        // a right one.
        EXPECT_LT(fitted, 0.9f) << "tab " << c.tab;
        // One pixel more is enough to cause a resize event, and with it the redraw of both views.
        editor->resize(editor->size() + QSize(1, 1));
        settle();
        // The label cuts the percentage to a whole number, so the expected text does the same. A
        // zoom of 0.5 reads "Zoom Level : 50% ".
        EXPECT_TRUE(
            labelStartingWith(editor, "Zoom Level").startsWith(QStringLiteral("Zoom Level : %1% ").arg(int(fitted * 100.0f))))
            << "tab " << c.tab << ": " << labelStartingWith(editor, "Zoom Level").toStdString();
    }
}

TEST_F(EditorResult, theToolButtonsShortcutsReachTheirCommands)
{
    LuEditTextureDlg* editor = editorWithView(QSize(200, 200));
    // Shortcuts are delivered in the active window, so the test has to wait for activation before
    // it sends keys.
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    const struct {
        const char* name;
        Qt::Key key;
        const char* text;
    } buttons[] = {{"tbSaveAs", Qt::Key_S, "Save the current image to disk (Ctrl+S)"},
                   {"tbCopy", Qt::Key_C, "Copy the image to the clipboard (Ctrl+C)"},
                   {"tbPaste", Qt::Key_V, "Paste the clipboard image (Ctrl+V)"}};
    for (const auto& b : buttons) {
        auto* tool = editor->findChild<QToolButton*>(QString::fromLatin1(b.name));
        ASSERT_NE(tool, nullptr) << b.name;
        EXPECT_EQ(tool->text(), QString::fromLatin1(b.text));
        EXPECT_EQ(tool->toolTip(), tool->text());
        QSignalSpy clicks(tool, &QToolButton::clicked);
        // The answer is queued before the key is sent, so that it is ready if the command asks a
        // question.
        OxQuestions::queueCancel();
        QTest::keyClick(editor, b.key, Qt::ControlModifier);
        // A shortcut clicks its button after the button's short animation.
        EXPECT_TRUE(clicks.count() == 1 || clicks.wait(2000)) << b.name;
    }
    for (const char* name : {"tbOpen", "tbRenderToAlbum"})
        EXPECT_NE(editor->findChild<QToolButton*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(EditorResult, theBrightnessPageAndTheCommandRow)
{
    LuEditTextureDlg* editor = newEditor();
    QWidget* page = editor->findChild<QWidget*>(QStringLiteral("luBrightnessWidget"));
    ASSERT_NE(page, nullptr);
    auto* group = page->findChild<QGroupBox*>();
    EXPECT_EQ(group->title(), QStringLiteral("Adjustments"));
    // The sliders come in the order of the labels checked below: 0 is Contrast, 1 Brightness and 2
    // Gamma.
    const QList<OxFloatSlider*> sliders = page->findChildren<OxFloatSlider*>();
    ASSERT_EQ(sliders.size(), 3);
    for (OxFloatSlider* slider : sliders) {
        EXPECT_EQ(slider->getMax(), 3.0f);
        EXPECT_EQ(slider->getValue(), 1.0f);
    }
    QStringList labels;
    for (QLabel* label : group->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_EQ(labels, QStringList({QStringLiteral("Contrast"), QStringLiteral("Brightness"), QStringLiteral("Gamma")}));
    // The signal is emitted directly in place of a drag. It must reach value 2 of the active layer
    // and leave value 0 alone.
    emit sliders[2]->valueChanged(3.0f);
    EXPECT_EQ(editor->activeLayer()->getBrightValue(2), 3.0f);
    EXPECT_EQ(editor->activeLayer()->getBrightValue(0), 1.0f);

    QWidget* row = editor->findChild<QWidget*>(QStringLiteral("luWgtCommandBtns"));
    ASSERT_NE(row, nullptr);
    QStringList texts;
    // The children are listed in order, so this pins the sequence of the buttons as well as their
    // names and texts.
    for (QPushButton* each : row->findChildren<QPushButton*>())
        texts << each->objectName() + QLatin1Char('=') + each->text();
    EXPECT_EQ(texts, QStringList({QStringLiteral("cmdResetAll=Reset All Tabs"),
                                  QStringLiteral("cmdResetCurrent=Reset Current Tab"), QStringLiteral("cmdZoomOutBtn=Zoom Out"),
                                  QStringLiteral("cmdZoomInBtn=Zoom In"), QStringLiteral("cmdZoomFitBtn=Zoom To Fit")}));
    // Before a picture is loaded the label has no size and no space before the colon, unlike the
    // text the other tests look for.
    EXPECT_EQ(labelStartingWith(editor, "Zoom Level"), QStringLiteral("Zoom Level: 100%"));
    // Resetting the Brightness page puts the sliders back.
    editor->findChildren<QTabWidget*>().value(0)->setCurrentIndex(1);
    // The button acts on the tab that is current, so the Brightness tab has to be selected first.
    button(editor, "cmdResetCurrent")->click();
    EXPECT_EQ(editor->activeLayer()->getBrightValue(2), 1.0f);
    EXPECT_EQ(sliders[2]->getValue(), 1.0f);
}

TEST_F(EditorResult, aScalingThatKeepsFailingEndsAtTheSmallestZoomWithOneMessageThere)
{
    LuEditTextureDlg* editor = editorWithView(QSize(40, 40));
    {
        HeldKeys alt(Qt::AltModifier);
        editor->zoomIn();
    }
    // The scaler is a static setting shared by all editors, so it is put back with nullptr at the
    // end of the test.
    LuEditTextureDlg::setDisplayScaler(failingScaler);
    // Each failure lowers the zoom by 0.5 and tries again: 1.1, 0.6, 0.1, then the floor of 0.01
    // instead of a negative zoom. Even there the picture is 60 pixels wide, more than the view's
    // 40, so it fits at none of these zooms.
    loadPrimary(editor, solid(QSize(6000, 10), qRgb(1, 2, 3)));
    const auto memoryMessages = [] {
        return OxQuestions::askedQuestions().filter(QStringLiteral("Memory limit reached for image scaling.")).size();
    };
    EXPECT_EQ(memoryMessages(), 4) << "at 1.1, 0.6, 0.1 and 0.01";
    EXPECT_FLOAT_EQ(editor->getResultsZoom(), 0.01f);
    EXPECT_TRUE(OxQuestions::askedQuestions().filter(QStringLiteral("Clipboard")).size() >= 1);
    // Clears the recorded questions, so that the next count covers the call below alone.
    OxQuestions::reset();
    // At the floor there is no lower zoom to try, so one failure gives one message and the zoom
    // stays.
    editor->showResult(editor->getResultImage(), 0.01f);
    EXPECT_EQ(memoryMessages(), 1);
    EXPECT_FLOAT_EQ(editor->getResultsZoom(), 0.01f);
    LuEditTextureDlg::setDisplayScaler(nullptr);
}

TEST_F(EditorResult, aFitIntoAViewWithoutSizeKeepsTheZoom)
{
    LuEditTextureDlg* editor = newEditor();
    loadPrimary(editor, solid(QSize(200, 100), qRgb(9, 9, 9)));
    // A fit into no space would come to a zoom of 0. The earlier zoom must be kept, so that the
    // next step still starts from 1.
    view(editor)->resize(0, 0);
    editor->zoomToFit();
    EXPECT_GE(editor->getResultsZoom(), 0.01f);
    EXPECT_FLOAT_EQ(editor->getResultsZoom(), 1.0f);
    editor->zoomIn();
    EXPECT_FLOAT_EQ(editor->getResultsZoom(), 1.25f);
}

TEST_F(EditorResult, theResultsViewShowsTheFourQuadrantsAtHalfSize)
{
    const QSize viewSize(300, 200);
    LuEditTextureDlg* editor = editorWithView(viewSize);
    // The picture is 600 x 400, twice the view on both sides, so it fits exactly at 0.5.
    QImage picture(viewSize * 2, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            picture.setPixel(x, y, colours[(x < 300 ? 0 : 1) + (y < 200 ? 0 : 2)]);
    loadPrimary(editor, picture);
    // The first step gives 0.75, or 450 x 300, which is still too large for the view. The second
    // reaches 0.5.
    editor->zoomOut();
    editor->zoomOut();
    EXPECT_FLOAT_EQ(editor->getResultsZoom(), 0.5f);
    EXPECT_EQ(labelStartingWith(editor, "Zoom Level"), QStringLiteral("Zoom Level : 50% (300 X 200)"));
    settle();
    const QImage grab = view(editor)->grab().toImage();
    oxtest::saveArtefact(editor->grab().toImage(), QStringLiteral("render-editor-results.png"));
    // The grab includes the view's frame, so points in the contents are shifted by its width.
    const int frame = view(editor)->frameWidth();
    // Each quadrant covers 150 x 100 pixels at half size. Its centre is far from the borders,
    // where scaling may mix colours.
    const QPoint centres[] = {{75, 50}, {225, 50}, {75, 150}, {225, 150}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(grab.pixel(centres[i] + QPoint(frame, frame)), colours[i]) << i;
}
