/* The speech-analysis engine: finds silences, phonemes and words in a recorded
 * sound (with or without its transcript) and turns them into key tracks for a
 * face's speech channels and gestures. A C interface; every call returns
 * TALKBACK_NOERR or one of the error codes below. */
#pragma once

#include <stdint.h>

#include "talkback_export.h"

#ifdef __cplusplus
extern "C" {
#endif

enum {
    TALKBACK_NOERR = 0,
    TALKBACK_ERROR = 0x20001069,
    TALKBACK_STARTUP_FAILED_ERR,
    TALKBACK_SHUTDOWN_FAILED_ERR,
    TALKBACK_CORE_DATA_NOT_FOUND_ERR,
    TALKBACK_NULL_PARAMETER_ERR,
    TALKBACK_INVALID_PARAMETER_ERR,
    TALKBACK_INVALID_ANALYSIS_ERR,
    TALKBACK_ANALYSIS_FAILED_ERR,
    TALKBACK_INVALID_INDEX_ERR,
    TALKBACK_INVALID_TIME_ERR,
    TALKBACK_INTERNAL_ERR,
    TALKBACK_COULD_NOT_LOAD_SOUND_ERR,
    TALKBACK_STARTUP_NOT_CALLED,
    TALKBACK_CONFIG_PARSE_ERROR,
    TALKBACK_NO_SPEECH_ERR
};

/* Error texts, with their terminating zero, fit a buffer of this size. */
#define TALKBACK_ERROR_TEXT_SIZE 256
/* Word texts, with their terminating zero, fit a buffer of this size. */
#define TALKBACK_WORD_TEXT_SIZE 256

#define TALKBACK_NUM_PHONEMES 43
#define TALKBACK_NUM_GESTURES 11
/* Gesture tracks: blinks and head movements; the others stay empty. */
#define TALKBACK_GESTURE_BLINK_LEFT 2
#define TALKBACK_GESTURE_BLINK_RIGHT 3
#define TALKBACK_GESTURE_HEAD_FIRST 4
#define TALKBACK_GESTURE_HEAD_LAST 6
#define TALKBACK_PHONEME_SIL 40
#define TALKBACK_PHONEME_SHORTSIL 41

/* The analysis. */
#define TALKBACK_FRAME_STEP_SECONDS 0.010
#define TALKBACK_FRAME_WINDOW_SECONDS 0.025
#define TALKBACK_SILENCE_DB (-35.0)
/* A sound whose loudest frame stays below this loudness of full scale (a mean square of 1 at 0 dB) holds no speech:
 * hum, hiss or silence, however loud its loudest frame is against the rest. */
#define TALKBACK_SPEECH_FLOOR_DB (-50.0)
#define TALKBACK_MIN_SILENCE_SECONDS 0.050
#define TALKBACK_SHORT_SILENCE_SECONDS 0.100
#define TALKBACK_MIN_PHONEME_SECONDS 0.030
#define TALKBACK_LOW_BAND_HZ 1000.0
#define TALKBACK_MID_BAND_HZ 3000.0
#define TALKBACK_HIGH_BAND_HZ 3500.0
/* The analysis hears up to here, what an 8 kHz recording holds below its anti-alias filter. */
#define TALKBACK_TOP_HZ 3800.0
/* Noise-like sounds cross zero often or keep their energy high up. */
#define TALKBACK_NOISE_CROSSINGS 3500.0
#define TALKBACK_NOISE_HIGH_SHARE 0.30
/* A burst: a sudden rise after a closure, with its energy spread upwards. */
#define TALKBACK_BURST_RISE_DB 15.0
#define TALKBACK_BURST_LOW_SHARE 0.6
/* A voice bar: faint voicing with nothing above the lowest band, what a voiced closure or fricative leaves. */
#define TALKBACK_VOICE_BAR_LOW_SHARE 0.93
#define TALKBACK_VOICE_BAR_DB (-17.0)
/* Sonorant shapes from the band shares. */
#define TALKBACK_FRONT_MID_SHARE 0.30
#define TALKBACK_BACK_LOW_SHARE 0.85
#define TALKBACK_NASAL_DB (-12.0)
/* Head movements: at loudness peaks a second apart, over a 0.1 s smoothing, above -20 dB, within +-0.25. */
#define TALKBACK_PEAK_REACH_SECONDS 1.0
#define TALKBACK_PEAK_SMOOTHING_SECONDS 0.1
#define TALKBACK_PEAK_FLOOR_DB (-20.0)
#define TALKBACK_HEAD_REACH 0.25
/* Alignment: states each side of a frame's even-pace place it considers at least, and the cost of drifting from that pace. */
#define TALKBACK_ALIGN_BAND_STATES 300
#define TALKBACK_ALIGN_PACE_COST 1.5
/* A long sound is aligned again stretch by stretch, cut in the middle of pauses between words at least this long. */
#define TALKBACK_ALIGN_ANCHOR_PAUSE_SECONDS 0.2
/* Blinks: every 2 to 6 seconds, 0.2 s each. */
#define TALKBACK_BLINK_MIN_GAP_SECONDS 2.0
#define TALKBACK_BLINK_MAX_GAP_SECONDS 6.0
#define TALKBACK_BLINK_SECONDS 0.2
/* Key times lie a quarter of a 1/4800 s scene tick after their frame, so that
 * truncating them to ticks lands on the frame's tick. */
#define TALKBACK_KEY_TIME_OFFSET (0.25 / 4800.0)
/* The letter-to-sound rules read from the data folder when it holds them. */
#define TALKBACK_LETTER_RULES_FILE "LetterToSound.txt"
/* The sounds the engine reads: an hour at most, sample rates that can carry speech. */
#define TALKBACK_MAX_SOUND_SECONDS 3600
#define TALKBACK_MIN_SAMPLE_RATE 4000
#define TALKBACK_MAX_SAMPLE_RATE 384000

typedef struct TALKBACK_ANALYSIS TALKBACK_ANALYSIS;

/* Settings of one analysis; size must be sizeof(TALKBACK_ANALYSIS_SETTINGS). */
typedef struct {
    int32_t size;
    int32_t framesPerSecond; /* 1 to 4800 */
    int32_t optionFlags;     /* reserved, 0 */
    int32_t seed;            /* seed of the gestures; -1 takes the clock */
    const char* mappingFile; /* path of the phoneme to speech-channel mapping */
} TALKBACK_ANALYSIS_SETTINGS;

/* Track kinds, passed as int so that any value a caller passes is defined. */
enum { TALKBACK_SPEECH_TRACK = 0, TALKBACK_GESTURE_TRACK = 1 };

TALKBACK_EXPORT int TalkBackStartupLibrary(const char* dataFolder);
TALKBACK_EXPORT int TalkBackShutdownLibrary(void);
/* Analyses the sound file; transcript may be empty but not null. */
TALKBACK_EXPORT int TalkBackGetAnalysis(TALKBACK_ANALYSIS** analysis, const char* soundFile, const char* transcript,
                                        const TALKBACK_ANALYSIS_SETTINGS* settings);
/* Releases the analysis and sets *analysis to null. */
TALKBACK_EXPORT int TalkBackReleaseAnalysis(TALKBACK_ANALYSIS** analysis);
/* Writes the code's name and description, at most 255 characters and a zero. */
TALKBACK_EXPORT int TalkBackGetErrorText(int code, char buffer[TALKBACK_ERROR_TEXT_SIZE]);

/* For tests: the analyses made and not yet released (0 before startup). */
TALKBACK_EXPORT int TalkBackCountOpenAnalyses(void);

TALKBACK_EXPORT int TalkBackGetNumSpeechTracks(TALKBACK_ANALYSIS* analysis, int* count);
TALKBACK_EXPORT int TalkBackGetNumGestureTracks(TALKBACK_ANALYSIS* analysis, int* count);
TALKBACK_EXPORT int TalkBackGetNumKeys(TALKBACK_ANALYSIS* analysis, int kind, int track, int* count);
/* A key's time in seconds, value and slopes before and after it. */
TALKBACK_EXPORT int TalkBackGetKey(TALKBACK_ANALYSIS* analysis, int kind, int track, int key, double* time, double* value,
                                   double* slopeIn, double* slopeOut);
TALKBACK_EXPORT int TalkBackGetNumPhonemes(TALKBACK_ANALYSIS* analysis, int* count);
TALKBACK_EXPORT int TalkBackGetPhoneme(TALKBACK_ANALYSIS* analysis, int index, int* phoneme, double* start, double* end);
TALKBACK_EXPORT int TalkBackGetNumWords(TALKBACK_ANALYSIS* analysis, int* count);
/* What the analysis met and went past: a cut-off sound file, words it could not sound out, a transcript too long
 * for the sound. Each at most 255 characters and a zero. */
TALKBACK_EXPORT int TalkBackGetNumWarnings(TALKBACK_ANALYSIS* analysis, int* count);
TALKBACK_EXPORT int TalkBackGetWarning(TALKBACK_ANALYSIS* analysis, int index, char text[TALKBACK_ERROR_TEXT_SIZE]);
TALKBACK_EXPORT int TalkBackGetWord(TALKBACK_ANALYSIS* analysis, int index, char text[TALKBACK_WORD_TEXT_SIZE], double* start,
                                    double* end);

#ifdef __cplusplus
}
#endif
