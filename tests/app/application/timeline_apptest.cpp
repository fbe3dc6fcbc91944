// The Timeline pane as a user meets it: shown from the Window menu, its
// frames grown by a BVH import, its slider scrubbing the figure through the
// motion's keys, Play running the play range, and Lip Sync's Open Timeline
// bringing it up, from behind its tab too.
#include "oxapplicationtest.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxpane.h"
#include "oxpanemgr.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"
#include "oxtimepane.h"
#include "oxtimeslider.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

const char kWalkOnTheTimeline[] = NUVORA_SOURCE_DIR "/tests/plugins/oxbvh/data/walk.bvh";

class TimelineInTheWindow : public oxtest::ApplicationTest {
protected:
    OxTimePane* timePane() const
    {
        return qobject_cast<OxTimePane*>(oxApp->getPaneMgr()->findPane(QStringLiteral("OxTimePane")));
    }
    // Where the slider's handle stands at `frame`, in the slider's pixels.
    static QPoint handleAt(QSlider* slider, int frame)
    {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = option.sliderValue = frame;
        return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
    }
    // The sample figure, selected, with the walk's twelve frames on it.
    OxSkeleton* walkingFigure()
    {
        OxSkeleton* figure = importSampleFigure();
        if (!figure)
            return nullptr;
        oxScene->selectOnly(figure);
        importFile(QLatin1String(kWalkOnTheTimeline));
        return figure;
    }
};

TEST_F(TimelineInTheWindow, ScrubbingTheSliderMovesTheFigureThroughItsKeys)
{
    triggerMenu(QStringLiteral("Window/Timeline"));
    OxTimePane* pane = timePane();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isPaneShown());
    EXPECT_TRUE(menuAction(QStringLiteral("Window/Timeline"))->isChecked());

    // Five frames are too few for the walk: its import grows the scene to its twelve at its rate, as the pane shows.
    pane->getTotalFramesBox()->setValue(5);
    EXPECT_EQ(oxScene->getAnimRange().end, 5 * oxScene->getTimeStep());
    OxSkeleton* figure = walkingFigure();
    ASSERT_NE(figure, nullptr);
    pane->showPane();
    QVector<int> everyFrame;
    for (int frame = 0; frame < 12; ++frame)
        everyFrame << frame;
    // The marks follow a burst of key changes once it is over.
    oxtest::waitUntil([&] { return pane->getSlider()->getKeyFrames() == everyFrame; });
    const int step = oxScene->getTimeStep();
    ASSERT_EQ(step, 192);
    EXPECT_EQ(pane->getTotalFramesBox()->value(), 12);
    EXPECT_EQ(pane->getFrameRateBox()->value(), 25);
    EXPECT_EQ(pane->getEndBox()->value(), 12);
    EXPECT_EQ(pane->getSlider()->maximum(), 12);
    EXPECT_EQ(pane->getSlider()->getKeyFrames(), everyFrame) << "the figure's bones hold a key at each frame";

    OxFloatProperty* hip = figure->getNodeChild(0)->getYRotControl();
    ASSERT_NE(hip->getDoubleValue(0), hip->getDoubleValue(10 * step)) << "the walk turns the hip";
    const double atStart = hip->getDoubleValue();
    OxTimeSlider* slider = pane->getSlider();
    drag(slider, handleAt(slider, 0), handleAt(slider, 10));
    screenshot(QStringLiteral("frame10"));
    EXPECT_EQ(oxScene->getTime(), 10 * step);
    EXPECT_EQ(pane->getFrameBox()->value(), 10);
    EXPECT_DOUBLE_EQ(hip->getDoubleValue(), hip->getDoubleValue(10 * step));
    EXPECT_NE(hip->getDoubleValue(), atStart);

    // The box and the transport buttons move the same time.
    pane->getFrameBox()->setValue(4);
    EXPECT_EQ(oxScene->getFrame(), 4);
    const QList<QPair<const char*, int>> buttons{
        {"OxTimeForwardButton", 5}, {"OxTimeBackButton", 4}, {"OxTimeEndButton", 12}, {"OxTimeStartButton", 0}};
    for (const auto& [name, frame] : buttons) {
        pane->findChild<QAbstractButton*>(QLatin1String(name))->click();
        EXPECT_EQ(oxScene->getFrame(), frame) << name;
    }
}

