// Speaks a text with espeak-ng into a WAV file and prints the synthesiser's own
// phoneme and word times, the reference the speech analysis is measured against.
//
// speechsample <output.wav> <text, SSML allowed>
// speechsample <output.wav> <words a minute> <text> [<words a minute> <text>]...
// speaks the texts one after another, each at its pace when given, and prints one line per
// event: "phoneme <name> <start> <end>", "word <text> <start> <end>" (seconds), and last
// "duration <seconds>".
#include <espeak-ng/speak_lib.h>
#include <sndfile.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Mark {
    bool isWord;
    std::string name;
    int sample;
};

struct Capture {
    std::vector<short> samples;
    std::vector<Mark> marks;
    std::string text;    // the text being spoken
    int firstSample = 0; // where its sound starts among the samples
};

Capture capture;

int collect(short* wav, int count, espeak_EVENT* events)
{
    if (wav)
        capture.samples.insert(capture.samples.end(), wav, wav + count);
    for (espeak_EVENT* e = events; e->type != espeakEVENT_LIST_TERMINATED; ++e) {
        if (e->type == espeakEVENT_PHONEME)
            capture.marks.push_back(
                {false, std::string(e->id.string, strnlen(e->id.string, 8)), capture.firstSample + e->sample});
        else if (e->type == espeakEVENT_WORD && e->length > 0) { // clause ends come as words without text
            const int begin = e->text_position - 1;
            std::string word = begin >= 0 ? capture.text.substr(begin, e->length) : std::string();
            capture.marks.push_back({true, word, capture.firstSample + e->sample});
        }
    }
    return 0;
}

// The synthesiser marks a word a little before its sound: the word starts with its first phoneme.
double wordStart(size_t index, double duration, int rate)
{
    for (size_t j = index + 1; j < capture.marks.size(); ++j)
        if (!capture.marks[j].isWord)
            return double(capture.marks[j].sample) / rate;
    return duration;
}

// A word ends where the next word's sound or a pause begins.
double wordEnd(size_t index, double duration, int rate)
{
    for (size_t j = index + 1; j < capture.marks.size(); ++j) {
        const Mark& m = capture.marks[j];
        if (m.isWord)
            return wordStart(j, duration, rate);
        if (m.name.rfind('_', 0) == 0)
            return double(m.sample) / rate;
    }
    return duration;
}

double phonemeEnd(size_t index, double duration, int rate)
{
    for (size_t j = index + 1; j < capture.marks.size(); ++j)
        if (!capture.marks[j].isWord)
            return double(capture.marks[j].sample) / rate;
    return duration;
}

// Speaks one text after what was spoken before.
bool speak(const char* text)
{
    capture.text = text;
    capture.firstSample = int(capture.samples.size());
    return espeak_Synth(text, capture.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakSSML, nullptr, nullptr) ==
               EE_OK &&
           espeak_Synchronize() == EE_OK;
}

} // namespace

int main(int argc, char** argv)
{
    const bool paced = argc > 3;
    if (argc < 3 || (paced && argc % 2 != 0)) {
        std::fprintf(stderr, "usage: speechsample <output.wav> <text> | <words a minute> <text>...\n");
        return 2;
    }
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_PHONEME_EVENTS);
    if (rate <= 0 || espeak_SetVoiceByName("en") != EE_OK) {
        std::fprintf(stderr, "speechsample: espeak-ng does not start\n");
        return 1;
    }
    espeak_SetSynthCallback(collect);
    for (int text = paced ? 3 : 2; text < argc; text += 2) {
        if ((paced && espeak_SetParameter(espeakRATE, std::atoi(argv[text - 1]), 0) != EE_OK) || !speak(argv[text])) {
            std::fprintf(stderr, "speechsample: espeak-ng does not speak the text\n");
            return 1;
        }
    }
    espeak_Terminate();

    SF_INFO info = {};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(argv[1], SFM_WRITE, &info);
    if (!file ||
        sf_write_short(file, capture.samples.data(), sf_count_t(capture.samples.size())) != sf_count_t(capture.samples.size())) {
        std::fprintf(stderr, "speechsample: cannot write %s\n", argv[1]);
        if (file)
            sf_close(file);
        return 1;
    }
    sf_close(file);

    const double duration = double(capture.samples.size()) / rate;
    for (size_t i = 0; i < capture.marks.size(); ++i) {
        const Mark& m = capture.marks[i];
        const double start = m.isWord ? wordStart(i, duration, rate) : double(m.sample) / rate;
        const double end = m.isWord ? wordEnd(i, duration, rate) : phonemeEnd(i, duration, rate);
        std::printf("%s %s %.4f %.4f\n", m.isWord ? "word" : "phoneme", m.name.c_str(), start, end);
    }
    std::printf("duration %.4f\n", duration);
    return 0;
}
