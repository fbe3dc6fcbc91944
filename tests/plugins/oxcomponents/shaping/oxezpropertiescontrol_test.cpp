/*
 * Tests the widgets that show and edit one float property: a thumbnail control and a list row,
 * together with the slider they build on. The property changes in three ways, by a hover preview
 * that must leave no trace, by a slider edit that becomes one undo step, and by mixing from the
 * control's position. The tests send events or call the start and end methods directly, then read
 * the property and the global oxUndoStack. The last tests check the drawing of thumbnails and the
 * layout of the compressed slider.
 */
#include "oxezpropertiescontrol.h"

#include "ezmixertest.h"
#include "oxezcompressedslider.h"
#include "oxezpropertiesslider.h"
#include "oxfloatproperty.h"
#include "oxfloatslider.h"
#include "oxnode.h"
#include "oxquestions.h"
#include "oxspotlight.h"
#include "oxundostack.h"
#include "oxundostackhold.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QTest>

namespace {

class PropertyControls : public oxtest::EzMixerTest {
protected:
    void SetUp() override
    {
        EzMixerTest::SetUp();
        property = morphValue(figure, morphNames[0]);
    }
    // The thumbnail area: the first frame of the control.
    static QFrame* imageFrame(OxEzPropertiesControl& control)
    {
        return control.findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly).value(0);
    }
    // sendEvent() delivers at once, so the effect can be checked on the next line without an event
    // loop.
    static void send(QObject* target, QEvent::Type type)
    {
        QEvent event(type);
        QApplication::sendEvent(target, &event);
    }
    OxFloatProperty* property = nullptr;
};

// The percentage is cut towards zero: 0.756 gives 75 and -0.015 gives -1, where rounding would
// give 76 and -2. The slider keeps the full value, so the loss is confined to the text.
TEST_F(PropertyControls, ValueShowsAsATruncatedPercentage)
{
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.756f, "75%"}, {-0.5f, "-50%"}, {0.999f, "99%"}, {-0.015f, "-1%"}, {0.0f, "0%"}, {2.0f, "200%"}};
    OxEzPropertiesControl control(property, nullptr, nullptr);
    for (const auto& c : cases) {
        property->setValue(c.value);
        EXPECT_EQ(control.getValueText(), QLatin1String(c.text)) << c.value;
        EXPECT_FLOAT_EQ(control.getSlider()->getValue(), c.value);
    }
}

// Properties other than morphs show in their own units: an angle in degrees,
// a translation in scene units; percentages stay for values shown as such.
TEST_F(PropertyControls, ValueTextFollowsThePropertysUnit)
{
    // Declared before the controls made in the loop, so the light outlives the control that shows
    // its angle.
    OxSpotLight spot;
    const struct {
        OxFloatProperty* property;
        float value;
        const char* text;
    } cases[] = {{figure->getXRotControl(), -9.55f, "-9.55\u00b0"},
                 {figure->getZRotControl(), 120.0f, "120.00\u00b0"},
                 {spot.getSpreadAngleControl(), 45.0f, "45.00\u00b0"},
                 {figure->getScaleControl(), 1.25f, "125%"},
                 {figure->getXScaleControl(), 0.5f, "50%"},
                 {figure->getYPosControl(), -2.5f, "-2.50"},
                 {property, -0.25f, "-25%"}};
    for (const auto& c : cases) {
        OxEzPropertiesControl control(c.property, nullptr, nullptr);
        // The value is set after the control exists, so the text has to follow the change and not
        // just the state at construction.
        c.property->setValue(c.value);
        // The degree sign takes two bytes in UTF-8, so reading the text as Latin-1 would not
        // match.
        EXPECT_EQ(control.getValueText(), QString::fromUtf8(c.text)) << c.property->getLabel().toStdString();
        EXPECT_EQ(OxEzPropertiesControl::valueText(c.property), QString::fromUtf8(c.text));
    }
}

