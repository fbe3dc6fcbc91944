/*
 * Drives a Strinder layer by hand and checks what it writes: keys on the figure's "smile"
 * property, keys on the layer's own control point, scene time, ranges, audio and undo steps.
 * StrinderRecording builds two dots, smile 0 at x 0 and smile 1 at x 100, so a drag's x over 100
 * is the smile value to expect. A drag runs startDrag, a number of timerUpdate calls, then
 * endDrag, with the elapsed time coming from SteppedClock rather than the real clock. StrinderFill
 * adds control keys and sends time changes straight to the layer to test the filling of frames
 * between them.
 */
#include "oxaudioclip.h"
#include "oxbone.h"
#include "oxcontrolpoint.h"
#include "oxfloatproperty.h"
#include "oxpointkey.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstrinderclock.h"
#include "oxstrinderlayer.h"
#include "oxstrinderpose.h"
#include "oxundostack.h"
#include "strindertest.h"

#include <QDataStream>
#include <QDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// A clock that reports the milliseconds the test sets.
class SteppedClock : public OxStrinderClock {
public:
    void start() override {}
    // Every call gives the same amount, so elapsed time in a drag is ticks times
    // millisecondsPerTick, whatever the speed of the machine.
    qint64 restart() override { return millisecondsPerTick; }
    qint64 millisecondsPerTick = 20;
};

QList<OxTime> keyTimes(const OxFloatProperty* property)
{
    QList<OxTime> times;
    for (int k = 0; k < property->getNumKeys(); ++k)
        times << property->getKeyTime(k);
    return times;
}

QList<OxTime> keyTimes(const OxControlPoint* point)
{
    QList<OxTime> times;
    for (const OxPointKey* key : point->getKeys())
        times << key->getTime();
    return times;
}

// True for an empty list as well, so a test that needs keys to exist must check that separately.
bool allOnFrames(const QList<OxTime>& times, OxTime step)
{
    return std::all_of(times.begin(), times.end(), [step](OxTime t) { return t % step == 0; });
}

