/*
 * Turns start, attribute, text and end calls into indented XML in m_current. The closing bracket
 * of a start tag is held back until text, a child or the end shows how to finish it;
 * m_startTagOpen and m_lineStarted carry that state between calls. WriteFile sets the file and the
 * flush function, lets the root write itself, then writes the tail and commits. Use one context
 * per file, as the byte count and the failure state are not reset.
 */
#include "faswritercontext.h"

#include <exception>

#include "fascodes.h"
#include "fasfilereplacement.h"
#include "faswobject.h"
#include "fuerror.h"
#include "fufile.h"

namespace {

// Goes into the error's line field when an exception stopped the writer, where write failures give
// a line count.
constexpr uint32_t EXCEPTION_LINE = 0xFFFFFFFFu;

// Null means the character goes out as it is. Tab and line ends become references because an XML
// parser would otherwise normalize them, in attribute values to blanks. The apostrophe needs no
// escape, as values stand in double quotes.
const char* EscapeOf(char c)
{
    switch (c) {
    case '\t':
        return "&#x9;";
    case '\n':
        return "&#xA;";
    case '\r':
        return "&#xD;";
    case '"':
        return "&quot;";
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    default:
        return nullptr;
    }
}

} // namespace

FASWriterContext::FASWriterContext()
{
    // Fullness is checked after appending, so a buffer can pass FLUSH_SIZE; the reserve leaves
    // 66560 - 65536 = 1024 bytes for that before the string has to grow.
    m_current.reserve(BUFFER_RESERVE);
    m_spare.reserve(BUFFER_RESERVE);
    m_indentation.reserve(64);
    m_elements.reserve(64);
}

FASWriterContext::~FASWriterContext() = default;

void FASWriterContext::StartElement(const char* name)
{
    if (m_suppressed)
        return;
    // Pushed before the line break, so that size - 1 is the new element's depth: 0 for the root, 1
    // for its child.
    m_elements.emplace_back(name);
    // At most one of the two breaks runs, since an open start tag implies a started line.
    if (!m_lineStarted)
        NewLine(m_elements.size() - 1);
    if (m_startTagOpen) {
        m_current += '>';
        NewLine(m_elements.size() - 1);
    }
    m_current += '<';
    m_current += name;
    m_startTagOpen = true;
    m_lineStarted = true;
    FlushIfFull();
}

void FASWriterContext::AddAttribute(const char* name, const char* value)
{
    if (m_suppressed)
        return;
    FUAssert(m_startTagOpen, return );
    m_current += ' ';
    m_current += name;
    m_current += "=\"";
    WriteEscaped(value);
    m_current += '"';
    FlushIfFull();
}

bool FASWriterContext::StartText(const char* text)
{
    return text != nullptr && *text != 0 && BeginText();
}

bool FASWriterContext::BeginText()
{
    if (m_suppressed)
        return false;
    if (m_startTagOpen) {
        m_current += '>';
        m_startTagOpen = false;
    }
    if (!m_lineStarted)
        NewLine(m_elements.empty() ? 0 : m_elements.size() - 1);
    return true;
}

void FASWriterContext::AddText(const char* text)
{
    if (!StartText(text))
        return;
    WriteEscaped(text);
    FlushIfFull();
}

void FASWriterContext::AddRawText(const char* text)
{
    if (!StartText(text))
        return;
    // Nothing is escaped here, so the caller must pass text that is already valid XML.
    m_current += text;
    FlushIfFull();
}

void FASWriterContext::AppendText(const char* text, size_t length)
{
    // Needs a BeginText that returned true first; otherwise the text could land inside an open
    // start tag.
    m_current.append(text, length);
    FlushIfFull();
}

void FASWriterContext::EndElement()
{
    if (m_suppressed)
        return;
    FUAssert(!m_elements.empty(), return );
    if (m_startTagOpen) {
        m_current += "/>";
        m_startTagOpen = false;
    } else {
        // An unstarted line means a child was closed last, so the end tag gets its own line at the
        // depth of its start tag. After plain text it follows directly, which keeps white space
        // out of the content.
        if (!m_lineStarted)
            NewLine(m_elements.size() - 1);
        m_current += "</";
        m_current += m_elements.back();
        m_current += '>';
    }
    m_elements.pop_back();
    m_lineStarted = false;
    FlushIfFull();
}

