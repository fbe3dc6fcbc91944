// The two-pane divider: where it puts its widgets and its bar in each
// orientation and collapsed state, how drags, bounds and resizes move the
// split, and that a divider without length computes nothing.
#include "oxdynamicdivider.h"
#include "oxstyle.h"

#include <QApplication>
#include <QProxyStyle>
#include <QResizeEvent>
#include <gtest/gtest.h>

namespace {

// A style whose divider margin and spacing are 0.
class DividerZeroMarginStyle : public QProxyStyle {
public:
    // PM_CustomBase is the metric the divider takes its margin and spacing from; the other metrics
    // pass through to the base style.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return metric == PM_CustomBase ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Dividers built while the application's style gives them margin and spacing 0.
class DynamicDividerTest : public ::testing::Test {
protected:
    // QApplication takes ownership of the style and deletes the one before it. That is why
    // TearDown installs a new OxStyle and does not put the old pointer back.
    void SetUp() override { QApplication::setStyle(new DividerZeroMarginStyle); }
    void TearDown() override { QApplication::setStyle(new OxStyle); }

    // A shown divider of two plain widgets at the given size.
    std::unique_ptr<OxDynamicDivider> makeDivider(Qt::Orientation orientation, QSize size, bool withFirst = true,
                                                  bool withSecond = true)
    {
        // The divider takes the widgets as its children, so `first` and `second` are valid only
        // while the latest divider lives. A widget left out is null here, and tests have to check
        // for that.
        first = withFirst ? new QWidget : nullptr;
        second = withSecond ? new QWidget : nullptr;
        auto divider = std::make_unique<OxDynamicDivider>(first, second, nullptr, orientation, QStringLiteral("Split"),
                                                          OxDividerBar::RaisedBar);
        divider->resize(size);
        divider->show();
        return divider;
    }