TEST_F(TimelineInTheWindow, PlayRunsThePlayRangeAtTheFrameRateOnceOrInALoop)
{
    triggerMenu(QStringLiteral("Window/Timeline"));
    OxTimePane* pane = timePane();
    ASSERT_NE(pane, nullptr);
    // Ten frames at 50 frames a second: a fifth of a second a run.
    pane->getFrameRateBox()->setValue(50);
    EXPECT_EQ(oxScene->getTimeStep(), 96);
    pane->getTotalFramesBox()->setValue(10);
    pane->getStartBox()->setValue(0);
    pane->getEndBox()->setValue(10);
    EXPECT_EQ(oxScene->getAnimRange(), OxTimeRange(0, 10 * 96));
    EXPECT_EQ(oxScene->getPlayRange(), OxTimeRange(0, 10 * 96));

    QList<int> seen;
    QObject::connect(oxScene, &OxScene::timeChanged, pane, [&seen](int time) { seen << time / 96; });
    int starts = 0;
    int ends = 0;
    QObject::connect(oxScene, &OxScene::playbackStarted, pane, [&starts] { ++starts; });
    QObject::connect(oxScene, &OxScene::playbackFinished, pane, [&ends] { ++ends; });
    QElapsedTimer clock;
    clock.start();
    pane->getPlayButton()->click();
    EXPECT_TRUE(oxScene->isPlaying());
    EXPECT_FALSE(pane->getPlayButton()->isEnabled());
    while (pane->isPlaying() && clock.elapsed() < 5000)
        wait(10);
    EXPECT_GE(clock.elapsed(), 180) << "ten frames at 50 fps take 0.2 s";
    EXPECT_FALSE(oxScene->isPlaying());
    EXPECT_EQ(oxScene->getFrame(), 10) << "a run without loop stops at the end";
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));

    seen.clear();
    pane->getLoopButton()->click();
    pane->getPlayButton()->click();
    wait(700);
    EXPECT_TRUE(pane->isPlaying()) << "a loop plays on";
    EXPECT_FALSE(std::is_sorted(seen.begin(), seen.end())) << "a loop goes back to the start";
    pane->getStopButton()->click();
    EXPECT_FALSE(pane->isPlaying());
    EXPECT_FALSE(oxScene->isPlaying());
    EXPECT_EQ(ends, 2);
}

TEST_F(TimelineInTheWindow, LipSyncsOpenTimelineShowsThePaneAndGreysItself)
{
    OxTimePane* time = timePane();
    ASSERT_NE(time, nullptr);
    time->hidePane();
    QWidget* lipSync = showPane(QStringLiteral("Lip Sync"));
    ASSERT_NE(lipSync, nullptr);
    auto* open = lipSync->findChild<QPushButton*>(QStringLiteral("ParloOpenTimelineButton"));
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->isEnabled());
    open->click();
    settle();
    EXPECT_TRUE(time->isPaneShown());
    EXPECT_FALSE(open->isEnabled());
    screenshot(QStringLiteral("opened"));
    triggerMenu(QStringLiteral("Window/Timeline"));
    EXPECT_FALSE(time->isPaneShown());
    EXPECT_TRUE(open->isEnabled()) << "the pane closed, the button can open it again";
}

// Both panes share the dock's tabs: with Lip Sync in front the timeline is out
// of sight, and Open Timeline brings its tab forward.
TEST_F(TimelineInTheWindow, LipSyncsOpenTimelineBringsTheTimelineFromBehindItsTab)
{
    OxTimePane* time = timePane();
    ASSERT_NE(time, nullptr);
    ASSERT_NE(showPane(QStringLiteral("Timeline")), nullptr);
    QWidget* lipSync = showPane(QStringLiteral("Lip Sync"));
    ASSERT_NE(lipSync, nullptr);
    settle();
    ASSERT_TRUE(time->isBehindAnotherTab());
    auto* open = lipSync->findChild<QPushButton*>(QStringLiteral("ParloOpenTimelineButton"));
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->isEnabled()) << "the timeline behind its tab is out of sight";
    open->click();
    settle();
    EXPECT_TRUE(time->isPaneShown());
    EXPECT_FALSE(time->isBehindAnotherTab());
    EXPECT_FALSE(open->isEnabled());
    screenshot(QStringLiteral("brought-forward"));
}

} // namespace