void FASWriterContext::NewLine(size_t depth)
{
    m_current += "\r\n";
    ++m_lineCount;
    if (m_indentation.size() < depth)
        m_indentation.resize(depth, '\t');
    m_current.append(m_indentation, 0, depth);
}

void FASWriterContext::WriteEscaped(const char* text)
{
    // Unescaped stretches are copied whole: for "a<b" the loop appends "a" and "&lt;", and the
    // last append adds "b".
    const char* run = text;
    for (const char* c = text; *c != 0; ++c) {
        if (const char* escape = EscapeOf(*c)) {
            m_current.append(run, size_t(c - run));
            m_current += escape;
            run = c + 1;
        }
    }
    m_current.append(run);
}

void FASWriterContext::FlushIfFull()
{
    // Without a file m_flush is empty and the text just keeps growing in m_current.
    if (m_current.size() >= FLUSH_SIZE && m_flush)
        m_flush();
}

void FASWriterContext::FlushToFile()
{
    // The previous block must be on disk before its buffer is reused.
    if (!m_file->WaitForWrite())
        NoteWriteFailure(m_file->GetError());
    std::swap(m_current, m_spare);
    m_current.clear();
    // Only whole blocks go out, and the rest opens the next buffer. With an alignment of 64, 65550
    // bytes give 65536 to write and 14 to carry over. From StartWrite on, m_spare must stay
    // untouched until the next WaitForWrite.
    const size_t blocks = m_spare.size() / FUFile::BLOCK_ALIGNMENT * FUFile::BLOCK_ALIGNMENT;
    m_current.append(m_spare, blocks, std::string::npos);
    if (!m_writeFailed && !m_file->StartWrite(m_spare.data(), blocks))
        NoteWriteFailure(m_file->GetError());
    m_bytesWritten += blocks;
}

bool FASWriterContext::FinishFile()
{
    if (!m_file->WaitForWrite())
        NoteWriteFailure(m_file->GetError());
    // The tail is written as it is: padding it to a block would leave the
    // file system a cut to make.
    const size_t length = m_current.size();
    if (!m_writeFailed && length > 0 && !m_file->Write(m_current.data(), length))
        NoteWriteFailure(m_file->GetError());
    // The file must end with the text, whatever was there.
    if (!m_writeFailed && !m_file->Truncate(m_bytesWritten + length))
        NoteWriteFailure(m_file->GetError());
    m_bytesWritten += length;
    m_current.clear();
    return !m_writeFailed;
}

// A failed background write is noticed only at the next wait, so the line tells how far formatting
// had come, not which text was lost.
void FASWriterContext::NoteWriteFailure(int error)
{
    if (!m_writeFailed) {
        m_failureLine = m_lineCount;
        m_failureError = error;
    }
    m_writeFailed = true;
}

void FASWriterContext::WriteObject(FASWObject& root)
{
    root.m_context = this;
    root.Write();
}

bool FASWriterContext::WriteFile(FASWObject& root, const std::string& path)
{
    FASFileReplacement target(path);
    FUFile file;
    if (!target.OpenTemporary(file)) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::WRITE_FAILED, m_lineCount, 0, target.DescribeFailure(target.GetError()));
        return false;
    }
    m_file = &file;
    m_flush = [this] { FlushToFile(); };
    bool thrown = false;
    std::string thrownReason;
    try {
        WriteObject(root);
        FinishFile();
    } catch (const std::exception& exception) {
        thrown = true;
        thrownReason = std::string("the writer stopped: ") + exception.what();
    }
    // Both refer to this call's local file, so they are cleared on the exception path too.
    m_flush = nullptr;
    m_file = nullptr;
    // The file is closed before the commit because a failing close must also keep the target from
    // being replaced.
    if (!file.Close())
        NoteWriteFailure(file.GetError());
    if (thrown) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::WRITE_FAILED, EXCEPTION_LINE, 0, thrownReason);
        target.DiscardTemporary();
        return false;
    }
    if (!m_writeFailed && !target.CommitTemporary())
        NoteWriteFailure(target.GetError());
    if (m_writeFailed) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::WRITE_FAILED, m_failureLine, 0, target.DescribeFailure(m_failureError));
        target.DiscardTemporary();
        return false;
    }
    return true;
}
