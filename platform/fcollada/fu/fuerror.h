#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "fcollada_export.h"

// One report handed to the error callbacks.
struct FUErrorReport {
    int level = 0;
    uint32_t code = 0;
    uint32_t line = 0;
    std::string text;
    // Where on the line, counted from 1; 0 when the reporter does not say.
    uint32_t column = 0;
    // The reporter's own words beside the code's text: the parser's reason,
    // the system's reason for a file; empty when it adds none.
    std::string detail;
    // How many items the report stands for (faces left out, say); 0 when it counts none.
    uint64_t count = 0;
};

// The kit's error reporter: reports with a level, a message code and the XML
// line go to every registered callback; a report never stops the caller.
// Assertion failures go to the assertion callback and never abort.
class FCOLLADA_EXPORT FUError {
public:
    enum Level { DEBUG_LEVEL = 0, WARNING_LEVEL = 1, ERROR_LEVEL = 2 };
    // The code of a formatted report, whose text is the caller's.
    static constexpr uint32_t CUSTOM_MESSAGE = 1000;

    using Callback = std::function<void(const FUErrorReport&)>;
    using AssertionCallback = std::function<void(const char* file, int line, const char* condition)>;

    // The text of a message code; "Unknown error code." for codes the kit has no text for.
    static const char* GetErrorString(uint32_t code);

    static void Error(Level level, uint32_t code, uint32_t line = 0);
    // A report with the reporter's own words, its column and its count.
    static void Error(Level level, uint32_t code, uint32_t line, uint32_t column, const std::string& detail, uint64_t count = 0);
    // printf-like text, prefixed with "file(line): " of the reporting source.
    static void ErrorFormatted(Level level, const char* file, int sourceLine, const char* format, ...)
#ifdef __GNUC__
        __attribute__((format(printf, 4, 5)))
#endif
        ;

    // Returns a handle for RemoveErrorCallback.
    static int AddErrorCallback(Callback callback);
    static void RemoveErrorCallback(int handle);

    // Null restores the default, which writes the failure to stderr.
    static void SetAssertionFailedCallback(AssertionCallback callback);
    static void AssertionFailed(const char* file, int line, const char* condition);
};

// A programmer mistake: reported through the assertion callback, then the
// recovery statement runs.
#define FUAssert(condition, recovery)                                                                                            \
    do {                                                                                                                         \
        if (!(condition)) {                                                                                                      \
            FUError::AssertionFailed(__FILE__, __LINE__, #condition);                                                            \
            recovery;                                                                                                            \
        }                                                                                                                        \
    } while (false)
#define FUFail(recovery) FUAssert(false, recovery)