// A preview starts while the value lies strictly between -0.5 and 0.5: -0.49 is raised to 1, but
// both 0.5 and -0.5 stay as they are. Leaving puts the old value back, and does nothing if no
// preview was running.
TEST_F(PropertyControls, HoveringPreviewsSmallValuesAndLeavesNoUndoStep)
{
    const struct {
        float value;
        bool previewed;
    } cases[] = {{0.0f, true}, {-0.49f, true}, {0.6f, false}, {0.5f, false}, {-0.5f, false}};
    OxEzPropertiesControl control(property, nullptr, nullptr);
    QFrame* frame = imageFrame(control);
    ASSERT_NE(frame, nullptr);
    for (const auto& c : cases) {
        property->setValue(c.value);
        // Clearing here makes the count below speak for the hover alone, whatever setting the
        // value has done.
        oxUndoStack->clear();
        send(frame, QEvent::Enter);
        EXPECT_EQ(control.isPreviewing(), c.previewed) << c.value;
        EXPECT_FLOAT_EQ(property->getValue(), c.previewed ? 1.0f : c.value);
        send(frame, QEvent::Leave);
        EXPECT_FALSE(control.isPreviewing());
        EXPECT_FLOAT_EQ(property->getValue(), c.value);
        EXPECT_EQ(oxUndoStack->count(), 0);
    }
}

TEST_F(PropertyControls, NoPreviewWhileAnotherUndoStepIsOpen)
{
    OxEzPropertiesControl control(property, nullptr, nullptr);
    OxEzPropertiesSlider row(property, nullptr, nullptr);
    {
        // The hold keeps an undo step open for this block. Neither widget may begin a preview
        // inside it, and the value must stay at 0.
        OxUndoStackHold hold;
        send(imageFrame(control), QEvent::Enter);
        send(row.getLabel(), QEvent::Enter);
        EXPECT_FALSE(control.isPreviewing());
        EXPECT_FALSE(row.isPreviewing());
        EXPECT_EQ(property->getValue(), 0.0f);
        // Drops the open step, so that the Enter sent after the block finds the stack free and
        // starts a preview.
        hold.cancel();
    }
    send(row.getLabel(), QEvent::Enter);
    EXPECT_TRUE(row.isPreviewing());
    send(row.getLabel(), QEvent::Leave);
    EXPECT_EQ(property->getValue(), 0.0f);
}

// No Leave event arrives when a control is destroyed under the cursor, so the destructor itself
// has to end the preview. The inner block makes that happen before the checks.
TEST_F(PropertyControls, DestroyingAPreviewingControlRestoresTheValue)
{
    {
        OxEzPropertiesControl control(property, nullptr, nullptr);
        control.startPreview();
        EXPECT_EQ(property->getValue(), 1.0f);
    }
    EXPECT_EQ(property->getValue(), 0.0f);
    EXPECT_EQ(oxUndoStack->count(), 0);
}

// A slider edit is one undo step named after the property, in both forms.
TEST_F(PropertyControls, ASliderEditIsOneUndoStepNamedAfterTheProperty)
{
    // A property without a label gets the caption "Unnamed". The range is set so that it holds the
    // values used below.
    OxFloatProperty unnamed;
    unnamed.setMinMax(-10.0f, 10.0f);
    const struct {
        OxFloatProperty* property;
        const char* caption;
    } cases[] = {{property, "Wide"}, {&unnamed, "Unnamed"}};
    for (const auto& c : cases) {
        oxUndoStack->clear();
        OxEzPropertiesControl control(c.property, nullptr, nullptr);
        // The step spans editStart() to editEnd(), so the changes to 0.2 and 0.3 fall into one
        // step.
        control.editStart();
        control.sliderValueChanged(0.2f);
        control.sliderValueChanged(0.3f);
        control.editEnd();
        EXPECT_FLOAT_EQ(c.property->getValue(), 0.3f);
        EXPECT_EQ(oxUndoStack->count(), 1);
        EXPECT_EQ(oxUndoStack->getUndoCaption(), QLatin1String(c.caption));

        OxEzPropertiesSlider row(c.property, nullptr, nullptr);
        row.editStart();
        row.sliderValueChanged(0.7f);
        // Cancelling returns to 0.3, the value at the row's own editStart(), and adds no step. The
        // one undo below therefore belongs to the first edit and goes back to 0, past 0.2.
        row.editCancelled();
        EXPECT_FLOAT_EQ(c.property->getValue(), 0.3f);
        EXPECT_EQ(oxUndoStack->count(), 1);
        oxUndoStack->undo();
        EXPECT_EQ(c.property->getValue(), 0.0f);
    }
}

