/*
 * Keeps the timeline widgets and the scene in step both ways. Edits run through goToFrame,
 * setPlayFrames, setTotalFrames and setFrameRate into the scene; the scene's signals come back
 * through showTime and showRanges, and m_showing breaks the loop between the two. The scene holds
 * ticks and the widgets show frames, with timeStep() converting between them. Playback reads its
 * frame from a clock, while a timer just asks for it often enough. Key marks are gathered afresh
 * when the selection, its keys or the node list change.
 */
#include "oxtimepane.h"

#include "oxbone.h"
#include "oxnumericproperty.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstyle.h"
#include "oxtimeslider.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
const int kMaxFrames = 1000000;
const int kMaxFrameRate = 240;

// At least 1 even without a scene, because frameOf and the rate calculations divide by it.
int timeStep()
{
    return oxScene ? std::max(1, oxScene->getTimeStep()) : 1;
}

// The fraction is dropped: with a step of 10 ticks, time 29 belongs to frame 2.
int frameOf(OxTime time)
{
    return time / timeStep();
}

// The nodes whose keys the marks show: the node itself and, for a figure, its bones.
QList<OxNode*> keyedNodes(OxNode* node)
{
    QList<OxNode*> nodes{node};
    // Children of a figure that are not bones are passed over, so their keys get no marks.
    if (qobject_cast<OxSkeleton*>(node)) {
        QList<OxNode*> children;
        node->getNodeChildren(children, true);
        for (OxNode* child : qAsConst(children))
            if (qobject_cast<OxBone*>(child))
                nodes << child;
    }
    return nodes;
}
} // namespace

