#pragma once

#include <cstddef>
#include <string>

#include "fcdeffectcode.h"
#include "fuobjectcontainer.h"

// The codes and includes of an FX profile or technique, found by sid.
class FCDEffectCodeList {
public:
    explicit FCDEffectCodeList(FCDocument* document) : m_document(document) {}

    size_t GetCount() const { return m_codes.size(); }
    FCDEffectCode* Get(size_t index) const { return m_codes.at(index); }
    FCDEffectCode* Add(FCDEffectCode::CodeType type) { return m_codes.add(new FCDEffectCode(m_document, type)); }
    // The first code of the sid, or null.
    FCDEffectCode* Find(const std::string& subId) const
    {
        for (FCDEffectCode* code : m_codes)
            if (code->GetSubId() == subId)
                return code;
        return nullptr;
    }

private:
    FCDocument* m_document;
    FUObjectContainer<FCDEffectCode> m_codes;
};