// A PCM WAV of `seconds` of silence at 8000 samples a second.
QString writeWav(const QString& folder, int seconds)
{
    const QString path = QDir(folder).filePath(QStringLiteral("voice.wav"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    // One byte a sample and one channel: 2 seconds give 16000 bytes of data and a RIFF size of 36
    // + 16000 = 16036.
    const quint32 data = quint32(8000 * seconds);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + data);
    out.writeRawData("WAVEfmt ", 8);
    // The format chunk in order: its size 16, PCM, one channel, sample rate, bytes a second, bytes
    // a sample frame, bits a sample. The two 8000s agree because a frame is one byte.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1) << quint16(8);
    out.writeRawData("data", 4);
    out << data;
    // Samples of 8 bits are unsigned in a WAV, so silence is the middle value 128 and not 0.
    out.writeRawData(QByteArray(int(data), char(128)).constData(), int(data));
    return path;
}

class StrinderRecording : public oxtest::StrinderTest {
public:
    void SetUp() override
    {
        StrinderTest::SetUp();
        fig = oxtest::addStrinderFigure(QStringLiteral("Figure"));
        layer = std::make_unique<OxStrinderLayer>();
        clock = new SteppedClock;
        layer->setClock(clock);
        layer->setNode(fig.figure);
        // A pose takes the figure's values at the moment it is added, so each smile value must be
        // set before its addPose.
        fig.smile->setValue(0.0f);
        layer->addPose(0, 0);
        fig.smile->setValue(1.0f);
        layer->addPose(100, 0);
        // Neither dot has this value, so an undo that brings 0.5 back can be told from one that
        // leaves a dot's value.
        fig.smile->setValue(0.5f);
        pane = std::make_unique<oxtest::FakeStrinderPane>();
        pane->currentMode = OxStrinderPaneLink::RecordMode;
        oxScene->setTimeStep(160);
        // Two seconds leave room for the one-second drag to end before the range does. Cases about
        // the range's end set shorter ones.
        oxScene->setPlayRange(OxTimeRange(0, 2 * OX_TICKS_PER_SECOND));
        oxScene->setAnimRange(OxTimeRange(0, 2 * OX_TICKS_PER_SECOND));
        oxScene->setTime(0);
        // Comes last so that the tests can count undo steps from zero.
        oxUndoStack->clear();
    }
    void TearDown() override
    {
        layer.reset();
        pane.reset();
        oxScene->setAudio(nullptr, 0);
        StrinderTest::TearDown();
    }
    void drag(float x, int ticks, qint64 milliseconds)
    {
        // The ticks are called directly, so no event loop has to run. At 4800 time units a second,
        // 3 ticks of 100 ms cover 0.3 * 4800 = 1440.
        layer->startDrag(x, 0);
        clock->millisecondsPerTick = milliseconds;
        for (int i = 0; i < ticks; ++i)
            layer->timerUpdate();
        layer->endDrag();
    }

    oxtest::StrinderFigure fig;
    std::unique_ptr<OxStrinderLayer> layer;
    std::unique_ptr<oxtest::FakeStrinderPane> pane;
    SteppedClock* clock = nullptr;
};

struct RecordingCase {
    const char* name;
    std::function<void(StrinderRecording&)> check;
};

TEST_F(StrinderRecording, dragsRecordPreviewAndFillInTheirWays)
{
    const RecordingCase cases[] = {
        {"a second at step 160 advances 4800 ticks and keys frames",
         [](StrinderRecording& t) {
             // A tick of 20 ms is 96 time units, less than a frame of 160, so most ticks fall
             // between frames and the keys still have to land on multiples of 160.
             t.drag(25, 50, 20);
             EXPECT_EQ(t.layer->getRecordTime(), 4800);
             EXPECT_EQ(oxScene->getTime(), 4800);
             const QList<OxTime> keys = keyTimes(t.fig.smile);
             // 4800 / 160 gives 30 frames. This check also keeps allOnFrames from passing on an
             // empty list.
             EXPECT_GE(keys.size(), 30);
             EXPECT_TRUE(allOnFrames(keys, 160));
             EXPECT_TRUE(allOnFrames(keyTimes(t.layer->getControlPoint()), 160));
             EXPECT_EQ(keyTimes(t.layer->getControlPoint()).last(), 4800);
             EXPECT_NEAR(t.fig.smile->getRawValue(4800), 0.25, 1e-6);
         }},
        {"extend frames on widens the animation and play ranges",
         [](StrinderRecording& t) {
             oxScene->setPlayRange(OxTimeRange(0, 800));
             oxScene->setAnimRange(OxTimeRange(0, 640));
             t.drag(25, 3, 100);
             EXPECT_EQ(t.layer->getWriteTime(), 1440);
             // The write time of 1440 lies past both old ends, and both ranges now end one step
             // further on, at 1440 + 160.
             EXPECT_EQ(oxScene->getPlayRange().end, 1600);
             EXPECT_EQ(oxScene->getAnimRange().end, 1600);
         }},
        {"extend frames off stops at the play range's end",
         [](StrinderRecording& t) {
             t.pane->extendFramesOn = false;
             oxScene->setPlayRange(OxTimeRange(0, 800));
             // 600 ms would reach 2880, far past the range's end at 800, so the last key shows
             // where writing stopped.
             t.drag(25, 6, 100);
             EXPECT_EQ(t.layer->getWriteTime(), 800);
             EXPECT_EQ(oxScene->getTime(), 800);
             EXPECT_EQ(oxScene->getPlayRange().end, 800);
             EXPECT_EQ(keyTimes(t.fig.smile).last(), 800);
         }},
        {"preview writes at the press time and never moves time",
         [](StrinderRecording& t) {
             t.pane->currentMode = OxStrinderPaneLink::PreviewMode;
             oxScene->setTime(320);
             t.drag(75, 10, 50);
             EXPECT_EQ(oxScene->getTime(), 320);
             // All ten ticks write to the same key at 320, although 500 ms go by.
             EXPECT_EQ(keyTimes(t.fig.smile), QList<OxTime>{320});
             EXPECT_NEAR(t.fig.smile->getRawValue(320), 0.75, 1e-6);
         }},
        {"a release accepts one step that undoes values and control keys",
         [](StrinderRecording& t) {
             t.drag(25, 10, 20);
             EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Strindering"));
             EXPECT_EQ(oxUndoStack->count(), 1);
             oxUndoStack->undo();
             EXPECT_TRUE(keyTimes(t.fig.smile).isEmpty());
             EXPECT_FLOAT_EQ(float(t.fig.smile->getRawValue()), 0.5f);
             EXPECT_TRUE(t.layer->getControlPoint()->getKeys().isEmpty());
         }},
        {"the press starts the scene's audio where the scene time is, the release pauses it",
         [](StrinderRecording& t) {
             auto* clip = new OxAudioClip;
             clip->setParent(oxScene);
             // A failed assertion leaves only this lambda; the loop goes on with the next case,
             // which gets a new fixture.
             ASSERT_EQ(clip->importFile(writeWav(t.folder.path(), 2)), OxAudioClip::Ok);
             oxScene->setAudio(clip, 3);
             oxScene->setTime(320);
             t.layer->startDrag(10, 0);
             EXPECT_TRUE(clip->isPlaying());
             // The clip was set with an offset of 3 frames, so its position is ahead of the scene
             // time: 320 + 480 = 800.
             EXPECT_EQ(clip->getCurrentPosition(), 320 + 160 * 3);
             EXPECT_EQ(clip->getRate(), 1.0);
             t.layer->endDrag();
             EXPECT_FALSE(clip->isPlaying());
         }},
    };
    for (const RecordingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so that fixture is taken down first. Each case
        // then starts from a new one, and the framework's own TearDown ends the last.
        TearDown();
        SetUp();
        c.check(*this);
    }
}

// Control keys at frames 0 (left dot) and 10 (right dot), stepped through.
class StrinderFill : public StrinderRecording {
public:
    void SetUp() override
    {
        StrinderRecording::SetUp();
        // Keeps a drag in these tests from moving time; the time changes come from stepThrough
        // alone.
        pane->currentMode = OxStrinderPaneLink::PreviewMode;
        // The arguments are x, y and time. With the second key at x 100 and time 1600, the point
        // moves 10 in x for each frame of 160.
        layer->getControlPoint()->addKey(new OxPointKey(0, 0, 0));
        layer->getControlPoint()->addKey(new OxPointKey(100, 0, 1600));
    }
    void stepThrough(OxTime from, OxTime to)
    {
        // Tells the layer about each frame including `to`, without setting the scene's time.
        for (OxTime time = from; time <= to; time += 160)
            layer->layerTimeChanged(time);
    }
};

TEST_F(StrinderFill, framesBetweenKeysFillAsOneStepClosedAfterHalfASecond)
{
    stepThrough(0, 1600);
    // Eleven frames are visited, but those at 0 and 1600 have control keys already, so only 160 to
    // 1440 are filled.
    EXPECT_EQ(keyTimes(fig.smile).size(), 9);
    EXPECT_NEAR(fig.smile->getRawValue(800), 0.5, 1e-6);
    // At 320 the point is a fifth of the way, x 20, which gives smile 0.2.
    EXPECT_NEAR(fig.smile->getRawValue(320), 0.2, 1e-6);
    // The step is still open here; it is accepted only once no frame has been filled for half a
    // second.
    EXPECT_FALSE(oxUndoStack->canUndo());
    QTest::qWait(800);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Strinder Fill Frames"));
    // Closed once: the timer does not repeat.
    QTest::qWait(600);
    EXPECT_EQ(oxUndoStack->count(), 1);
    oxUndoStack->undo();
    EXPECT_TRUE(keyTimes(fig.smile).isEmpty());
}

TEST_F(StrinderFill, aDragDuringAnOpenFillStepKeepsTheFilledFramesUndoable)
{
    stepThrough(0, 800);
    drag(25, 3, 20);
    // The drag must close the open fill step before it begins its own, or the two would end up in
    // one step or the filled frames could not be undone.
    ASSERT_EQ(oxUndoStack->count(), 2);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Strindering"));
    oxUndoStack->undo();
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Strinder Fill Frames"));
    oxUndoStack->undo();
    EXPECT_TRUE(keyTimes(fig.smile).isEmpty());
}

TEST_F(StrinderFill, frameOffTheStepOrWithoutFillFramesWritesNothing)
{
    // 170 is 10 past a frame, so nothing is written even with fill frames on. The option is turned
    // off afterwards to test the second reason by itself.
    layer->layerTimeChanged(170);
    pane->fillFramesOn = false;
    stepThrough(160, 1440);
    EXPECT_TRUE(keyTimes(fig.smile).isEmpty());
    // The control point still follows its keys.
    EXPECT_FLOAT_EQ(layer->getControlPoint()->getX(), 90.0f);
}

TEST_F(StrinderFill, clearingTheAnimationRemovesTheLayersKeysInTheRange)
{
    stepThrough(0, 1600);
    // Closes the fill step at once instead of waiting for the timer.
    layer->undoTimeout();
    layer->clearAnimation(OxTimeRange(0, 800));
    EXPECT_TRUE(allOnFrames(keyTimes(fig.smile), 160));
    // The range's end counts as inside: the key at 800 goes too, and 960 is the first one left.
    EXPECT_EQ(keyTimes(fig.smile).first(), 960);
    // Every filled frame got a control key; those in the range are gone.
    EXPECT_EQ(keyTimes(layer->getControlPoint()), (QList<OxTime>{960, 1120, 1280, 1440, 1600}));
}

} // namespace
