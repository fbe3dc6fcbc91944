#pragma once

#include "oxbase.h"

#include <memory>

class OxAudioPlayback;

// A sound the scene plays with its animation: a WAV file, referred to by
// path, with its length in scene time units (4800 a second).
class OXCORE_EXPORT OxAudioClip : public OxBase {
    Q_OBJECT
public:
    // Result codes of importFile.
    enum Result : unsigned int { Ok = 0, UnknownFormat = 511, CannotOpen = 512 };

    Q_INVOKABLE OxAudioClip();

    // Reads the length of a sound file (WAV and the other formats libsndfile
    // reads) and keeps its path.
    Q_INVOKABLE unsigned int importFile(const QString& path);
    Q_INVOKABLE QString getFilename() const { return m_fileName; }
    Q_INVOKABLE int getLength() const { return m_length; }

    ~OxAudioClip() override;

    // Playback through the desktop's audio output, in scene time units. A
    // position set while playing moves the sound there; a rate set while
    // playing takes effect at once. Playing stops by itself at the end.
    Q_INVOKABLE void setCurrentPosition(int position);
    Q_INVOKABLE int getCurrentPosition() const;
    Q_INVOKABLE void setRate(double rate);
    Q_INVOKABLE double getRate() const { return m_rate; }
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE bool isPlaying() const { return m_playing; }

Q_SIGNALS:
    // Playing reached the sound's end.
    void playbackFinished();

public:
    OX_SAVES_SECTIONS
    enum AudioSection : short { SectionFile = 90, SectionLength = 91 };

private:
    void startOutput();
    void outputFinished();

    std::unique_ptr<OxAudioPlayback> m_output;
    QString m_fileName;
    int m_length = 0;
    int m_position = 0;
    double m_rate = 1.0;
    bool m_playing = false;
};
