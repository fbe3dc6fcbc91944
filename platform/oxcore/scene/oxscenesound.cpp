#include "oxscenesound.h"

#include "oxaudioclip.h"
#include "oxscene.h"
#include "oxtime.h"

#include <cmath>

namespace {

// Time an output is given to begin before its position counts.
constexpr qint64 kSettleMs = 250;
// Wall time over which the pace is measured before the sound follows it.
constexpr qint64 kPaceWindowMs = 500;
// A measured pace this close to the clip's rate leaves the rate alone.
constexpr double kPaceTolerance = 0.05;
// A step of more frames than this is a jump, not playback.
constexpr int kMostFramesAStep = 4;

} // namespace

OxSceneSound::OxSceneSound(OxScene* scene) : m_scene(scene)
{
    connect(scene, &OxScene::audioChanged, this, &OxSceneSound::audioChanged);
    connect(scene, &OxScene::playbackStarted, this, &OxSceneSound::playbackStarted);
    connect(scene, &OxScene::playbackFinished, this, &OxSceneSound::playbackFinished);
    connect(scene, &OxScene::timeChanged, this, &OxSceneSound::timeChanged);
}

int OxSceneSound::clipPosition() const
{
    return m_scene->getTime() - m_scene->getTimeStep() * m_scene->getAudioStartFrame();
}

void OxSceneSound::audioChanged()
{
    if (m_clip)
        m_clip->pause();
    m_clip = qobject_cast<OxAudioClip*>(m_scene->getAudio());
    if (m_scene->isPlaying())
        playbackStarted();
}

void OxSceneSound::playbackStarted()
{
    if (!m_clip)
        return;
    m_clip->setRate(1.0);
    restartPace();
    startAt(clipPosition());
}

void OxSceneSound::playbackFinished()
{
    if (m_clip)
        m_clip->pause();
}

// Plays from `position` when it lies within the sound, else stays silent.
void OxSceneSound::startAt(int position)
{
    m_started.start();
    m_clip->setCurrentPosition(qMax(0, position));
    if (position >= 0 && position < m_clip->getLength())
        m_clip->play();
    else
        m_clip->pause();
}

void OxSceneSound::timeChanged()
{
    if (!m_clip)
        return;
    const int position = clipPosition();
    if (!m_scene->isPlaying()) {
        m_clip->setCurrentPosition(qMax(0, position));
        return;
    }
    followPace(m_scene->getTime() - m_lastTime);
    if (position < 0 || position >= m_clip->getLength()) {
        m_clip->pause();
        return;
    }
    // Off by more than a frame (a jump, a loop, the sound's first frame
    // reached): the sound moves to the scene.
    const int frame = qMax(1, m_scene->getTimeStep());
    const bool settled = m_started.isValid() && m_started.elapsed() >= kSettleMs;
    if (!m_clip->isPlaying() || (settled && std::abs(m_clip->getCurrentPosition() - position) > frame))
        startAt(position);
}

void OxSceneSound::restartPace()
{
    m_paceClock.start();
    m_paceTicks = 0;
    m_lastTime = m_scene->getTime();
}

// The animation may advance slower or faster than real time: the sound
// plays at the pace the scene's time actually moves.
void OxSceneSound::followPace(int advance)
{
    if (advance <= 0 || advance > kMostFramesAStep * qMax(1, m_scene->getTimeStep())) {
        restartPace();
        return;
    }
    m_lastTime = m_scene->getTime();
    m_paceTicks += advance;
    const qint64 elapsed = m_paceClock.elapsed();
    if (elapsed < kPaceWindowMs)
        return;
    const double pace = m_paceTicks * 1000.0 / (double(elapsed) * OX_TICKS_PER_SECOND);
    if (std::abs(pace - m_clip->getRate()) > kPaceTolerance * m_clip->getRate())
        m_clip->setRate(pace);
    restartPace();
}
