#pragma once

#include <cstdint>

#include "OxaCollada_export.h"

class FASParserContext;

// The base of every import handler: one handler reads one XML element. The
// parser context calls BeginElement once with the element the handler was
// pushed for, ChildElement for each child start tag (the handler pushes a
// child handler or nothing, which skips the subtree), CharacterData for the
// element's text and EndElement at its end tag. A false result fails the
// import at its end, but the parse goes on.
class OXACOLLADA_EXPORT FASObject {
public:
    FASObject() = default;
    FASObject(const FASObject&) = delete;
    FASObject& operator=(const FASObject&) = delete;
    virtual ~FASObject();

    // True: the parser context deletes the handler after its EndElement;
    // false: someone else owns it.
    virtual bool DeleteOnPop() { return true; }
    virtual bool BeginElement(const char* name, const char** attributes);
    virtual bool ChildElement(const char* name, const char** attributes);
    // A chunk of the element's text, not NUL-terminated.
    virtual bool CharacterData(const char* text, int length);
    virtual bool EndElement();

    FASParserContext* GetParserContext() const { return m_context; }

protected:
    // Gives the child this handler's context and pushes it for the current element.
    void PushChild(FASObject* child);
    uint32_t GetLineNumber() const;

private:
    friend class FASParserContext;
    FASParserContext* m_context = nullptr;
};
