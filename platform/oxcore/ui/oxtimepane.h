#pragma once

#include "oxpane.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

class OxNode;
class OxProperty;
class OxTimeSlider;
class QAbstractButton;
class QSpinBox;

// The "Timeline" pane: the scene's current frame (slider and box), its play
// range and total frames, its frame rate, and the transport that plays the
// play range at that rate, once or in a loop. The slider marks the frames
// where the selected node (a figure: with its bones) holds keys.
//
// Playing marks the scene as playing, so whatever follows playback (the
// scene's sound among it) listens to the scene: playbackStarted and
// playbackFinished bracket a run, and timeChanged reports each frame shown
// as well as every seek by the slider, the boxes or the step buttons.
class OXCORE_EXPORT OxTimePane : public OxPane {
    Q_OBJECT
public:
    OxTimePane();
    ~OxTimePane() override;

    OxTimeSlider* getSlider() const { return m_slider; }
    QSpinBox* getFrameBox() const { return m_frame; }
    QSpinBox* getStartBox() const { return m_start; }
    QSpinBox* getEndBox() const { return m_end; }
    QSpinBox* getTotalFramesBox() const { return m_total; }
    QSpinBox* getFrameRateBox() const { return m_rate; }
    QAbstractButton* getPlayButton() const { return m_play; }
    QAbstractButton* getStopButton() const { return m_stop; }
    QAbstractButton* getLoopButton() const { return m_loop; }
    bool isPlaying() const { return m_ticker.isActive(); }

public Q_SLOTS:
    void play();
    void stop();
    void stepBack();
    void stepForward();
    void goToStart();
    void goToEnd();
    void refresh() override;

private Q_SLOTS:
    void showTime();
    void showRanges();
    void watchSelection();
    void showKeyFrames();
    void advancePlayback();

private:
    QAbstractButton* addButton(const QString& name, const QString& text, const QString& tip, void (OxTimePane::*slot)());
    QSpinBox* addBox(const QString& name, int minimum, int maximum);
    void goToFrame(int frame);
    void setPlayFrames(int start, int end);
    void setTotalFrames(int total);
    void setFrameRate(int framesPerSecond);
    void stopWatchingKeys();

    OxTimeSlider* m_slider;
    QSpinBox* m_frame;
    QSpinBox* m_start;
    QSpinBox* m_end;
    QSpinBox* m_total;
    QSpinBox* m_rate;
    QAbstractButton* m_play = nullptr;
    QAbstractButton* m_stop = nullptr;
    QAbstractButton* m_loop = nullptr;
    // Set while the widgets are brought in line with the scene, so their change signals are not taken as edits.
    bool m_showing = false;
    QTimer m_ticker;
    QElapsedTimer m_clock;
    int m_playFromFrame = 0;
    QPointer<OxNode> m_watched;
    QList<QPointer<OxProperty>> m_watchedProperties;
    // Gathers a burst of key or node changes (an import makes thousands) into one look at the selection's keys.
    QTimer m_marksDue;
};
