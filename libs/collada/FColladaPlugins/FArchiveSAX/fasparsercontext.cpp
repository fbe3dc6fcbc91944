/*
 * Drives expat over a file or a memory block and routes its events to a stack of handlers.
 * StartParse puts the root handler on the stack, the callbacks keep one handler entry and one name
 * checksum per open element, and FinishParse judges the result and clears both stacks. A null
 * handler entry marks a skipped element, whose whole subtree is skipped too. Failures gather in
 * m_success, which does not turn true again until the next StartParse.
 */
#include "fasparsercontext.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <expat.h>
#include <memory>

#include "fascodes.h"
#include "fasobject.h"
#include "fucrc32.h"
#include "fuerror.h"
#include "fufile.h"
#include "fustringconversion.h"

namespace {

constexpr size_t STACK_RESERVE = 64;

// The characters next to which a chunk may be cut without splitting a number or a name.
bool IsDelimiter(char c)
{
    return FUStringConversion::IsBlank(c) || c == '<' || c == '>';
}

// The bytes after the last delimiter among the last TOKEN_ROOM bytes.
size_t TokenTail(const char* chunk, size_t length)
{
    // A chunk ending in "<mesh id" has a tail of 2, the "id" after the blank; one ending in '>'
    // has none. Without a delimiter in reach the tail is the whole room.
    const size_t room = std::min(length, FASParserContext::TOKEN_ROOM);
    for (size_t tail = 0; tail < room; ++tail)
        if (IsDelimiter(chunk[length - 1 - tail]))
            return tail;
    return room;
}

} // namespace

FASParserContext::FASParserContext() : m_parser(XML_ParserCreate(nullptr))
{
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(m_parser, &FASParserContext::OnStartElement, &FASParserContext::OnEndElement);
    XML_SetCharacterDataHandler(m_parser, &FASParserContext::OnCharacterData);
    m_elements.reserve(STACK_RESERVE);
    m_handlers.reserve(STACK_RESERVE);
}

FASParserContext::~FASParserContext()
{
    FUAssert(m_elements.empty() && m_handlers.empty(), ClearStacks());
    XML_ParserFree(m_parser);
}

void FASParserContext::PushHandler(FASObject* handler)
{
    m_handlers.push_back(handler);
}

uint32_t FASParserContext::GetLineNumber() const
{
    return uint32_t(XML_GetCurrentLineNumber(m_parser));
}

uint32_t FASParserContext::GetColumnNumber() const
{
    // Expat counts columns from 0 but lines from 1; this makes both start at 1.
    return uint32_t(XML_GetCurrentColumnNumber(m_parser)) + 1;
}

size_t FASParserContext::GetRemainingInput() const
{
    const XML_Index parsed = XML_GetCurrentByteIndex(m_parser);
    // Expat gives a negative index when it has no position; that counts as nothing left.
    return parsed < 0 || size_t(parsed) > m_inputLength ? 0 : m_inputLength - size_t(parsed);
}

void FASParserContext::ClearStacks()
{
    // Handlers of elements left open were never popped; those the stack
    // owns go now (the root, at the bottom, belongs to the caller).
    for (size_t i = m_handlers.size(); i > 1; --i)
        if (m_handlers[i - 1] != nullptr && m_handlers[i - 1]->DeleteOnPop())
            delete m_handlers[i - 1];
    m_handlers.clear();
    m_elements.clear();
}

void FASParserContext::StartParse(FASObject* root, size_t inputLength)
{
    FUAssert(m_elements.empty() && m_handlers.empty(), ClearStacks());
    // The root is not pushed by another handler, so it gets its context here.
    root->m_context = this;
    m_handlers.push_back(root);
    m_inputLength = inputLength;
    m_success = true;
    m_textStarted = false;
    m_rootStarted = false;
    m_rootEnded = false;
}

void FASParserContext::Parse(const char* bytes, size_t length, bool final)
{
    // Expat takes an int length; a larger block goes in pieces. The result is
    // read once at the end: expat stops calling back after an error.
    constexpr size_t PIECE = size_t(1) << 30;
    // The test is "greater than", so the last piece is left for the call below, which carries the
    // final flag. A block of 2.5 GiB goes as two pieces of 1 GiB and one of 0.5.
    for (; length > PIECE; bytes += PIECE, length -= PIECE)
        XML_Parse(m_parser, bytes, int(PIECE), 0);
    XML_Parse(m_parser, bytes, int(length), final ? 1 : 0);
}