TEST_F(PropertyControls, ASecondEditStartDropsTheStaleStep)
{
    OxEzPropertiesControl control(property, nullptr, nullptr);
    control.editStart();
    // A repeated start replaces the step opened by the first. If both stayed open, the single
    // editEnd() would leave one behind, and canPushItems() would not be false afterwards.
    control.editStart();
    control.sliderValueChanged(0.4f);
    control.editEnd();
    EXPECT_FALSE(oxUndoStack->canPushItems());
    EXPECT_FLOAT_EQ(property->getValue(), 0.4f);
}

// The gain is 1 when the given corner meets the control's own at (20, 30), and falls to 0 at a
// distance of 60. It is added to the value kept by beginMix(), so (50, 30), which is 30 away,
// gives 0.25 + 0.5 = 0.75. Going from 1.25 to 0.75 shows that the gains do not pile up.
TEST_F(PropertyControls, MixingRaisesTheMorphByNearness)
{
    OxEzPropertiesControl control(property, nullptr, nullptr);
    control.setGeometry(20, 30, 60, 80);
    property->setValue(0.25f);
    control.beginMix();
    EXPECT_FALSE(control.hasChanged());
    const struct {
        QPoint corner;
        float value;
    } cases[] = {{{20, 30}, 1.25f}, {{50, 30}, 0.75f}, {{20, 60}, 0.75f}, {{80, 30}, 0.25f}, {{200, 200}, 0.25f}};
    for (const auto& c : cases) {
        control.mix(c.corner.x(), c.corner.y());
        EXPECT_FLOAT_EQ(property->getValue(), c.value) << c.corner.x() << "," << c.corner.y();
    }
    // The comparison is with the value at beginMix(): the last case has returned to 0.25, so
    // nothing counts as changed despite the values in between.
    EXPECT_FALSE(control.hasChanged());
    control.mix(20, 30);
    EXPECT_TRUE(control.hasChanged());
}

TEST_F(PropertyControls, ALockedMorphTakesNoEditsFromItsControls)
{
    OxEzPropertiesControl control(property, nullptr, nullptr);
    OxEzPropertiesSlider row(property, nullptr, nullptr);
    QFrame* frame = imageFrame(control);
    ASSERT_NE(frame, nullptr);
    // Unlocked, 0.25 would be small enough for a preview, so the lock is what stops it below.
    property->setValue(0.25f);
    property->lock();
    EXPECT_FALSE(control.getSlider()->isEnabled());
    EXPECT_FALSE(row.getSlider()->isEnabled());
    send(frame, QEvent::Enter);
    EXPECT_FALSE(control.isPreviewing());
    control.beginMix();
    // The control's own corner would give the full gain of 1, so an unchanged value shows that
    // mixing ignores a locked morph.
    control.mix(control.x(), control.y());
    EXPECT_FLOAT_EQ(property->getValue(), 0.25f);

    property->lock(false);
    EXPECT_TRUE(control.getSlider()->isEnabled());
    EXPECT_TRUE(row.getSlider()->isEnabled());
}

// The preview has to end before the base value is taken. Otherwise mixing would start from the
// previewed 1 and not from the real 0.
TEST_F(PropertyControls, MixingEndsAPreview)
{
    OxEzPropertiesControl control(property, nullptr, nullptr);
    control.startPreview();
    control.beginMix();
    EXPECT_FALSE(control.isPreviewing());
    EXPECT_EQ(property->getValue(), 0.0f);
}

