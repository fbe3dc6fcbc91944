#pragma once

#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "talkback.h"

// What one analysis gave, read back through the engine's calls.
struct TalkBackResult {
    struct Timed {
        int phoneme = 0;
        std::string text;
        double start = 0;
        double end = 0;
    };
    struct Key {
        double time, value, slopeIn, slopeOut;
    };
    std::vector<Timed> phonemes;
    std::vector<Timed> words;
    std::vector<std::vector<Key>> speech;
    std::vector<std::vector<Key>> gestures;

    // The phoneme covering a time, or -1.
    int phonemeAt(double seconds) const;
};

// A started engine on a data folder of its own, with a mapping file of numTargets channels.
class TalkBackRun {
public:
    explicit TalkBackRun(int numTargets = 3);
    ~TalkBackRun();

    QString folder() const { return m_folder.path(); }
    std::string mappingPath() const { return m_mapping; }
    TALKBACK_ANALYSIS_SETTINGS settings(int fps = 30, int seed = 7) const;

    // The analysis read back; fails the test when any call fails.
    TalkBackResult analyse(const QString& sound, const std::string& transcript, int fps = 30, int seed = 7) const;

    // A mapping file's text whose weight for phoneme p and channel i is (p + 1) / (i + 1) / 43.
    static std::string mappingText(int numTargets);

private:
    QTemporaryDir m_folder;
    std::string m_mapping;
};

// The engine's phoneme names by index, and back (-1 for another name).
const char* phonemeName(int index);
int phonemeIndex(const std::string& name);

// Writes a mono 16-bit WAV file of samples from -1 to 1; fails the test when it cannot.
void writeSound(const QString& path, const std::vector<float>& samples, int rate);

// Writes a text file; fails the test when it cannot.
void writeTextFile(const QString& path, const std::string& text);
