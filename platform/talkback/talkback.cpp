/*
 * Exposes the analyser through C functions that return codes instead of throwing. One process-wide
 * engine holds the started flag, the letter rules and the open analyses, and its mutex serialises
 * the calls that touch them. Helpers throw on a bad state, handle or index, and guarded turns the
 * exception into its code. Callers start the library, make an analysis, read its tracks, phonemes,
 * words and warnings by handle and index, then release it.
 */
#include "talkback.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <new>

#include "tbanalysis.h"
#include "tberror.h"
#include "tbletterrules.h"
#include "tbmapping.h"
#include "tbsound.h"
#include "tbtext.h"

struct TALKBACK_ANALYSIS {
    talkback::TbAnalysis result;
};

using namespace talkback;

namespace {

struct Engine {
    std::mutex mutex;
    bool started = false;
    TbLetterRules rules;
    // Keyed by the pointer the caller holds, so an unknown handle is refused by its value without
    // being dereferenced; the unique_ptr owns the analysis.
    std::map<TALKBACK_ANALYSIS*, std::unique_ptr<TALKBACK_ANALYSIS>> analyses;
};

Engine& engine()
{
    static Engine e;
    return e;
}

struct ErrorText {
    const char* name;
    const char* description;
};

// Entries follow the order of the consecutive codes from TALKBACK_ERROR on, because
// TalkBackGetErrorText finds them by subtraction. A new code needs its entry at the same place.
const ErrorText errorTexts[] = {
    {"TALKBACK_ERROR", "the engine failed"},
    {"TALKBACK_STARTUP_FAILED_ERR", "the engine could not start (its letter-to-sound rules cannot be read)"},
    {"TALKBACK_SHUTDOWN_FAILED_ERR", "the engine could not shut down"},
    {"TALKBACK_CORE_DATA_NOT_FOUND_ERR", "the engine's data folder does not exist"},
    {"TALKBACK_NULL_PARAMETER_ERR", "a required argument is null"},
    {"TALKBACK_INVALID_PARAMETER_ERR", "an argument is out of its range (settings size, frame rate or seed)"},
    {"TALKBACK_INVALID_ANALYSIS_ERR", "the analysis handle is unknown or released"},
    {"TALKBACK_ANALYSIS_FAILED_ERR", "the transcript could not be aligned with the sound"},
    {"TALKBACK_INVALID_INDEX_ERR", "a track, key, phoneme or word index is out of range"},
    {"TALKBACK_INVALID_TIME_ERR", "a time lies outside the sound"},
    {"TALKBACK_INTERNAL_ERR", "the engine ran out of memory or met an internal fault"},
    {"TALKBACK_COULD_NOT_LOAD_SOUND_ERR", "the sound file is missing, unreadable or holds no samples"},
    {"TALKBACK_STARTUP_NOT_CALLED", "the engine has not been started"},
    {"TALKBACK_CONFIG_PARSE_ERROR", "the phoneme mapping file is missing or malformed"},
    {"TALKBACK_NO_SPEECH_ERR", "no speech was found in the sound for the transcript"},
};

// Runs one engine call under the engine's lock; every failure leaves as its code.
template <typename Call> int guarded(Call call)
{
    // Held for the whole call, a long analysis included. std::mutex is not recursive, so code run
    // in here must use the helpers, not another exported function that locks.
    std::lock_guard<std::mutex> lock(engine().mutex);
    try {
        call();
        return TALKBACK_NOERR;
    } catch (const TbError& e) {
        return e.code();
    } catch (const std::bad_alloc&) {
        return TALKBACK_INTERNAL_ERR;
    }
}

void fail(int code)
{
    throw TbError(code, "");
}

template <typename... Pointers> void requireArguments(const Pointers*... pointers)
{
    if (((pointers == nullptr) || ...))
        fail(TALKBACK_NULL_PARAMETER_ERR);
}

void requireStarted()
{
    if (!engine().started)
        fail(TALKBACK_STARTUP_NOT_CALLED);
}

const TbAnalysis& analysisOf(TALKBACK_ANALYSIS* handle)
{
    // Startup is checked first, so after a shutdown an old handle gives
    // TALKBACK_STARTUP_NOT_CALLED. The returned reference lasts only as long as the analysis is in
    // the map, so callers use it up under the lock.
    requireStarted();
    if (!handle)
        fail(TALKBACK_NULL_PARAMETER_ERR);
    if (!engine().analyses.count(handle))
        fail(TALKBACK_INVALID_ANALYSIS_ERR);
    return handle->result;
}

template <typename List> const typename List::value_type& itemOf(const List& list, int index)
{
    // For a list of 3, indexes 0 to 2 pass while 3 and -1 fail; an empty list refuses every index.
    if (index < 0 || size_t(index) >= list.size())
        fail(TALKBACK_INVALID_INDEX_ERR);
    return list[size_t(index)];
}

const TbTrack& trackOf(TALKBACK_ANALYSIS* handle, int kind, int track)
{
    const TbAnalysis& a = analysisOf(handle);
    // Without this test any other kind would be taken for gestures below.
    if (kind != TALKBACK_SPEECH_TRACK && kind != TALKBACK_GESTURE_TRACK)
        fail(TALKBACK_INVALID_PARAMETER_ERR);
    return itemOf(kind == TALKBACK_SPEECH_TRACK ? a.speech : a.gestures, track);
}

uint32_t seedOf(int32_t seed)
{
    // Only -1 takes the clock, whose tick count is cut to its low 32 bits; -2 and below are
    // refused, and 0 upwards is used as given.
    if (seed == -1)
        return uint32_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    if (seed < 0)
        fail(TALKBACK_INVALID_PARAMETER_ERR);
    return uint32_t(seed);
}

void checkSettings(const TALKBACK_ANALYSIS_SETTINGS* settings)
{
    // size is compared first, so || stops before reading the other fields of a struct with another
    // layout. Frame rates 1 and 4800 pass, 0 and 4801 fail.
    if (settings->size != int32_t(sizeof(TALKBACK_ANALYSIS_SETTINGS)) || settings->framesPerSecond <= 0 ||
        settings->framesPerSecond > 4800)
        fail(TALKBACK_INVALID_PARAMETER_ERR);
    requireArguments(settings->mappingFile);
}

} // namespace

