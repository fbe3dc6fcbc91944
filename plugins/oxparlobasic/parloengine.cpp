/*
 * Forwards each virtual call to the matching TalkBack function and returns its code unchanged, so
 * callers see the same results whether they hold this class or a subclass. Data comes back through
 * the pointer arguments.
 */
#include "parloengine.h"

// Defined here rather than inline, which gives the class's virtual table one home on common
// compilers.
ParloEngine::~ParloEngine() = default;

int ParloEngine::analyze(TALKBACK_ANALYSIS** analysis, const char* soundFile, const char* transcript,
                         const TALKBACK_ANALYSIS_SETTINGS* settings)
{
    return TalkBackGetAnalysis(analysis, soundFile, transcript, settings);
}

int ParloEngine::release(TALKBACK_ANALYSIS** analysis)
{
    return TalkBackReleaseAnalysis(analysis);
}

int ParloEngine::trackCount(TALKBACK_ANALYSIS* analysis, int kind, int* count)
{
    // The engine has one function for each kind of track. A kind other than TALKBACK_SPEECH_TRACK
    // is counted as gestures, with no error for an unknown value.
    return kind == TALKBACK_SPEECH_TRACK ? TalkBackGetNumSpeechTracks(analysis, count)
                                         : TalkBackGetNumGestureTracks(analysis, count);
}

int ParloEngine::keyCount(TALKBACK_ANALYSIS* analysis, int kind, int track, int* count)
{
    return TalkBackGetNumKeys(analysis, kind, track, count);
}

int ParloEngine::key(TALKBACK_ANALYSIS* analysis, int kind, int track, int key, double* time, double* value, double* slopeIn,
                     double* slopeOut)
{
    // The incoming slope comes before the outgoing one. Both are double pointers, so the compiler
    // will not notice a swap.
    return TalkBackGetKey(analysis, kind, track, key, time, value, slopeIn, slopeOut);
}

int ParloEngine::phonemeCount(TALKBACK_ANALYSIS* analysis, int* count)
{
    return TalkBackGetNumPhonemes(analysis, count);
}

int ParloEngine::phoneme(TALKBACK_ANALYSIS* analysis, int index, int* phoneme, double* start, double* end)
{
    return TalkBackGetPhoneme(analysis, index, phoneme, start, end);
}

int ParloEngine::wordCount(TALKBACK_ANALYSIS* analysis, int* count)
{
    return TalkBackGetNumWords(analysis, count);
}

int ParloEngine::word(TALKBACK_ANALYSIS* analysis, int index, char text[TALKBACK_WORD_TEXT_SIZE], double* start, double* end)
{
    return TalkBackGetWord(analysis, index, text, start, end);
}

int ParloEngine::warningCount(TALKBACK_ANALYSIS* analysis, int* count)
{
    return TalkBackGetNumWarnings(analysis, count);
}

int ParloEngine::warning(TALKBACK_ANALYSIS* analysis, int index, char text[TALKBACK_ERROR_TEXT_SIZE])
{
    return TalkBackGetWarning(analysis, index, text);
}

QString ParloEngine::errorText(int code)
{
    // Zero-filled, so the result is an empty string if the engine writes nothing for the code.
    char text[TALKBACK_ERROR_TEXT_SIZE] = {};
    TalkBackGetErrorText(code, text);
    return QString::fromLatin1(text);
}

ParloEngine& ParloEngine::standard()
{
    // Built on the first call and kept until the program ends. Callers share this one object and
    // must not delete it.
    static ParloEngine engine;
    return engine;
}