OxTimePane::OxTimePane()
    : OxPane(tr("Timeline")), m_slider(new OxTimeSlider(this)), m_frame(addBox(QStringLiteral("OxTimeFrameBox"), 0, kMaxFrames)),
      m_start(addBox(QStringLiteral("OxTimeStartBox"), 0, kMaxFrames)),
      m_end(addBox(QStringLiteral("OxTimeEndBox"), 0, kMaxFrames)),
      m_total(addBox(QStringLiteral("OxTimeTotalFramesBox"), 1, kMaxFrames)),
      m_rate(addBox(QStringLiteral("OxTimeFrameRateBox"), 1, kMaxFrameRate))
{
    const int margin = OxStyle::customMetric(OxStyle::MarginMetric);
    auto* transport = new QHBoxLayout;
    transport->setSpacing(margin);
    transport->addWidget(
        addButton(QStringLiteral("OxTimeStartButton"), QStringLiteral("|<"), tr("Go to the start"), &OxTimePane::goToStart));
    transport->addWidget(
        addButton(QStringLiteral("OxTimeBackButton"), QStringLiteral("<"), tr("Step a frame back"), &OxTimePane::stepBack));
    m_play = addButton(QStringLiteral("OxTimePlayButton"), tr("Play"), tr("Play the play range"), &OxTimePane::play);
    m_stop = addButton(QStringLiteral("OxTimeStopButton"), tr("Stop"), tr("Stop playing"), &OxTimePane::stop);
    transport->addWidget(m_play);
    transport->addWidget(m_stop);
    transport->addWidget(addButton(QStringLiteral("OxTimeForwardButton"), QStringLiteral(">"), tr("Step a frame forward"),
                                   &OxTimePane::stepForward));
    transport->addWidget(
        addButton(QStringLiteral("OxTimeEndButton"), QStringLiteral(">|"), tr("Go to the end"), &OxTimePane::goToEnd));
    // This button has no slot; advancePlayback reads its checked state when a pass runs past the
    // last frame.
    m_loop = addButton(QStringLiteral("OxTimeLoopButton"), tr("Loop"), tr("Play the play range over and over"), nullptr);
    m_loop->setCheckable(true);
    transport->addWidget(m_loop);
    transport->addStretch();
    transport->addWidget(new QLabel(tr("Frame")));
    transport->addWidget(m_frame);

    auto* ranges = new QGridLayout;
    ranges->setSpacing(margin);
    const QList<QPair<QString, QSpinBox*>> rows{
        {tr("Start"), m_start}, {tr("End"), m_end}, {tr("Total Frames"), m_total}, {tr("Frame Rate"), m_rate}};
    for (int i = 0; i < rows.size(); ++i) {
        // Two label and box pairs share a row: i = 3 puts its label in row 1, column 2 and its box
        // in column 3.
        ranges->addWidget(new QLabel(rows.at(i).first), i / 2, (i % 2) * 2);
        ranges->addWidget(rows.at(i).second, i / 2, (i % 2) * 2 + 1);
    }
    m_rate->setSuffix(tr(" fps"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(m_slider);
    layout->addLayout(transport);
    layout->addLayout(ranges);
    layout->addStretch();

    connect(m_slider, &QSlider::valueChanged, this, &OxTimePane::goToFrame);
    connect(m_frame, QOverload<int>::of(&QSpinBox::valueChanged), this, &OxTimePane::goToFrame);
    // A start moved past the end takes the end along: start 40 with end 30 gives 40 to 40. The end
    // box does the same downwards.
    connect(m_start, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int start) { setPlayFrames(start, std::max(start, m_end->value())); });
    connect(m_end, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int end) { setPlayFrames(std::min(end, m_start->value()), end); });
    connect(m_total, QOverload<int>::of(&QSpinBox::valueChanged), this, &OxTimePane::setTotalFrames);
    connect(m_rate, QOverload<int>::of(&QSpinBox::valueChanged), this, &OxTimePane::setFrameRate);

    m_ticker.setTimerType(Qt::PreciseTimer);
    connect(&m_ticker, &QTimer::timeout, this, &OxTimePane::advancePlayback);
    // With its default interval of zero the timer fires once when control returns to the event
    // loop, however often it was started before that.
    m_marksDue.setSingleShot(true);
    connect(&m_marksDue, &QTimer::timeout, this, &OxTimePane::watchSelection);
    if (oxScene) {
        connect(oxScene, &OxScene::timeChanged, this, &OxTimePane::showTime);
        connect(oxScene, &OxScene::timeStepChanged, this, &OxTimePane::refresh);
        connect(oxScene, &OxScene::playRangeChanged, this, &OxTimePane::showRanges);
        connect(oxScene, &OxScene::animRangeChanged, this, &OxTimePane::showRanges);
        connect(oxScene, &OxScene::sceneCleared, this, &OxTimePane::refresh);
        connect(oxScene, &OxScene::sceneLoaded, this, &OxTimePane::refresh);
        connect(oxScene, &OxScene::primarySelectionChanged, this, &OxTimePane::watchSelection);
        // Bones that join the selected figure later (its import still running) bring their keys.
        connect(oxScene, &OxScene::nodeListChanged, &m_marksDue, QOverload<>::of(&QTimer::start));
        // Whoever ends playback (a scene cleared, a script), the clock stops with it.
        connect(oxScene, &OxScene::playbackFinished, this, [this] {
            m_ticker.stop();
            showTime();
        });
    }
    refresh();
}

OxTimePane::~OxTimePane()
{
    // Without this the scene would stay marked as playing with no timer left to advance or end the
    // run.
    if (isPlaying())
        stop();
}

QAbstractButton* OxTimePane::addButton(const QString& name, const QString& text, const QString& tip, void (OxTimePane::*slot)())
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(tip);
    if (slot)
        connect(button, &QToolButton::clicked, this, slot);
    return button;
}

QSpinBox* OxTimePane::addBox(const QString& name, int minimum, int maximum)
{
    auto* box = new QSpinBox(this);
    box->setObjectName(name);
    box->setRange(minimum, maximum);
    // valueChanged then waits until typing is finished; otherwise typing 120 would seek to frames
    // 1 and 12 on the way.
    box->setKeyboardTracking(false);
    return box;
}

void OxTimePane::refresh()
{
    showRanges();
    watchSelection();
}