bool FASParserContext::FinishParse()
{
    // The error and its position are taken from the parser before any message is made.
    const XML_Error error = XML_GetErrorCode(m_parser);
    const uint32_t line = GetLineNumber();
    const uint32_t column = GetColumnNumber();
    const std::string reason = error != XML_ERROR_NONE ? XML_ErrorString(error) : "";
    if (m_inputLength == 0) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MALFORMED_XML, 0, 0, "the document is empty");
        m_success = false;
    } else if (!m_rootStarted) {
        // No element at all: only blanks, comments and declarations, or no XML.
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MALFORMED_XML, line, column, reason.empty() ? "no root element" : reason);
        m_success = false;
    } else if (error != XML_ERROR_NONE && m_success) {
        // Bytes after the root element are warned of: what was read stands.
        // Inside it they end the read. An error reported already (it may have
        // stopped the parser) is reason enough.
        FUError::Error(m_rootEnded ? FUError::WARNING_LEVEL : FUError::ERROR_LEVEL, FASCode::MALFORMED_XML, line, column, reason);
        if (!m_rootEnded)
            m_success = false;
    }
    // Elements are still open if the read broke off or the parser was stopped. The bare root
    // handler, left when no element came, doesn't count here.
    if (m_handlers.size() > 1 || !m_elements.empty())
        m_success = false;
    ClearStacks();
    return m_success;
}

bool FASParserContext::ParseFile(FASObject* root, const std::string& path)
{
    FUFile file;
    const bool opened = file.Open(path, FUFile::ASYNC_READ);
    // Also done when the file didn't open, so that the root has its context and the state is
    // reset.
    StartParse(root, opened ? size_t(file.GetLength()) : 0);
    if (!opened) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MALFORMED_XML, 0, 0,
                       std::string("cannot open the file: ") + std::strerror(file.GetError() != 0 ? file.GetError() : ENOENT));
        m_success = false;
        ClearStacks();
        return false;
    }
    // Each buffer has TOKEN_ROOM bytes of head room for the tail carried
    // from the previous chunk.
    std::unique_ptr<char[]> buffers[2] = {std::make_unique<char[]>(TOKEN_ROOM + CHUNK_SIZE),
                                          std::make_unique<char[]>(TOKEN_ROOM + CHUNK_SIZE)};
    char* current = buffers[0].get() + TOKEN_ROOM;
    char* next = buffers[1].get() + TOKEN_ROOM;
    size_t remaining = m_inputLength;
    // The number of file bytes in the current chunk: CHUNK_SIZE except for the last one, which may
    // be shorter.
    size_t valid = std::min(remaining, CHUNK_SIZE);
    size_t carried = 0;
    if (remaining > 0)
        file.StartRead(current, CHUNK_SIZE);
    while (remaining > 0) {
        const long read = file.WaitForRead();
        // Compared with the expected bytes, not the requested CHUNK_SIZE, so a short last chunk is
        // no error.
        if (read < long(valid)) {
            FUError::Error(FUError::ERROR_LEVEL, FASCode::MALFORMED_XML, GetLineNumber(), 0,
                           std::string("cannot read the file: ") + std::strerror(file.GetError() != 0 ? file.GetError() : EIO));
            m_success = false;
            break;
        }
        remaining -= valid;
        const size_t nextValid = std::min(remaining, CHUNK_SIZE);
        // The next chunk is read into the other buffer while this one is parsed.
        if (remaining > 0)
            file.StartRead(next, CHUNK_SIZE);
        // Expat may pass on text as soon as its input ends, so a number cut at the chunk's end
        // could reach a handler in two parts. The tail is held back for the next round; the last
        // chunk has no next round and goes whole.
        const size_t tail = remaining == 0 ? 0 : TokenTail(current, valid);
        // With 100 valid bytes, 3 carried and a tail of 5, this parses 98 bytes starting 3 before
        // the chunk.
        Parse(current - carried, carried + valid - tail, remaining == 0);
        // The tail lands in the head room, just before the bytes being read into next, so it
        // doesn't touch them. It is at most TOKEN_ROOM long and so fits.
        std::memcpy(next - tail, current + valid - tail, tail);
        carried = tail;
        std::swap(current, next);
        valid = nextValid;
    }
    return FinishParse();
}

