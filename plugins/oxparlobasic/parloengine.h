#pragma once

#include "talkback.h"

#include <QString>

// The speech engine's calls the lip-sync pane makes, one virtual per call so
// that a test can script the engine's answers; the base forwards each call to
// the engine. Results are the engine's error codes.
class ParloEngine {
public:
    virtual ~ParloEngine();

    virtual int analyze(TALKBACK_ANALYSIS** analysis, const char* soundFile, const char* transcript,
                        const TALKBACK_ANALYSIS_SETTINGS* settings);
    virtual int release(TALKBACK_ANALYSIS** analysis);
    virtual int trackCount(TALKBACK_ANALYSIS* analysis, int kind, int* count);
    virtual int keyCount(TALKBACK_ANALYSIS* analysis, int kind, int track, int* count);
    virtual int key(TALKBACK_ANALYSIS* analysis, int kind, int track, int key, double* time, double* value, double* slopeIn,
                    double* slopeOut);
    virtual int phonemeCount(TALKBACK_ANALYSIS* analysis, int* count);
    virtual int phoneme(TALKBACK_ANALYSIS* analysis, int index, int* phoneme, double* start, double* end);
    virtual int wordCount(TALKBACK_ANALYSIS* analysis, int* count);
    virtual int word(TALKBACK_ANALYSIS* analysis, int index, char text[TALKBACK_WORD_TEXT_SIZE], double* start, double* end);
    virtual int warningCount(TALKBACK_ANALYSIS* analysis, int* count);
    virtual int warning(TALKBACK_ANALYSIS* analysis, int index, char text[TALKBACK_ERROR_TEXT_SIZE]);

    // The engine's text for an error code.
    static QString errorText(int code);
    // The engine itself.
    static ParloEngine& standard();
};
