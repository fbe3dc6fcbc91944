#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "OxaCollada_export.h"

class FASObject;
struct XML_ParserStruct;

// Drives one import: feeds expat a file in chunks (or a memory block) and
// turns its callbacks into calls on a stack of import handlers that parallels
// the XML nesting. Subtrees no handler wants are skipped, every end tag must
// close the open element, and leading blanks of element text are trimmed.
// No DTD or external entity is ever loaded.
class OXACOLLADA_EXPORT FASParserContext {
public:
    // Bytes of a file chunk; a chunk is cut after its last delimiter within
    // the last TOKEN_ROOM bytes, so shorter tokens never straddle two chunks.
    static constexpr size_t CHUNK_SIZE = 131072;
    static constexpr size_t TOKEN_ROOM = 32;
    // Elements nested deeper fail the read: the document's own walks recurse
    // over nesting, and no real document comes near it.
    static constexpr size_t MAX_DEPTH = 1024;

    FASParserContext();
    ~FASParserContext();
    FASParserContext(const FASParserContext&) = delete;
    FASParserContext& operator=(const FASParserContext&) = delete;

    void PushHandler(FASObject* handler);
    uint32_t GetLineNumber() const;
    // Where on the current line the parser is, counted from 1.
    uint32_t GetColumnNumber() const;
    // The input bytes not parsed yet: an upper bound for what an element's
    // text can still hold.
    size_t GetRemainingInput() const;
    size_t GetInputLength() const { return m_inputLength; }

    // The root handler stands for the root element; it is not deleted here.
    bool ParseFile(FASObject* root, const std::string& path);
    bool ParseMemory(FASObject* root, const char* bytes, size_t length);

private:
    static void OnStartElement(void* context, const char* name, const char** attributes);
    static void OnEndElement(void* context, const char* name);
    static void OnCharacterData(void* context, const char* text, int length);
    void StartElement(const char* name, const char** attributes);
    void EndElement(const char* name);
    void CharacterData(const char* text, int length);

    void StartParse(FASObject* root, size_t inputLength);
    void Parse(const char* bytes, size_t length, bool final);
    bool FinishParse();
    void ClearStacks();

    XML_ParserStruct* m_parser;
    std::vector<uint32_t> m_elements;
    std::vector<FASObject*> m_handlers;
    size_t m_inputLength = 0;
    bool m_success = true;
    bool m_textStarted = false;
    bool m_rootStarted = false;
    bool m_rootEnded = false;
};