int TalkBackStartupLibrary(const char* dataFolder)
{
    return guarded([&] {
        requireArguments(dataFolder);
        std::error_code error;
        if (!std::filesystem::is_directory(dataFolder, error))
            fail(TALKBACK_CORE_DATA_NOT_FOUND_ERR);
        const std::filesystem::path rulesPath = std::filesystem::path(dataFolder) / TALKBACK_LETTER_RULES_FILE;
        // A missing rules file is no failure, as these defaults then stay; a file that exists but
        // cannot be read stops the startup.
        TbLetterRules rules = TbLetterRules::defaults();
        if (std::filesystem::exists(rulesPath, error)) {
            std::string text;
            if (!TbText::readFile(rulesPath.string(), text))
                fail(TALKBACK_STARTUP_FAILED_ERR);
            rules = TbLetterRules::parse(text);
        }
        // Stored only once the rules are complete, so a failed startup leaves an earlier one in
        // force. Starting twice replaces the rules and keeps the open analyses.
        engine().rules = rules;
        engine().started = true;
    });
}

int TalkBackShutdownLibrary(void)
{
    return guarded([] {
        requireStarted();
        engine().analyses.clear();
        engine().started = false;
    });
}

int TalkBackGetAnalysis(TALKBACK_ANALYSIS** analysis, const char* soundFile, const char* transcript,
                        const TALKBACK_ANALYSIS_SETTINGS* settings)
{
    return guarded([&] {
        requireStarted();
        requireArguments(analysis, soundFile, transcript, settings);
        *analysis = nullptr;
        // *analysis is already null here, so a failure in the settings, mapping, sound or analysis
        // leaves the caller no stale handle.
        checkSettings(settings);
        const uint32_t seed = seedOf(settings->seed);
        const TbMapping mapping = TbMapping::readFile(settings->mappingFile);
        const TbSound sound = TbSound::readFile(soundFile);
        auto made = std::make_unique<TALKBACK_ANALYSIS>();
        made->result = TbAnalysis::run(sound, transcript, mapping, engine().rules, settings->framesPerSecond, seed);
        *analysis = made.get();
        // std::move is only a cast here; made.get() is evaluated before emplace moves the pointer,
        // whatever the order of the arguments.
        engine().analyses.emplace(made.get(), std::move(made));
    });
}

int TalkBackReleaseAnalysis(TALKBACK_ANALYSIS** analysis)
{
    return guarded([&] {
        requireStarted();
        requireArguments(analysis);
        // Called for its checks alone: a null or unknown handle throws before the erase.
        analysisOf(*analysis);
        engine().analyses.erase(*analysis);
        *analysis = nullptr;
    });
}

int TalkBackCountOpenAnalyses(void)
{
    std::lock_guard<std::mutex> lock(engine().mutex);
    return int(engine().analyses.size());
}