void OxTimePane::showTime()
{
    if (!oxScene)
        return;
    const int frame = frameOf(oxScene->getTime());
    // setValue emits valueChanged, which leads to goToFrame. Unguarded, that would write the time
    // back cut down to a whole frame.
    m_showing = true;
    // A time beyond the scene's frames (set by a script) still shows where it is.
    if (frame > m_slider->maximum())
        m_slider->setMaximum(frame);
    // The widened range lasts until showRanges sets it from the scene again.
    if (frame < m_slider->minimum())
        m_slider->setMinimum(frame);
    m_slider->setValue(frame);
    m_frame->setValue(frame);
    m_showing = false;
    m_play->setEnabled(!isPlaying());
    m_stop->setEnabled(isPlaying());
}

void OxTimePane::showRanges()
{
    if (!oxScene)
        return;
    const OxTimeRange anim = oxScene->getAnimRange();
    const OxTimeRange play = oxScene->getPlayRange();
    const int first = frameOf(anim.start);
    // An animation range whose end lies before its start shows as the single frame at its start.
    const int last = std::max(first, frameOf(anim.end));
    m_showing = true;
    m_slider->setRange(first, last);
    // The box goes below zero just as far as the animation range does, but reaches past its end so
    // that later frames can be typed.
    m_frame->setRange(std::min(first, 0), kMaxFrames);
    for (QSpinBox* box : {m_start, m_end})
        box->setRange(first, last);
    // The boxes clamp what they show to the animation range; the scene's own play range is not
    // altered here.
    m_start->setValue(frameOf(play.start));
    m_end->setValue(frameOf(play.end));
    m_total->setValue(std::max(1, last - first));
    // The rate is worked back from the step: a step of a thirtieth of a second's ticks shows as
    // 30.
    m_rate->setValue(int(std::lround(double(OX_TICKS_PER_SECOND) / timeStep())));
    m_showing = false;
    // Comes last because setRange may have clamped the slider's value, and a time beyond the range
    // has to widen it again.
    showTime();
}

void OxTimePane::goToFrame(int frame)
{
    if (m_showing || !oxScene)
        return;
    oxScene->setTime(frame * timeStep());
    // Called directly so that slider and box agree without relying on timeChanged.
    showTime();
}

void OxTimePane::setPlayFrames(int start, int end)
{
    if (m_showing || !oxScene)
        return;
    oxScene->setPlayRange(OxTimeRange(start * timeStep(), end * timeStep()));
}

void OxTimePane::setTotalFrames(int total)
{
    if (m_showing || !oxScene)
        return;
    // Only the end of the animation range moves. With both starting at frame 0 and play running
    // from 20 to 100, a total of 10 pulls the play range to 10 to 10.
    const OxTimeRange anim = oxScene->getAnimRange();
    const OxTimeRange range(anim.start, anim.start + total * timeStep());
    const OxTimeRange play = oxScene->getPlayRange();
    // The play range stays within the frames the scene has.
    const OxTime playEnd = std::min(play.end, range.end);
    // The play range shrinks first, so its end does not lie beyond the animation range between the
    // two calls.
    oxScene->setPlayRange(OxTimeRange(std::min(play.start, playEnd), playEnd));
    oxScene->setAnimRange(range);
}

void OxTimePane::setFrameRate(int framesPerSecond)
{
    if (m_showing || !oxScene || framesPerSecond <= 0)
        return;
    // The step is a whole number of ticks, so a rate that does not divide the ticks evenly is met
    // as closely as rounding allows.
    oxScene->setTimeStep(int(std::lround(double(OX_TICKS_PER_SECOND) / framesPerSecond)));
}

void OxTimePane::stepBack()
{
    // The step is not held to the play range; showTime widens the slider if the frame falls
    // outside it.
    if (oxScene)
        goToFrame(oxScene->getFrame() - 1);
}

void OxTimePane::stepForward()
{
    if (oxScene)
        goToFrame(oxScene->getFrame() + 1);
}

void OxTimePane::goToStart()
{
    if (oxScene)
        goToFrame(frameOf(oxScene->getPlayRange().start));
}

void OxTimePane::goToEnd()
{
    if (oxScene)
        goToFrame(frameOf(oxScene->getPlayRange().end));
}

