#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "talkbackrun.h"

// A sentence spoken by espeak-ng into a WAV file, with the phoneme and word times it reports.
struct SpokenSample {
    QString wav;
    double duration = 0;                         // as soxi measures the file
    std::vector<TalkBackResult::Timed> phonemes; // in the engine's phoneme set; pauses as Sil
    std::vector<TalkBackResult::Timed> words;

    // The phoneme sounding at a time; Sil outside every phoneme.
    int phonemeAt(double seconds) const;

    // Speaks text (SSML allowed) into folder/name.wav; fails the test when espeak-ng or soxi fail.
    static SpokenSample speak(const QString& folder, const QString& name, const QString& text);
    // Speaks texts one after another, each at its own pace, as a speaker slows down and hurries along.
    struct Paced {
        int wordsAMinute; // the synthesiser's own pace is 175
        QString text;
    };
    static SpokenSample speak(const QString& folder, const QString& name, const std::vector<Paced>& texts);

private:
    // The speechsample tool's recording and events for its text arguments.
    static SpokenSample spokenBy(const QString& wav, const QStringList& texts);
};
