/*
 * Turns text into a WAV file together with the timed phonemes and words reported for it. Both
 * forms of speak build an argument list for spokenBy, which runs the helper program, reads its
 * event lines, translates phoneme names through the table and has soxi measure the recording.
 * Failures here are recorded without stopping, so a sample comes back even then, perhaps with
 * empty lists.
 */
#include "spokensample.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <map>

namespace {

// espeak-ng's phoneme names in the engine's phoneme set; names starting with "_" are pauses.
const std::map<std::string, std::string> espeakPhonemes = {
    {"@", "Ax"},  {"@2", "Ax"}, {"@5", "Ax"}, {"a#", "Ax"}, {"3", "Er"},   {"3:", "Er"}, {"a", "Ae"},   {"aa", "Ae"},
    {"A:", "Aa"}, {"A@", "Aa"}, {"0", "Aa"},  {"aI", "Ay"}, {"aI@", "Ay"}, {"aU", "Aw"}, {"E", "Eh"},   {"e@", "Eh"},
    {"eI", "Ey"}, {"I", "Ih"},  {"I#", "Ih"}, {"I2", "Ih"}, {"i", "Iy"},   {"i:", "Iy"}, {"i@", "Iy"},  {"O:", "Ao"},
    {"O@", "Ao"}, {"o@", "Ao"}, {"OI", "Oy"}, {"oU", "Ow"}, {"U", "Uh"},   {"U@", "Uh"}, {"u:", "Uw"},  {"V", "Ah"},
    {"b", "B"},   {"d", "D"},   {"D", "Dh"},  {"dZ", "Jh"}, {"f", "F"},    {"g", "G"},   {"h", "Hh"},   {"j", "Y"},
    {";", "Y"},   {"k", "K"},   {"l", "L"},   {"l/", "L"},  {"@L", "L"},   {"m", "M"},   {"n", "N"},    {"n-", "N"},
    {"N", "Ng"},  {"p", "P"},   {"r", "R"},   {"r-", "R"},  {"s", "S"},    {"S", "Sh"},  {"t", "T"},    {"?", "T"},
    {"T", "Th"},  {"tS", "Ch"}, {"v", "V"},   {"w", "W"},   {"z", "Z"},    {"Z", "Zh"},  {"*", "Flap"}, {"t#", "Flap"}};

// soxi -D prints the length in seconds followed by a newline, hence the trim. Output that is no
// number converts to 0.
double measuredDuration(const QString& wav)
{
    QProcess soxi;
    soxi.start("soxi", {"-D", wav});
    EXPECT_TRUE(soxi.waitForFinished(30000));
    return soxi.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int SpokenSample::phonemeAt(double seconds) const
{
    // The end is exclusive: with phonemes at 0.1 to 0.2 and 0.2 to 0.3, the time 0.2 belongs to
    // the second.
    for (const auto& p : phonemes)
        if (seconds >= p.start && seconds < p.end)
            return p.phoneme;
    return phonemeIndex("Sil");
}

SpokenSample SpokenSample::speak(const QString& folder, const QString& name, const QString& text)
{
    return spokenBy(folder + "/" + name + ".wav", {text});
}

SpokenSample SpokenSample::speak(const QString& folder, const QString& name, const std::vector<Paced>& texts)
{
    // Pace and text alternate in the list, so two texts give four arguments.
    QStringList arguments;
    for (const Paced& p : texts)
        arguments << QString::number(p.wordsAMinute) << p.text;
    return spokenBy(folder + "/" + name + ".wav", arguments);
}

SpokenSample SpokenSample::spokenBy(const QString& wav, const QStringList& texts)
{
    SpokenSample spoken;
    spoken.wav = wav;
    QProcess helper;
    helper.start(SPEECHSAMPLE_PATH, QStringList{wav} + texts);
    EXPECT_TRUE(helper.waitForFinished(60000));
    EXPECT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().toStdString();
    for (const QByteArray& line : helper.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // An event has four fields: kind, name, start and end. The empty piece after the last
        // newline has one and is dropped.
        if (fields.size() != 4)
            continue;
        // The phoneme stays -1 for words; only phoneme events replace it below.
        TalkBackResult::Timed t{-1, fields[1].toStdString(), fields[2].toDouble(), fields[3].toDouble()};
        if (fields[0] == "word") {
            spoken.words.push_back(t);
            continue;
        }
        if (t.text.rfind('_', 0) == 0)
            t.phoneme = phonemeIndex("Sil");
        else if (espeakPhonemes.count(t.text))
            t.phoneme = phonemeIndex(espeakPhonemes.at(t.text));
        else
            ADD_FAILURE() << "espeak-ng phoneme " << t.text << " has no match";
        spoken.phonemes.push_back(t);
    }
    spoken.duration = measuredDuration(spoken.wav);
    return spoken;
}
