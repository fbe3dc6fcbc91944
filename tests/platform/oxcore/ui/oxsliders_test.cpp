/*
 * Checks the number logic behind the sliders on its own, then the float, int and enum sliders
 * through mouse and keyboard events sent straight to the widgets. Each widget test shows a slider
 * at a fixed size, drags it or types into its text, and reads back the value and the signals
 * counted by spies. Drag results follow from pixels times sensitivity, added to the value at the
 * press.
 */
#include "oxenumslider.h"
#include "oxfloatslider.h"
#include "oxintslider.h"
#include "oxsliderrange.h"
#include "oxuitestutil.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Clicks the value text and types `text` into the edit field.
void typeIntoSlider(OxSlider& slider, const QString& text)
{
    // The edit field is looked up only after the click, since the click is what opens it.
    oxtest::clickMouse(&slider, slider.textRect().center());
    auto* editor = slider.findChild<QLineEdit*>();
    // A fatal assertion leaves only this helper; the calling test carries on with its next line.
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    // QLineEdit::setText() does not send editingFinished, so it is emitted by hand in place of
    // Return or a loss of focus.
    emit editor->editingFinished();
    // The finished editor goes away on the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shows the slider at the size the tests drag and click in.
void showSlider(OxSlider& slider)
{
    slider.resize(200, 20);
    slider.show();
}

// Shows the slider with the range, drag sensitivity and value.
template <class Slider, class Value>
void showWithRange(Slider& slider, Value minimum, Value maximum, float sensitivity, Value value)
{
    showSlider(slider);
    slider.setMinMax(minimum, maximum);
    slider.setSensitivity(sensitivity);
    // Set last, so that the value meets the new limits and not those the slider was built with.
    slider.setValue(value);
}

TEST(SliderRangeTest, ClampsRoundsAndParses)
{
    OxSliderRange range(false);
    // Limits in the wrong order are swapped: 2 and -2 give a minimum of -2, and the 5 set below
    // stops at 2.
    range.setMinMax(2.0, -2.0);
    EXPECT_EQ(range.minimum(), -2.0);
    EXPECT_FALSE(range.setValue(5.0) && range.value() > 2.0);
    EXPECT_EQ(range.value(), 2.0);
    range.setClamped(false);
    range.setValue(5.0);
    EXPECT_EQ(range.value(), 5.0);
    EXPECT_LT(range.fraction(), 0.0) << "no filled part without clamping";
    range.setValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(range.value(), 5.0) << "NaN is refused";

    OxSliderRange whole(true);
    whole.setMinMax(0, 10);
    // Whole-number ranges round to the nearest value, so 3.6 becomes 4 where cutting off would
    // give 3.
    whole.setValue(3.6);
    EXPECT_EQ(whole.value(), 4.0);
    EXPECT_EQ(whole.text(), QStringLiteral("4"));

    OxSliderRange percent(false);
    percent.setDisplayAsPercent(true);
    percent.setValue(0.25);
    EXPECT_EQ(percent.text(), QStringLiteral("25.0%"));
    double parsed = 0.0;
    // Outer spaces and the percent sign are dropped and the number is divided by 100, so 45 is
    // stored as 0.45.
    EXPECT_TRUE(percent.parse(QStringLiteral(" 45% "), parsed));
    EXPECT_DOUBLE_EQ(parsed, 0.45);
    EXPECT_FALSE(percent.parse(QStringLiteral("abc"), parsed));
    // Infinity is refused like plain words, although common number parsers accept this spelling.
    EXPECT_FALSE(percent.parse(QStringLiteral("inf"), parsed));
}

TEST(FloatSliderTest, DragChangesValueAndEscapeTakesItBack)
{
    OxFloatSlider slider(nullptr, QStringLiteral("Test"));
    showWithRange(slider, 0.0f, 10.0f, 0.1f, 5.0f);
    QSignalSpy changed(&slider, &OxFloatSlider::valueChanged);
    QSignalSpy started(&slider, &OxSlider::editStart);
    QSignalSpy ended(&slider, &OxSlider::editEnd);
    QSignalSpy cancelled(&slider, &OxSlider::editCancelled);
    EXPECT_EQ(changed.count(), 0) << "setValue is silent";

    // 20 pixels at 0.1 per pixel add 2 to the starting 5.
    oxtest::dragSlider(slider, 20);
    EXPECT_FLOAT_EQ(slider.getValue(), 7.0f);
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(ended.count(), 1);
    // The number of change signals depends on the moves within a drag, so only a lower bound is
    // checked; start and end come once per drag.
    EXPECT_GE(changed.count(), 1);

    // Unclamped this would reach 7 + 500 * 0.1 = 57.
    oxtest::dragSlider(slider, 500);
    EXPECT_FLOAT_EQ(slider.getValue(), 10.0f) << "clamped";

    // The move alone would take 10 down to 7; Escape restores the value from the press, and the
    // release that follows must not apply the drag again.
    oxtest::dragSlider(slider, -30, true);
    EXPECT_FLOAT_EQ(slider.getValue(), 10.0f);
    EXPECT_EQ(cancelled.count(), 1);
}

TEST(FloatSliderTest, TypedTextSetsTheValue)
{
    OxFloatSlider slider;
    showSlider(slider);
    slider.setMinMax(0.0f, 3.0f);
    slider.setDisplayAsPercent(true);
    QSignalSpy changed(&slider, &OxFloatSlider::valueChanged);
    QSignalSpy cancelled(&slider, &OxSlider::editCancelled);
    typeIntoSlider(slider, QStringLiteral("150%"));
    EXPECT_FLOAT_EQ(slider.getValue(), 1.5f);
    EXPECT_EQ(changed.count(), 1);
    // Text that is no number leaves the value alone and counts as a cancelled edit.
    typeIntoSlider(slider, QStringLiteral("lots"));
    EXPECT_FLOAT_EQ(slider.getValue(), 1.5f);
    EXPECT_EQ(cancelled.count(), 1);

    slider.setTextEditable(false);
    // Clicked directly, because typeIntoSlider() fails when no edit field opens.
    oxtest::clickMouse(&slider, slider.textRect().center());
    EXPECT_FALSE(slider.isEditingText());
}

TEST(IntSliderTest, DragsInWholeSteps)
{
    OxIntSlider slider;
    showWithRange(slider, 0, 20, 0.25f, 10);
    QSignalSpy changed(&slider, &OxIntSlider::valueChanged);
    // The half step rounds away from zero: 10 pixels at 0.25 make 2.5, which counts as 3.
    oxtest::dragSlider(slider, 10);
    EXPECT_EQ(slider.getValue(), 13) << "10 + round(2.5)";
    typeIntoSlider(slider, QStringLiteral("7"));
    EXPECT_EQ(slider.getValue(), 7);
    ASSERT_FALSE(changed.isEmpty());
    // The drag has sent signals of its own, so only the last one belongs to the typed 7.
    EXPECT_EQ(changed.takeLast().at(0).toInt(), 7);
}

TEST(EnumSliderTest, ItemsCanBeChangedAndChosenByName)
{
    OxEnumSlider slider;
    showSlider(slider);
    // -1 means there is no item to choose; the first item added becomes the current one without a
    // setIndex() call.
    EXPECT_EQ(slider.getIndex(), -1);
    EXPECT_EQ(slider.addItem(QStringLiteral("Low")), 0);
    EXPECT_EQ(slider.addItem(QStringLiteral("Medium")), 1);
    EXPECT_EQ(slider.addItem(QStringLiteral("High")), 2);
    EXPECT_EQ(slider.getIndex(), 0);
    slider.setIndex(2);
    // Removing the chosen last item moves the choice to the new last one, from 2 to 1.
    slider.removeItem(2);
    EXPECT_EQ(slider.getIndex(), 1);
    slider.renameItem(1, QStringLiteral("Mid"));
    QSignalSpy changed(&slider, &OxEnumSlider::valueChanged);
    // Names match without regard to case, so "low" finds "Low" and the index goes from 1 to 0.
    typeIntoSlider(slider, QStringLiteral("low"));
    EXPECT_EQ(slider.getIndex(), 0);
    EXPECT_EQ(changed.count(), 1);
    oxtest::dragSlider(slider, 100);
    EXPECT_EQ(slider.getIndex(), 1) << "stops at the last item";
    slider.clear();
    EXPECT_EQ(slider.getNumValues(), 0);
    EXPECT_EQ(slider.getIndex(), -1);
}

TEST(SliderTest, LabelTakesRoomFromTheTrack)
{
    OxFloatSlider slider;
    showSlider(slider);
    const int fullTrack = slider.sliderRect().width();
    slider.setLabel(QStringLiteral("Intensity"));
    // A label text alone changes nothing on screen; showing it is a separate switch.
    EXPECT_FALSE(slider.showingLabel());
    slider.setShowLabel(true);
    EXPECT_TRUE(slider.labelRect().isValid());
    EXPECT_LT(slider.sliderRect().width(), fullTrack);
    EXPECT_GE(slider.sliderRect().left(), slider.labelRect().right());
}

} // namespace