int TalkBackGetErrorText(int code, char buffer[TALKBACK_ERROR_TEXT_SIZE])
{
    if (!buffer)
        return TALKBACK_NULL_PARAMETER_ERR;
    // TALKBACK_NULL_PARAMETER_ERR is first + 4 and so picks errorTexts[4]. Only constant data is
    // read, so this works without the lock or a startup.
    const int first = TALKBACK_ERROR;
    const int count = int(sizeof(errorTexts) / sizeof(errorTexts[0]));
    if (code == TALKBACK_NOERR)
        std::snprintf(buffer, TALKBACK_ERROR_TEXT_SIZE, "TALKBACK_NOERR: no error");
    else if (code >= first && code < first + count)
        std::snprintf(buffer, TALKBACK_ERROR_TEXT_SIZE, "%s: %s", errorTexts[code - first].name,
                      errorTexts[code - first].description);
    else
        std::snprintf(buffer, TALKBACK_ERROR_TEXT_SIZE, "unknown TalkBack error code: %d", code);
    return TALKBACK_NOERR;
}

int TalkBackGetNumSpeechTracks(TALKBACK_ANALYSIS* analysis, int* count)
{
    return guarded([&] {
        const TbAnalysis& a = analysisOf(analysis);
        requireArguments(count);
        *count = int(a.speech.size());
    });
}

int TalkBackGetNumGestureTracks(TALKBACK_ANALYSIS* analysis, int* count)
{
    return guarded([&] {
        const TbAnalysis& a = analysisOf(analysis);
        requireArguments(count);
        *count = int(a.gestures.size());
    });
}

int TalkBackGetNumKeys(TALKBACK_ANALYSIS* analysis, int kind, int track, int* count)
{
    return guarded([&] {
        // Checked before the handle, so a null count is reported even when the engine is not
        // started.
        requireArguments(count);
        *count = int(trackOf(analysis, kind, track).keys().size());
    });
}

int TalkBackGetKey(TALKBACK_ANALYSIS* analysis, int kind, int track, int key, double* time, double* value, double* slopeIn,
                   double* slopeOut)
{
    return guarded([&] {
        requireArguments(time, value, slopeIn, slopeOut);
        // Both lookups finish before the first output is written, so a bad track or key leaves the
        // caller's values untouched.
        const TbKey& k = itemOf(trackOf(analysis, kind, track).keys(), key);
        *time = k.time;
        *value = k.value;
        *slopeIn = k.slopeIn;
        *slopeOut = k.slopeOut;
    });
}

int TalkBackGetNumPhonemes(TALKBACK_ANALYSIS* analysis, int* count)
{
    return guarded([&] {
        const TbAnalysis& a = analysisOf(analysis);
        requireArguments(count);
        *count = int(a.phonemes.size());
    });
}

int TalkBackGetPhoneme(TALKBACK_ANALYSIS* analysis, int index, int* phoneme, double* start, double* end)
{
    return guarded([&] {
        const TbAnalysis& a = analysisOf(analysis);
        requireArguments(phoneme, start, end);
        // Phonemes and words share the Timed type: phoneme is read here, text in TalkBackGetWord.
        const TbAnalysis::Timed& p = itemOf(a.phonemes, index);
        *phoneme = p.phoneme;
        *start = p.start;
        *end = p.end;
    });
}

int TalkBackGetNumWords(TALKBACK_ANALYSIS* analysis, int* count)
{
    return guarded([&] {
        const TbAnalysis& a = analysisOf(analysis);
        requireArguments(count);
        *count = int(a.words.size());
    });
}

int TalkBackGetNumWarnings(TALKBACK_ANALYSIS* analysis, int* count)
{
    return guarded([&] {
        const TbAnalysis& a = analysisOf(analysis);
        requireArguments(count);
        *count = int(a.warnings.size());
    });
}

int TalkBackGetWarning(TALKBACK_ANALYSIS* analysis, int index, char text[TALKBACK_ERROR_TEXT_SIZE])
{
    return guarded([&] {
        const TbAnalysis& a = analysisOf(analysis);
        requireArguments(text);
        // The "%s" keeps percent signs in a warning from being read as a format.
        std::snprintf(text, TALKBACK_ERROR_TEXT_SIZE, "%s", itemOf(a.warnings, index).c_str());
    });
}

int TalkBackGetWord(TALKBACK_ANALYSIS* analysis, int index, char text[TALKBACK_WORD_TEXT_SIZE], double* start, double* end)
{
    return guarded([&] {
        const TbAnalysis& a = analysisOf(analysis);
        requireArguments(text, start, end);
        const TbAnalysis::Timed& w = itemOf(a.words, index);
        // A word longer than 255 bytes is cut to fit, still with its terminating zero.
        std::snprintf(text, TALKBACK_WORD_TEXT_SIZE, "%s", w.text.c_str());
        *start = w.start;
        *end = w.end;
    });
}
