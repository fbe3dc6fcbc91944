#pragma once

#include "oxbase.h"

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

    // Playback with the animation. The core keeps the position, rate and
    // state the callers set; it outputs no sound.
    Q_INVOKABLE void setCurrentPosition(int position) { m_position = position; }
    Q_INVOKABLE int getCurrentPosition() const { return m_position; }
    Q_INVOKABLE void setRate(double rate) { m_rate = rate; }
    Q_INVOKABLE double getRate() const { return m_rate; }
    Q_INVOKABLE void play() { m_playing = true; }
    Q_INVOKABLE void pause() { m_playing = false; }
    Q_INVOKABLE bool isPlaying() const { return m_playing; }

    OX_SAVES_SECTIONS
    enum AudioSection : short { SectionFile = 90, SectionLength = 91 };

private:
    QString m_fileName;
    int m_length = 0;
    int m_position = 0;
    double m_rate = 1.0;
    bool m_playing = false;
};