    QWidget* first = nullptr;
    QWidget* second = nullptr;
};

TEST_F(DynamicDividerTest, PlacesTheWidgetsAndTheBarForEachOrientationAndCollapse)
{
    enum Collapse { Open, SecondHidden, FirstHidden };
    struct Case {
        const char* what;
        Qt::Orientation orientation;
        int margin;
        Collapse collapse;
        QRect first, bar, second; // a null rectangle: hidden
    };
    const QSize wide(400, 300), tall(300, 400);
    // Open, the bar starts at half of 400 and is 6 thick, so the second widget runs from 206 and
    // is 194 long. With margin 5, side by side expects 280 of the 300 across and stacked 290, so
    // the two orientations take the margin off differently. Collapsed, the bar moves to the edge,
    // at 400 - 6 = 394 or at 0.
    const Case cases[] = {
        {"side by side", Qt::Vertical, 0, Open, {0, 0, 200, 300}, {200, 0, 6, 300}, {206, 0, 194, 300}},
        {"side by side, margin 5", Qt::Vertical, 5, Open, {5, 5, 195, 280}, {200, 0, 6, 300}, {206, 5, 179, 280}},
        {"side by side, second hidden", Qt::Vertical, 5, SecondHidden, {5, 5, 374, 280}, {394, 0, 6, 300}, {}},
        {"side by side, first hidden", Qt::Vertical, 5, FirstHidden, {}, {0, 0, 6, 300}, {11, 5, 374, 280}},
        {"stacked, margin 5", Qt::Horizontal, 5, Open, {5, 5, 290, 195}, {0, 200, 300, 6}, {5, 206, 290, 189}},
        {"stacked, second hidden", Qt::Horizontal, 5, SecondHidden, {5, 5, 290, 384}, {0, 394, 300, 6}, {}},
        {"stacked, first hidden", Qt::Horizontal, 5, FirstHidden, {}, {0, 0, 300, 6}, {5, 11, 290, 384}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto divider = makeDivider(c.orientation, c.orientation == Qt::Vertical ? wide : tall);
        divider->setMargin(c.margin);
        // The second argument chooses which widget a toggle hides: true the second, false the
        // first.
        divider->setToggleOptions(true, c.collapse != FirstHidden);
        if (c.collapse != Open)
            divider->toggleWidget();
        // Lays out once more, so that the new margin also shows in the open cases, where no toggle
        // happens.
        divider->updateLayout();
        EXPECT_EQ(divider->isToggled(), c.collapse != Open);
        EXPECT_EQ(divider->getDividerBar()->geometry(), c.bar);
        // Empty braces in the table make a null rectangle, which stands for hidden. The geometry
        // of a hidden widget is not compared.
        for (auto [widget, expected] : {std::pair{first, c.first}, std::pair{second, c.second}}) {
            EXPECT_EQ(widget->isHidden(), expected.isNull());
            if (!expected.isNull())
                EXPECT_EQ(widget->geometry(), expected);
        }
    }
}

TEST_F(DynamicDividerTest, DragsMoveTheSplitWithinTheChildrensMinimums)
{
    auto divider = makeDivider(Qt::Vertical, QSize(400, 300));
    second->setMinimumWidth(50);
    OxDividerBar* bar = divider->getDividerBar();
    // The bar reports its new place; 40 pixels on 400 add 0.1.
    emit bar->moved(bar->x() + 40);
    // The signal carries the bar's new position, not a distance: 240 - 200 = 40, 40 / 400 = 0.1,
    // and the split goes from 0.5 to 0.6.
    EXPECT_EQ(bar->x(), 240);
    EXPECT_EQ(first->width(), 240);
    // This one takes a distance. 240 + 300 would be 540, but the bar has to leave 50 for the
    // second widget and 6 for itself, so it stops at 400 - 50 - 6 = 344.
    divider->moveDivider(300);
    EXPECT_EQ(bar->x(), 344) << "the second keeps its minimum width";
    divider->moveDivider(-1000);
    // The first widget has no minimum yet, so the lower bound is 0.
    EXPECT_EQ(bar->x(), 0);

    // Minimums that no longer fit both put the bar on the middle of the bounds.
    first->setMinimumWidth(300);
    second->setMinimumWidth(300);
    // The first widget wants the bar at 300 or beyond, the second at 400 - 300 - 6 = 94 or less.
    // The middle is (300 + 94) / 2 = 197, and a drag either way ends there.
    for (int distance : {-150, 150}) {
        divider->moveDivider(distance);
        EXPECT_EQ(bar->x(), 197) << distance;
    }
}

TEST_F(DynamicDividerTest, CollapsedDividersIgnoreDragsAndOpenAgain)
{
    auto divider = makeDivider(Qt::Vertical, QSize(400, 300));
    divider->setToggleOptions(true, true);
    // Toggles by way of the bar's signal, which shows that the divider is connected to it.
    emit divider->getDividerBar()->toggleBarActivated();
    ASSERT_TRUE(divider->isToggled());
    divider->moveDivider(40);
    divider->toggleWidget();
    EXPECT_FALSE(divider->isToggled());
    EXPECT_FALSE(second->isHidden());
    // Had the drag counted, the split would have become 0.6 and the bar would open at 240.
    EXPECT_EQ(divider->getDividerBar()->x(), 200) << "the drag while collapsed was dropped";
}

TEST_F(DynamicDividerTest, ToggleNeedsTheBarsToggleAndBothWidgets)
{
    struct Case {
        const char* what;
        bool toggleEnabled, withFirst, withSecond;
    };
    const Case cases[] = {
        {"toggle off", false, true, true}, {"no first widget", true, false, true}, {"no second widget", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto divider = makeDivider(Qt::Vertical, QSize(400, 300), c.withFirst, c.withSecond);
        divider->setToggleOptions(c.toggleEnabled, true);
        // The call has to be ignored in each case: the state stays open and no widget that exists
        // is hidden.
        divider->toggleWidget();
        EXPECT_FALSE(divider->isToggled());
        for (QWidget* widget : {first, second})
            if (widget)
                EXPECT_FALSE(widget->isHidden());
    }
}

TEST_F(DynamicDividerTest, ResizeModesKeepALengthOrTheFraction)
{
    struct Case {
        int mode;
        int barX;
    };
    // From 400 to 500 wide with the bar at 200: mode 0 keeps the second 194
    // wide, mode 1 the first 200 wide, mode 2 the half.
    for (const Case& c : {Case{0, 300}, Case{1, 200}, Case{2, 250}}) {
        SCOPED_TRACE(c.mode);
        auto divider = makeDivider(Qt::Vertical, QSize(400, 300));
        divider->setResizeMode(c.mode);
        // The divider is already shown, so the resize takes effect at once. Mode 0 gives 500 - 194
        // - 6 = 300, mode 1 stays at 200 and mode 2 gives 0.5 * 500 = 250.
        divider->resize(500, 300);
        EXPECT_EQ(divider->getDividerBar()->x(), c.barX);
    }

    // The first resize reports an invalid old size; the bound brings the split back.
    auto divider = makeDivider(Qt::Vertical, QSize(400, 300));
    divider->setResizeMode(0);
    QResizeEvent firstShow(QSize(400, 300), QSize(-1, -1));
    // Sent directly, because the divider already has this size and resize() would send nothing.
    // Measured against an old width of -1 the kept length makes no sense, and the bar ends at the
    // upper bound, 400 - 6 = 394.
    QApplication::sendEvent(divider.get(), &firstShow);
    EXPECT_EQ(divider->getDividerBar()->x(), 394);
}

TEST_F(DynamicDividerTest, ADividerWithoutLengthKeepsItsSplit)
{
    QWidget* left = new QWidget;
    QWidget* right = new QWidget;
    OxDynamicDivider divider(left, right, nullptr, Qt::Vertical, QStringLiteral("Split"), OxDividerBar::RaisedBar);
    // The divider sets itself a minimum size from its contents, which would keep it from shrinking
    // to 0.
    divider.setMinimumSize(0, 0);
    divider.resize(0, 0);
    ASSERT_EQ(divider.width(), 0);
    // A distance turns into a fraction by dividing by the length, here 0. The split has to stay at
    // a half rather than become infinite or not a number.
    divider.moveDivider(40);
    divider.updateLayout();
    divider.setToggleOptions(true, true);
    divider.toggleWidget();
    // The second toggle opens the divider again, so it is not collapsed when it gets its real
    // size.
    divider.toggleWidget();
    divider.resize(400, 300);
    divider.show();
    // Half of 400, so none of the calls made at length 0 changed the split.
    EXPECT_EQ(divider.getDividerBar()->x(), 200);
    EXPECT_EQ(right->geometry(), QRect(206, 0, 194, 300));
}

TEST(DynamicDividerMinimum, CountsTheBarMarginsAndEachPresentWidgetWithItsSpacing)
{
    // Under the application's style margin and spacing are 4; the bar is 6 thick.
    struct Case {
        const char* what;
        Qt::Orientation orientation;
        bool withSecond;
        QSize expected;
    };
    // Along the split: bar 6, two margins 8, then each widget with its spacing, 50 + 4 and 30 + 4,
    // which makes 102. Across it: margins 8 plus the larger minimum, 60, or 40 when the first
    // widget is alone. Stacked swaps the axes: 58 wide and 6 + 8 + 44 + 64 = 122 high.
    const Case cases[] = {
        {"side by side", Qt::Vertical, true, {6 + 8 + 54 + 34, 8 + 60}},
        {"side by side, no second", Qt::Vertical, false, {6 + 8 + 54, 8 + 40}},
        {"stacked", Qt::Horizontal, true, {8 + 50, 6 + 8 + 44 + 64}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* first = new QWidget;
        first->setMinimumSize(50, 40);
        QWidget* second = nullptr;
        if (c.withSecond) {
            second = new QWidget;
            second->setMinimumSize(30, 60);
        }
        OxDynamicDivider divider(first, second, nullptr, c.orientation, QStringLiteral("Split"), OxDividerBar::RaisedBar);
        // The expected sizes are built on a metric of 4, so another style is caught here and not
        // as a puzzling size below.
        ASSERT_EQ(divider.style()->pixelMetric(QStyle::PM_CustomBase), 4);
        EXPECT_EQ(divider.minimumSizeHint(), c.expected);
        // The hint is also set as the widget's real minimum, so a layout cannot squeeze the
        // divider below it.
        EXPECT_EQ(divider.minimumSize(), c.expected);
    }
}

TEST(DynamicDividerBuilderForm, LaysOutAsTheMixersFormWithTheSameValues)
{
    // Under the application's own style, margin and spacing are not 0.
    auto build = [](bool builderForm) {
        // The builder form leaves out the bar style and so uses the constructor's default; the
        // mixer form names SunkenBar.
        auto divider = builderForm ? std::make_unique<OxDynamicDivider>(new QWidget, new QWidget, nullptr, Qt::Horizontal,
                                                                        QStringLiteral("Builder"))
                                   : std::make_unique<OxDynamicDivider>(new QWidget, new QWidget, nullptr, Qt::Horizontal,
                                                                        QStringLiteral("Mixer"), OxDividerBar::SunkenBar);
        const int margin = divider->style()->pixelMetric(QStyle::PM_CustomBase);
        divider->setToggleOptions(true, false);
        // The builder form sets the margin by hand to the value the style already gives, and lays
        // out before it has its size. Neither may change the result.
        if (builderForm) {
            divider->setMargin(margin);
            divider->updateLayout();
        }
        divider->resize(300, 400);
        divider->show();
        return divider;
    };
    auto mixer = build(false);
    auto builder = build(true);
    // Lists the child widgets in the order of children(), with a null rectangle for a hidden one,
    // since the old geometry it keeps should not count.
    auto geometries = [](const OxDynamicDivider& divider) {
        QList<QRect> rects;
        for (QObject* child : divider.children())
            if (auto* widget = qobject_cast<QWidget*>(child))
                rects << (widget->isHidden() ? QRect() : widget->geometry());
        return rects;
    };
    EXPECT_EQ(geometries(*builder), geometries(*mixer));
    // With a margin of 0 the layouts could agree without showing that the margin is handled alike.
    EXPECT_GT(mixer->style()->pixelMetric(QStyle::PM_CustomBase), 0);
    mixer->toggleWidget();
    builder->toggleWidget();
    EXPECT_TRUE(builder->isToggled());
    // The count is tested first, so the first child is looked up only in a list of the expected
    // length.
    EXPECT_TRUE(builder->children().size() == 3 && qobject_cast<QWidget*>(builder->children().at(0))->isHidden())
        << "the toggle hides the first widget";
    EXPECT_EQ(geometries(*builder), geometries(*mixer));
}

} // namespace