void OxTimePane::play()
{
    if (!oxScene || isPlaying())
        return;
    const OxTimeRange range = oxScene->getPlayRange();
    int frame = oxScene->getFrame();
    // Play from the start when the current frame lies outside the range or at its end.
    if (frame < frameOf(range.start) || frame >= frameOf(range.end))
        frame = frameOf(range.start);
    // This frame and the clock together define the position: starting from 10 at 30 fps, 500 ms
    // later the frame is 25.
    m_playFromFrame = frame;
    m_clock.start();
    const double rate = double(OX_TICKS_PER_SECOND) / timeStep();
    // The timer runs about twice per frame, 16 ms at 30 fps, so a new frame is noticed soon after
    // it is due. An interval of 0 would fire without pause.
    m_ticker.start(std::max(1, int(1000.0 / rate / 2)));
    // The timer already runs, so isPlaying() is true for whoever reacts to these calls, and the
    // time is in place before playback is announced.
    oxScene->setTime(frame * timeStep());
    oxScene->setPlaying(true);
    showTime();
}

void OxTimePane::stop()
{
    // isPlaying() reads this timer, so it has to stop before the scene's signals and showTime
    // update the buttons.
    m_ticker.stop();
    if (oxScene)
        oxScene->setPlaying(false);
    showTime();
}

void OxTimePane::advancePlayback()
{
    if (!oxScene) {
        m_ticker.stop();
        return;
    }
    // Frames follow the clock, so a slow redraw skips frames rather than slowing the motion.
    const double rate = double(OX_TICKS_PER_SECOND) / timeStep();
    // The range is read on each tick, so a change to it during playback takes effect at once.
    const int first = frameOf(oxScene->getPlayRange().start);
    const int last = frameOf(oxScene->getPlayRange().end);
    int frame = m_playFromFrame + int(m_clock.elapsed() * rate / 1000.0);
    // Passing the last frame, not reaching it, ends the pass, so the last frame is shown for its
    // full time.
    if (frame > last) {
        if (!m_loop->isChecked()) {
            // A late tick may have jumped over the last frame, so it is set explicitly before
            // stopping.
            oxScene->setTime(last * timeStep());
            stop();
            return;
        }
        // Start frame and clock are reset together; resetting one alone would make the next frame
        // come out wrong.
        m_playFromFrame = frame = first;
        m_clock.restart();
    }
    // Several ticks can fall within one frame, and those must not set the same time again.
    if (frame != oxScene->getFrame())
        oxScene->setTime(frame * timeStep());
}

void OxTimePane::watchSelection()
{
    // The old connections go first, so a node no longer selected does not start the timer and no
    // property is connected twice.
    stopWatchingKeys();
    m_watched = oxScene ? oxScene->getPrimarySelection() : nullptr;
    if (m_watched)
        for (OxNode* node : keyedNodes(m_watched))
            for (OxProperty* property : node->propertyList()) {
                connect(property, &OxProperty::keysChanged, &m_marksDue, QOverload<>::of(&QTimer::start));
                m_watchedProperties << property;
            }
    showKeyFrames();
}

void OxTimePane::stopWatchingKeys()
{
    // A property deleted meanwhile reads as null here, and Qt has already dropped its connections.
    for (const QPointer<OxProperty>& property : qAsConst(m_watchedProperties))
        if (property)
            disconnect(property, &OxProperty::keysChanged, &m_marksDue, nullptr);
    m_watchedProperties.clear();
}

void OxTimePane::showKeyFrames()
{
    QVector<int> frames;
    for (const QPointer<OxProperty>& property : qAsConst(m_watchedProperties))
        if (auto* numeric = qobject_cast<OxNumericProperty*>(property.data()))
            for (int i = 0; i < numeric->getNumKeys(); ++i)
                frames << frameOf(numeric->getKeyTime(i));
    // std::unique removes only neighbouring duplicates, hence the sort. Three channels keyed at
    // frame 12 then give one mark.
    std::sort(frames.begin(), frames.end());
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    m_slider->setKeyFrames(frames);
}
