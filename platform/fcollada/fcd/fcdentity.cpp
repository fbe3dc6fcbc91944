/*
 * Gives an entity its extra at construction and its asset on first request, and cleans names
 * before storing them.
 */
#include "fcdentity.h"

#include "fcdasset.h"
#include "fcdextra.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEntity, FCDObjectWithId)

FCDEntity::FCDEntity(FCDocument* document) : FCDObjectWithId(document), m_extra(new FCDExtra(document, this)) {}

FCDEntity::~FCDEntity()
{
    // The extra is held by a plain pointer, so it has to be released by hand, unlike the asset in
    // its container.
    m_extra->Release();
}

void FCDEntity::SetName(const std::string& name)
{
    m_name = CleanName(name);
    SetDirtyFlag();
}

FCDAsset* FCDEntity::GetOrCreateAsset()
{
    if (m_asset.empty())
        m_asset.add(new FCDAsset(GetDocument()));
    return m_asset.at(0);
}

std::string FCDEntity::CleanName(const std::string& name)
{
    std::string result = name.substr(0, FCDObjectWithId::MAX_ID_LENGTH);
    for (size_t i = 0; i < result.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(result[i]);
        // Bytes from 0x80 up count as letters, which lets UTF-8 sequences through.
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80 || c == '_' || c == ':';
        const bool other = (c >= '0' && c <= '9') || c == '-' || c == '.';
        // Digits, minus and dot are kept except in first place: "1a b" becomes "_a_b". An empty
        // name stays empty.
        if (!letter && !(i > 0 && other))
            result[i] = '_';
    }
    return result;
}
