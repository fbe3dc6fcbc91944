/*
 * Cleans ids and keeps an object's id in step with its document's id map. SetDaeId registers the
 * id, RemoveDaeId takes it out, and lookups clean their text the same way so that both sides
 * match.
 */
#include "fcdobjectwithid.h"

#include "fcdocument.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDObjectWithId, FCDObject)

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Works byte by byte: "1a.b" gives "_a.b" with dots allowed and "_a_b" without. Cleaning a cleaned
// id changes nothing, which lookups by stored ids rely on.
std::string clean(const std::string& text, bool allowDot)
{
    std::string result = text.substr(0, FCDObjectWithId::MAX_ID_LENGTH);
    for (size_t i = 0; i < result.size(); ++i) {
        const char c = result[i];
        const bool kept =
            isAsciiLetter(c) || (i > 0 && ((c >= '0' && c <= '9') || c == '_' || c == '-' || (allowDot && c == '.')));
        if (!kept)
            result[i] = '_';
    }
    return result;
}

} // namespace

FCDObjectWithId::FCDObjectWithId(FCDocument* document) : FCDObject(document) {}

FCDObjectWithId::~FCDObjectWithId()
{
    // The document's map holds a plain pointer to this object, so the entry must go with it.
    RemoveDaeId();
}

const std::string& FCDObjectWithId::GetDaeId() const
{
    // A const call can therefore register an id and mark the object changed.
    if (m_daeId.empty())
        const_cast<FCDObjectWithId*>(this)->SetDaeId("unknown_object");
    return m_daeId;
}

const std::string& FCDObjectWithId::SetDaeId(const std::string& id)
{
    const std::string cleaned = CleanId(id);
    if (cleaned == m_daeId)
        return m_daeId;
    // The old id is freed before the search. An object holding "box_1" that asks for "box" while
    // another has it gets "box_1" back, not "box_2".
    RemoveDaeId();
    if (cleaned.empty())
        return m_daeId;
    FCDocument* document = GetDocument();
    if (document == nullptr) {
        m_daeId = cleaned;
        return m_daeId;
    }
    std::string unique = cleaned;
    for (unsigned n = 1; document->FindObjectWithId(unique) != nullptr; ++n)
        unique = cleaned + "_" + std::to_string(n);
    m_daeId = unique;
    document->RegisterDaeId(m_daeId, this);
    SetDirtyFlag();
    return m_daeId;
}

void FCDObjectWithId::RemoveDaeId()
{
    if (m_daeId.empty())
        return;
    if (GetDocument() != nullptr)
        GetDocument()->UnregisterDaeId(m_daeId, this);
    m_daeId.clear();
}

std::string FCDObjectWithId::CleanId(const std::string& id)
{
    return clean(id, true);
}

std::string FCDObjectWithId::CleanReference(const std::string& reference)
{
    // One leading "#" is cut first; otherwise "#box" would clean to "_box".
    return CleanId(!reference.empty() && reference[0] == '#' ? reference.substr(1) : reference);
}

std::string FCDObjectWithId::CleanSubId(const std::string& subId)
{
    return clean(subId, false);
}

std::string FCDObjectWithId::UniqueSubId(const std::string& subId, std::set<std::string>& used)
{
    // With "x" and "x_1" in the set, "x" gives "x_2".
    std::string result = subId;
    for (unsigned n = 1; used.count(result) > 0; ++n)
        result = subId + "_" + std::to_string(n);
    used.insert(result);
    return result;
}
