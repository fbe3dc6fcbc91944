// The analysis measured against espeak-ng: it speaks known sentences and says when each
// phoneme and word sounds; the engine, given the recording, must find much the same.
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "spokensample.h"
#include "talkbackrun.h"

namespace {

// Scores the engine's phonemes and words against the times espeak-ng reports for the speech it
// synthesised. The helpers reduce phonemes to three coarse classes, sample both timelines at the
// same instants and pair words by text, giving shares that the tests hold to minimum values. Short
// sentences run with and without a transcript and through sox conversions. Long texts run through
// the same measures to show whether the alignment drifts.
enum SoundClass { Silence, Sonorant, Obstruent };

SoundClass classOf(int phoneme)
{
    // Whatever is neither listed here nor a silence counts as sonorant, so a phoneme name new to
    // the engine lands there until it is added.
    static const std::vector<std::string> obstruents = {"S", "Sh", "Z",  "Zh", "F", "Th", "V", "Dh", "Hh",
                                                        "B", "D",  "Jh", "G",  "P", "T",  "K", "Ch", "Flap"};
    const std::string name = phonemeName(phoneme);
    // A negative number stands for no phoneme at that time and counts as silence.
    if (phoneme < 0 || name == "Sil" || name == "ShortSil")
        return Silence;
    return std::find(obstruents.begin(), obstruents.end(), name) != obstruents.end() ? Obstruent : Sonorant;
}

// Frames of 10 ms, compared at their middles.
std::vector<double> frameTimes(double duration)
{
    std::vector<double> times;
    // A duration of 0.03 s gives 0.005, 0.015 and 0.025.
    for (double t = 0.005; t < duration; t += 0.01)
        times.push_back(t);
    return times;
}

// A frame belongs to a pause when its whole 25 ms window lies in it.
bool inPause(const SpokenSample& spoken, double t)
{
    // Probes both ends and the middle of the window. For a pause from 1.000 to 1.030 s, the frame
    // at 1.015 counts, since its window runs from 1.0025 to 1.0275. The frames at 1.005 and 1.025
    // reach outside the pause and are left out.
    return classOf(spoken.phonemeAt(t - 0.0125)) == Silence && classOf(spoken.phonemeAt(t)) == Silence &&
           classOf(spoken.phonemeAt(t + 0.0125)) == Silence;
}

// Looks only at frames where the reference pauses. Silence found in the middle of speech does not
// lower this share; it lowers classAgreement, which is why the tests check both.
double pauseShare(const SpokenSample& spoken, const TalkBackResult& found)
{
    int pauses = 0, silent = 0;
    for (double t : frameTimes(spoken.duration))
        if (inPause(spoken, t)) {
            ++pauses;
            silent += classOf(found.phonemeAt(t)) == Silence;
        }
    // A recording without a pause frame has nothing to miss and scores 1.
    return pauses ? double(silent) / pauses : 1.0;
}

// Compares classes and not phonemes, so one vowel taken for another still agrees, while a vowel
// taken for a stop does not.
double classAgreement(const SpokenSample& spoken, const TalkBackResult& found)
{
    const std::vector<double> times = frameTimes(spoken.duration);
    int agree = 0;
    for (double t : times)
        agree += classOf(spoken.phonemeAt(t)) == classOf(found.phonemeAt(t));
    return double(agree) / times.size();
}

// Pauses are dropped so that the comparison of sequences rests on sounds alone, however many
// silences either side reports.
std::vector<int> spokenSounds(const std::vector<TalkBackResult::Timed>& phonemes)
{
    std::vector<int> sounds;
    for (const auto& p : phonemes)
        if (p.phoneme >= 0 && classOf(p.phoneme) != Silence)
            sounds.push_back(p.phoneme);
    return sounds;
}

// Length of the longest run of phonemes that both lists hold in the same order, gaps allowed. It
// ignores times: {5, 7, 9} against {5, 9, 7} gives 2, as 5 can be followed by 7 or by 9 but not by
// both.
size_t commonSubsequence(const std::vector<int>& a, const std::vector<int>& b)
{
    // The extra row and column of zeros stand for empty prefixes. They let the loops start at 1
    // and look back without a bounds check, and make the result 0 when either list is empty.
    std::vector<std::vector<size_t>> table(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = 1; j <= b.size(); ++j)
            table[i][j] = a[i - 1] == b[j - 1] ? table[i - 1][j - 1] + 1 : std::max(table[i - 1][j], table[i][j - 1]);
    return table[a.size()][b.size()];
}

void expectTimesInside(const TalkBackResult& found, double duration)
{
    for (const auto* list : {&found.phonemes, &found.words})
        for (const auto& t : *list) {
            EXPECT_GE(t.start, 0);
            EXPECT_LE(t.start, t.end);
            EXPECT_LE(t.end, duration + 1e-5); // soxi gives microseconds
        }
    // Keys get no rounding allowance at the end, unlike the phonemes and words above.
    for (const auto* tracks : {&found.speech, &found.gestures})
        for (const auto& track : *tracks)
            for (const auto& key : track) {
                EXPECT_GE(key.time, 0);
                EXPECT_LE(key.time, duration);
            }
}

// How far from espeak-ng's the analysis puts each of its words' starts. espeak-ng joins some short
// words to the word before them ("in the"): its words are matched in order by text.
std::vector<double> wordStartErrors(const SpokenSample& spoken, const TalkBackResult& found)
{
    std::vector<double> errors;
    // Moves only forward through the found words. With reference words "cats", "sun" and found
    // words "cats", "the", "sun", it passes over "the" and pairs "sun" with "sun".
    size_t next = 0;
    for (const auto& w : spoken.words) {
        while (next < found.words.size() &&
               QString::fromStdString(found.words[next].text).compare(QString::fromStdString(w.text), Qt::CaseInsensitive) != 0)
            ++next;
        if (next == found.words.size()) {
            // A reference word that cannot be paired fails the test here. The empty list returned
            // then also fails the callers' minimum shares, since shareWithin gives 0 for it.
            ADD_FAILURE() << "no word " << w.text << " in order";
            return {};
        }
        errors.push_back(std::fabs(found.words[next].start - w.start));
        // Steps past the matched word, so that a second "the" in the sentence pairs with a later
        // one and not with the same one again.
        ++next;
    }
    return errors;
}

// The limit itself counts as within. An empty list gives 0 and not 1, so missing measurements
// cannot pass as good ones.
double shareWithin(const std::vector<double>& errors, double seconds)
{
    const auto close = std::count_if(errors.begin(), errors.end(), [seconds](double e) { return e <= seconds; });
    return errors.empty() ? 0 : double(close) / errors.size();
}

struct Sentence {
    // Becomes part of the test's name and of file names, so it must be unique and hold only
    // characters that GoogleTest accepts in a test name.
    const char* name;
    const char* spoken;     // what espeak-ng reads, SSML allowed
    const char* transcript; // what the engine is told
};

// The break in the second sentence puts a long pause between two words. The transcript does not
// mention it, so the engine has to find it in the sound.
const Sentence sentences[] = {
    {"fox", "The quick brown fox jumps over the lazy dog.", "The quick brown fox jumps over the lazy dog."},
    {"shells", "<speak>She sells sea shells <break time=\"700ms\"/> on the sandy shore.</speak>",
     "She sells sea shells on the sandy shore."},
    {"cats", "Big cats sat on a mat in the sun at noon.", "Big cats sat on a mat in the sun at noon."},
};

class SpeechAnalysis : public testing::TestWithParam<Sentence> {
protected:
    // One folder serves all tests of the suite: it is made before the first and deleted, with the
    // recordings in it, after the last.
    static void SetUpTestSuite() { folder = new QTemporaryDir; }
    static void TearDownTestSuite() { delete folder; }