TEST_F(PropertyControls, DoubleClickOnARowLabelEndsThePreviewAndOpensTheOptions)
{
    OxEzPropertiesSlider row(property, nullptr, nullptr);
    row.startPreview();
    OxQuestions::reset();
    // The answer is queued before the click because the dialog opens while the event is being
    // delivered. None left pending afterwards shows that the dialog did open.
    OxQuestions::queueDialogResult(QDialog::Rejected);
    QMouseEvent click(QEvent::MouseButtonDblClick, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(row.getLabel(), &click);
    EXPECT_FALSE(row.isPreviewing());
    EXPECT_EQ(property->getValue(), 0.0f);
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_EQ(oxUndoStack->count(), 0);
}

TEST_F(PropertyControls, RowLabelFollowsTheListWidth)
{
    property->setLabel(QStringLiteral("A rather long morph name for a narrow row"));
    OxEzPropertiesSlider row(property, nullptr, nullptr);
    row.show();
    EXPECT_EQ(row.getLabel()->width(), 100);
    row.setLabelFixedWidth(40);
    EXPECT_EQ(row.getLabel()->width(), 40);
    EXPECT_TRUE(row.getLabel()->text().endsWith(QChar(0x2026)));
    // The text width is measured on the full label, not on the text shortened with an ellipsis, so
    // it stays useful after the label has been narrowed.
    EXPECT_EQ(row.labelTextWidth(), row.getLabel()->fontMetrics().boundingRect(property->getLabel()).width());
}

TEST_F(PropertyControls, ThumbnailsFillTheFrameHeightCentred)
{
    // Source columns: red, then green in the middle half, then blue.
    QImage wide(200, 100, QImage::Format_RGB32);
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 100; ++y)
            wide.setPixelColor(x, y, x < 50 ? Qt::red : (x < 150 ? Qt::green : Qt::blue));
    QWidget window;
    // A black window behind the control gives the empty sides of a narrow image a colour other
    // than red.
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::black));
    OxEzPropertiesControl control(property, &window, nullptr);
    control.show();
    window.show();
    // The part of the height not used by the image is kept, so the fixed size leaves exactly 60 x
    // 60 for the picture.
    const int labelHeight = control.height() - control.getImageSize().height();
    control.setFixedSize(60, 60 + labelHeight);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(control.getImageSize(), QSize(60, 60));

    // 200 x 100 becomes 120 x 60 drawn at (-30, 0): only the green middle shows.
    control.setImage(wide);
    QImage shot = control.grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 30), QColor(Qt::green));
    EXPECT_EQ(shot.pixelColor(55, 30), QColor(Qt::green));

    // A narrow image keeps its whole width, centred with empty sides.
    control.setImage(wide.copy(0, 0, 50, 100));
    // 50 x 100 becomes 30 x 60 and starts at x = 15, so column 30 is red and column 5 lies in the
    // empty side.
    shot = control.grab().toImage();
    EXPECT_EQ(shot.pixelColor(30, 30), QColor(Qt::red));
    EXPECT_NE(shot.pixelColor(5, 30), QColor(Qt::red));
    EXPECT_TRUE(control.hasImage());
}

// The slider takes what the texts leave over. At a width of 200 the value text starts at 199 - vw,
// and the slider gets 200 - vw less one gap. A label on the left moves the slider's start by its
// own width and another gap. The rectangles are read after updateRect(), which has to follow each
// change of size or label.
TEST(CompressedSlider, ValueTextSitsAtTheRightEdge)
{
    OxEzCompressedSlider slider(nullptr, QStringLiteral("slider"));
    slider.resize(200, 20);
    slider.updateRect();
    const int vw = slider.getValueTextWidth();
    EXPECT_EQ(slider.textRect().left(), 199 - vw);
    EXPECT_EQ(slider.textRect().width(), vw);
    EXPECT_EQ(slider.sliderRect().left(), 0);
    // The gap is asked from the slider's own style, so the expected numbers hold whichever style
    // is in use.
    const int m0 = slider.style()->pixelMetric(QStyle::PM_CustomBase, nullptr, &slider);
    EXPECT_EQ(slider.sliderRect().width(), 200 - vw - m0);
    slider.setShowLabel(true);
    slider.setLabel(QStringLiteral("Name"));
    slider.updateRect();
    const int labelWidth = slider.fontMetrics().boundingRect(QStringLiteral("Name")).width();
    EXPECT_EQ(slider.labelRect().width(), labelWidth);
    EXPECT_EQ(slider.sliderRect().left(), labelWidth + m0);
    // A set width replaces the measured width of the text.
    slider.setLabelWidth(30);
    slider.updateRect();
    EXPECT_EQ(slider.labelRect().width(), 30);
}

} // namespace
