#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "OxaCollada_export.h"
#include "fasnumbertexts.h"
#include "fustringconversion.h"

class FASWObject;
class FUFile;

// Formats COLLADA XML text (indentation, escaping, CR LF line ends) into a
// double buffer that is handed to the output in blocks of a multiple of 64
// bytes while the next block is formatted. No XML tree is built.
class OXACOLLADA_EXPORT FASWriterContext {
public:
    static constexpr size_t FLUSH_SIZE = 65536;
    static constexpr size_t BUFFER_RESERVE = 66560;

    FASWriterContext();
    ~FASWriterContext();
    FASWriterContext(const FASWriterContext&) = delete;
    FASWriterContext& operator=(const FASWriterContext&) = delete;

    void StartElement(const char* name);
    void AddAttribute(const char* name, const char* value);
    void AddText(const char* text);
    void AddRawText(const char* text);
    // `count` numbers separated by single blanks, each the next that `next()`
    // gives, formatted straight into the output: no text of the list's size is made.
    template <class Next> void AddNumbers(size_t count, Next next);
    template <class Number> void AddNumbers(const std::vector<Number>& numbers)
    {
        const Number* number = numbers.data();
        AddNumbers(numbers.size(), [&number] { return *number++; });
    }
    void EndElement();

    // Elements started while output is suppressed are neither written nor
    // pushed, so their starts and ends stay balanced.
    void SetOutputSuppressed(bool suppressed) { m_suppressed = suppressed; }
    bool IsOutputSuppressed() const { return m_suppressed; }

    uint32_t GetLineCount() const { return m_lineCount; }
    size_t GetOpenElementCount() const { return m_elements.size(); }
    // The text formatted and not yet flushed.
    const std::string& GetBufferedText() const { return m_current; }

    // Gives the root object this context and has it write; without a file
    // the text stays in the buffer.
    void WriteObject(FASWObject& root);

    // Writes the root object's text to the path. The text goes to a new file
    // beside the target that replaces the target only when every write, the
    // final cut and the close succeeded; otherwise error 8 is reported with
    // the line count and the cause in words (no space, no folder, no
    // permission), and the target is left as it was.
    bool WriteFile(FASWObject& root, const std::string& path);

private:
    // Closes an open start tag and starts a line for text; false when there is nothing to write.
    bool StartText(const char* text);
    // The same for text known not to be empty.
    bool BeginText();
    void AppendText(const char* text, size_t length);

    void WriteEscaped(const char* text);
    void NewLine(size_t depth);
    void FlushIfFull();
    void FlushToFile();
    bool FinishFile();
    // Keeps the line and the system's error number of the first failure.
    void NoteWriteFailure(int error);

    std::string m_current;
    std::string m_spare;
    FASNumberTexts m_numberTexts;
    std::string m_indentation;
    std::vector<std::string> m_elements;
    std::function<void()> m_flush;
    FUFile* m_file = nullptr;
    uint64_t m_bytesWritten = 0;
    uint32_t m_lineCount = 0;
    uint32_t m_failureLine = 0;
    int m_failureError = 0;
    bool m_writeFailed = false;
    bool m_startTagOpen = false;
    bool m_lineStarted = true;
    bool m_suppressed = false;
};

template <class Next> void FASWriterContext::AddNumbers(size_t count, Next next)
{
    if (count == 0 || !BeginText())
        return;
    // Formatted in pieces on the stack, so each number costs no call into the buffer.
    constexpr size_t PIECE_SIZE = 4096;
    constexpr size_t NUMBER_ROOM = FUStringConversion::TEXT_CAPACITY + 1;
    char piece[PIECE_SIZE];
    char* end = piece;
    for (size_t i = 0; i < count; ++i) {
        if (size_t(piece + PIECE_SIZE - end) < NUMBER_ROOM) {
            AppendText(piece, size_t(end - piece));
            end = piece;
        }
        if (i > 0)
            *end++ = ' ';
        end = m_numberTexts.Write(end, next());
    }
    AppendText(piece, size_t(end - piece));
}
