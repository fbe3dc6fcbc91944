#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "OxaCollada_export.h"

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
    void WriteEscaped(const char* text);
    void NewLine(size_t depth);
    void FlushIfFull();
    void FlushToFile();
    bool FinishFile();
    // Keeps the line and the system's error number of the first failure.
    void NoteWriteFailure(int error);

    std::string m_current;
    std::string m_spare;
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
