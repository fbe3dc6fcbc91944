#pragma once

#include "oxcore_export.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class OxAudioClip;
class OxScene;

// Keeps the scene's sound with the scene's time: it plays from the current
// frame when the animation plays, pauses with it, moves when the time is set
// while still or jumps while playing, follows the pace the time advances at
// and stops at the sound's end. Whoever plays the animation drives the
// scene's time; this follows only the scene's signals.
class OXCORE_EXPORT OxSceneSound : public QObject {
    Q_OBJECT
public:
    explicit OxSceneSound(OxScene* scene);

    // Where in the clip the scene's current time falls, in scene ticks;
    // negative before the sound's first frame.
    int clipPosition() const;

private:
    void audioChanged();
    void playbackStarted();
    void playbackFinished();
    void timeChanged();
    void startAt(int position);
    void restartPace();
    void followPace(int advance);

    OxScene* m_scene;
    QPointer<OxAudioClip> m_clip;
    // Since the sound last started: its output is left to begin.
    QElapsedTimer m_started;
    // The pace: scene time advanced in steps of playback over wall time.
    QElapsedTimer m_paceClock;
    int m_paceTicks = 0;
    int m_lastTime = 0;
};