    SpokenSample spoken() const { return SpokenSample::speak(folder->path(), GetParam().name, GetParam().spoken); }

    static QTemporaryDir* folder;
    // Unlike the folder, this is created afresh for each test, because GoogleTest builds a new
    // fixture object every time.
    TalkBackRun run;
};

// Null until SetUpTestSuite runs, so the folder can be used only from within a test.
QTemporaryDir* SpeechAnalysis::folder = nullptr;

TEST_P(SpeechAnalysis, withoutTranscriptFindsPausesAndSoundClasses)
{
    const SpokenSample s = spoken();
    const TalkBackResult found = run.analyse(s.wav, "");
    // Words can come only from a transcript; without one there are just phonemes.
    EXPECT_TRUE(found.words.empty());
    EXPECT_GE(pauseShare(s, found), 0.9);
    EXPECT_GE(classAgreement(s, found), 0.7);
    expectTimesInside(found, s.duration);
    // No mouth shape shorter than the engine's shortest phoneme, but where the sound ends.
    for (size_t p = 0; p + 1 < found.phonemes.size(); ++p)
        EXPECT_GE(found.phonemes[p].end - found.phonemes[p].start, TALKBACK_MIN_PHONEME_SECONDS - 1e-9)
            << phonemeName(found.phonemes[p].phoneme) << " at " << found.phonemes[p].start;
}

TEST_P(SpeechAnalysis, withTranscriptPlacesWordsAndPhonemes)
{
    const SpokenSample s = spoken();
    const TalkBackResult found = run.analyse(s.wav, GetParam().transcript);
    EXPECT_GE(pauseShare(s, found), 0.9);
    EXPECT_GE(classAgreement(s, found), 0.75);
    expectTimesInside(found, s.duration);

    // Splits at everything but letters and apostrophes, so "dog." is expected as "dog". The engine
    // must return the words in the transcript's own spelling and case.
    const QStringList told = QString(GetParam().transcript).split(QRegularExpression("[^A-Za-z']+"), Qt::SkipEmptyParts);
    // Must hold before the loop, which indexes the told words by the position of the found ones.
    ASSERT_EQ(int(found.words.size()), told.size());
    for (size_t i = 0; i < found.words.size(); ++i) {
        EXPECT_EQ(QString::fromStdString(found.words[i].text), told[int(i)]);
        // Words may touch but not overlap, and they must keep the transcript's order.
        if (i > 0) {
            EXPECT_GE(found.words[i].start, found.words[i - 1].end);
        }
    }
    const std::vector<double> errors = wordStartErrors(s, found);
    EXPECT_GE(shareWithin(errors, 0.1), 0.8);
    // With nine reference words, eight must start within 50 ms, as seven of nine is only 0.78.
    EXPECT_GE(shareWithin(errors, 0.05), 0.8);

    const std::vector<int> reference = spokenSounds(s.phonemes);
    // Dividing by 2.0 keeps the half: of 25 reference sounds, at least 13 must turn up in order.
    EXPECT_GE(commonSubsequence(spokenSounds(found.phonemes), reference), reference.size() / 2.0);
}

// The same recording converted by sox: other sample sizes, rates, channels and containers, and padded.
TEST_P(SpeechAnalysis, wordTimesHoldAcrossConversions)
{
    const SpokenSample s = spoken();
    // The converted copies are measured against this result and not against espeak-ng, so an error
    // the engine makes on both does not count here.
    const TalkBackResult original = run.analyse(s.wav, GetParam().transcript);
    struct Conversion {
        const char* file;
        QStringList options;
        // Seconds of silence put before the speech, by which every word is expected to start
        // later.
        double shift;
    };
    const Conversion conversions[] = {
        {"8bit-stereo.wav", {"-b", "8", "-c", "2", "-r", "44100"}, 0},
        {"16bit-8k.wav", {"-b", "16", "-r", "8000"}, 0},
        {"float.wav", {"-e", "floating-point", "-b", "32"}, 0},
        {"24bit.aiff", {"-b", "24"}, 0},
        {"padded.wav", {}, 1.0},
    };
    for (const Conversion& c : conversions) {
        // The sentence's name keeps copies apart in the shared folder, and sox picks the container
        // from the file extension.
        const QString converted = folder->path() + "/" + GetParam().name + "-" + c.file;
        // Repeatable (-R): sox dithers fewer bits with fresh random noise on each run otherwise, and one
        // run in about a dozen moved a word of the 8-bit copy by a frame more than the test allows.
        QStringList arguments = QStringList{"-R", s.wav} + c.options + QStringList{converted};
        // Effects follow the output file on a sox command line, so this has to be appended last.
        // The closing 0 adds nothing at the end of the sound.
        if (c.shift > 0)
            arguments += {"pad", QString::number(c.shift), "0"};
        QProcess sox;
        sox.start("sox", arguments);
        ASSERT_TRUE(sox.waitForFinished(60000));
        ASSERT_EQ(sox.exitCode(), 0) << sox.readAllStandardError().toStdString();
        const TalkBackResult found = run.analyse(converted, GetParam().transcript);
        ASSERT_EQ(found.words.size(), original.words.size()) << c.file;
        // For the padded copy, a word that began at 0.35 s is expected at 1.35 s, give or take 40
        // ms.
        for (size_t i = 0; i < found.words.size(); ++i)
            EXPECT_NEAR(found.words[i].start, original.words[i].start + c.shift, 0.04) << c.file << " " << found.words[i].text;
    }
}

// Long recordings: a paragraph, a minute at one pace, and a minute whose pace changes from sentence
// to sentence as a speaker slows down and hurries along. The alignment must stay anchored to the
// sound throughout, as it is on a sentence.
struct LongSpeech {
    const char* name;
    // A reference, so the list has to outlive the tests. Both lists used below live at namespace
    // scope; a temporary list here would be left dangling.
    const std::vector<std::string>& sentences;
    std::vector<int> wordsAMinute; // per sentence, in turn; none: spoken in one go at the synthesiser's own pace
};

const std::vector<std::string> riverSentences = {
    "We walked along the river in the morning.",
    "The water was calm and the birds were singing.",
    "Later we sat on a bench and talked about the summer.",
    "The children ran across the field with their dog, and their mother called them back for lunch.",
    "After the meal we packed our bags, locked the door and drove slowly home along the coast, where the sun was "
    "setting over the sea.",
    "It had been a long and happy day, and everyone was tired."};

const std::vector<std::string> bakerSentences = {
    "Every morning the old baker opened his shop before the sun came up, and the smell of fresh bread drifted down "
    "the narrow street.",
    "The first customers were usually the workers from the harbour, who bought warm rolls and strong coffee before "
    "their long day on the boats.",
    "Later came the mothers with their children, the teachers on their way to school, and the postman, who always "
    "stopped for a slice of apple cake.",
    "The baker knew every one of them by name, and he remembered what each of them liked best.",
    "When the summer came, tourists began to arrive from the big cities in the north.",
    "They took photographs of the little shop with its blue door and its window full of golden loaves, and some of "
    "them wrote about it in their travel books.",
    "The baker did not mind the attention, but he never changed his prices, and he never made more bread than he "
    "could bake by hand.",
    "In the evening, when the shelves were empty, he swept the floor, counted the coins in the old wooden drawer, and "
    "walked slowly home along the quiet harbour wall, watching the fishing boats come in.",
    "By the time he reached his own door, the lamps were lit and the whole town was going to sleep."};

std::string joinedText(const std::vector<std::string>& sentences)
{
    std::string text;
    for (const std::string& s : sentences)
        text += (text.empty() ? "" : " ") + s;
    return text;
}

// Each sentence at its pace, with the pause a speaker leaves before the next.
std::vector<SpokenSample::Paced> atPaces(const std::vector<std::string>& sentences, const std::vector<int>& wordsAMinute)
{
    std::vector<SpokenSample::Paced> paced;
    for (size_t i = 0; i < sentences.size(); ++i)
        paced.push_back({wordsAMinute[i % wordsAMinute.size()],
                         QString::fromStdString("<speak>" + sentences[i] + "<break time=\"300ms\"/></speak>")});
    return paced;
}

class SpeechAnalysisLong : public testing::TestWithParam<LongSpeech> {};

TEST_P(SpeechAnalysisLong, wordsStayAnchoredToTheSound)
{
    const LongSpeech& speech = GetParam();
    QTemporaryDir folder;
    // The engine gets the same plain text in both branches below and learns nothing of the paces
    // or the breaks.
    const std::string transcript = joinedText(speech.sentences);
    const SpokenSample s = speech.wordsAMinute.empty()
                               ? SpokenSample::speak(folder.path(), speech.name, QString::fromStdString(transcript))
                               : SpokenSample::speak(folder.path(), speech.name, atPaces(speech.sentences, speech.wordsAMinute));
    // Makes sure the recording really is long; on a short one the checks below would say little
    // about drift.
    ASSERT_GT(s.duration, 20.0);
    TalkBackRun run;
    const TalkBackResult found = run.analyse(s.wav, transcript);
    const std::vector<double> errors = wordStartErrors(s, found);
    // Needed before max_element is dereferenced below, since an empty list has no largest element.
    ASSERT_FALSE(errors.empty());
    EXPECT_GE(shareWithin(errors, 0.05), 0.8);
    // The share above would let a fifth of the words be far off. This limit on the worst word
    // catches an alignment that loses its place for a stretch and recovers.
    EXPECT_LE(*std::max_element(errors.begin(), errors.end()), 0.5);
    EXPECT_GE(classAgreement(s, found), 0.75);
}

// The last set gives nine paces for nine sentences, so each has its own, and neighbours differ by
// up to 150 words a minute.
INSTANTIATE_TEST_SUITE_P(
    Recordings, SpeechAnalysisLong,
    testing::Values(LongSpeech{"paragraph", riverSentences, {}}, LongSpeech{"minute", bakerSentences, {}},
                    LongSpeech{"minuteAtChangingPace", bakerSentences, {175, 120, 240, 150, 280, 130, 200, 260, 160}}),
    [](const testing::TestParamInfo<LongSpeech>& info) { return std::string(info.param.name); });

// Each sentence runs through every TEST_P of the fixture, and the test's name ends in the
// sentence's name instead of an index.
INSTANTIATE_TEST_SUITE_P(Sentences, SpeechAnalysis, testing::ValuesIn(sentences),
                         [](const testing::TestParamInfo<Sentence>& info) { return std::string(info.param.name); });

} // namespace