bool FASParserContext::ParseMemory(FASObject* root, const char* bytes, size_t length)
{
    StartParse(root, length);
    // An empty block is not given to expat; FinishParse reports it by its length.
    if (length > 0)
        Parse(bytes, length, true);
    return FinishParse();
}

void FASParserContext::OnStartElement(void* context, const char* name, const char** attributes)
{
    static_cast<FASParserContext*>(context)->StartElement(name, attributes);
}

void FASParserContext::OnEndElement(void* context, const char* name)
{
    static_cast<FASParserContext*>(context)->EndElement(name);
}

void FASParserContext::OnCharacterData(void* context, const char* text, int length)
{
    static_cast<FASParserContext*>(context)->CharacterData(text, length);
}

void FASParserContext::StartElement(const char* name, const char** attributes)
{
    // A tag ends the current run of text, so blanks before the next run are dropped again.
    m_textStarted = false;
    // Tested before anything is pushed, so the stacks hold at most MAX_DEPTH elements.
    if (m_elements.size() >= MAX_DEPTH) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MALFORMED_XML, GetLineNumber(), GetColumnNumber(),
                       "elements nested too deeply");
        m_success = false;
        XML_StopParser(m_parser, XML_FALSE);
        return;
    }
    FUAssert(!m_handlers.empty(), return );
    FASObject* handler = m_handlers.back();
    if (m_elements.empty()) {
        m_rootStarted = true;
        // The root handler is on the stack already, so it gets no ChildElement call. The &= makes
        // the call even after an earlier failure, and a false result stays.
        m_success &= handler->BeginElement(name, attributes);
    } else if (handler != nullptr) {
        const size_t depth = m_handlers.size();
        m_success &= handler->ChildElement(name, attributes);
        // The stack's size tells whether ChildElement pushed a handler. If not, a null entry takes
        // its place, so that each open element still has one entry to pop.
        if (m_handlers.size() == depth)
            m_handlers.push_back(nullptr);
        else
            m_success &= m_handlers.back()->BeginElement(name, attributes);
    } else {
        // A child of a skipped element is skipped as well.
        m_handlers.push_back(nullptr);
    }
    // A checksum is enough to match the end tag and saves a copy of the name.
    m_elements.push_back(FUCrc32::CRC32(name));
}

void FASParserContext::EndElement(const char* name)
{
    m_textStarted = false;
    FUAssert(!m_elements.empty(), return );
    if (FUCrc32::CRC32(name) != m_elements.back()) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MALFORMED_XML, GetLineNumber(), GetColumnNumber(),
                       std::string("</") + name + "> closes another element");
        m_success = false;
        return;
    }
    FUAssert(!m_handlers.empty(), return );
    FASObject* handler = m_handlers.back();
    if (handler != nullptr) {
        // EndElement runs while the handler is still on the stack. One that refuses deletion stays
        // with its owner, who can read its results later.
        m_success &= handler->EndElement();
        // The root handler, at the bottom, belongs to the caller.
        if (m_handlers.size() > 1 && handler->DeleteOnPop())
            delete handler;
    }
    // Both stacks shrink together, keeping one handler entry per open element; after the root's
    // end both are empty.
    m_handlers.pop_back();
    m_elements.pop_back();
    if (m_elements.empty())
        m_rootEnded = true;
}

void FASParserContext::CharacterData(const char* text, int length)
{
    if (!m_textStarted) {
        // Only blanks before the first other character are dropped: "\n  1 2" arrives as "1 2".
        // Later pieces of the same text pass unchanged, because a blank at their start may
        // separate two numbers.
        while (length > 0 && FUStringConversion::IsBlank(*text)) {
            ++text;
            --length;
        }
        if (length == 0)
            return;
    }
    FUAssert(!m_handlers.empty(), return );
    if (FASObject* handler = m_handlers.back())
        m_success &= handler->CharacterData(text, length);
    m_textStarted = true;
}
