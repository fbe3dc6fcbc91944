#pragma once

#include <cstddef>
#include <string>

#include "fcdasset.h"
#include "fcdextra.h"
#include "fcdobject.h"
#include "fcdobjectwithid.h"
#include "fuobjectcontainer.h"

// One library of a document: its entities of one kind in order, an asset
// made on demand and an extra. Flag bit 0 (transient) keeps it out of files.
template <class T> class FCDLibrary : public FCDObject {
public:
    explicit FCDLibrary(FCDocument* document) : FCDObject(document), m_extra(new FCDExtra(document, this)) {}
    ~FCDLibrary() override
    {
        m_entities.clear();
        m_extra->Release();
    }

    T* AddEntity() { return m_entities.add(new T(GetDocument())); }
    // Takes ownership of an entity made elsewhere.
    T* AddEntity(T* entity) { return m_entities.add(entity); }
    size_t GetEntityCount() const { return m_entities.size(); }
    T* GetEntity(size_t index) const { return m_entities.at(index); }
    bool IsEmpty() const { return m_entities.empty(); }
    T* FindDaeId(const std::string& id) const
    {
        const std::string key = FCDObjectWithId::CleanReference(id);
        for (T* entity : m_entities)
            if (entity->HasDaeId() && entity->GetDaeId() == key)
                return entity;
        return nullptr;
    }

    FCDAsset* GetAsset() const { return m_asset.at(0); }
    FCDAsset* GetOrCreateAsset()
    {
        if (m_asset.empty())
            m_asset.add(new FCDAsset(GetDocument()));
        return m_asset.at(0);
    }
    FCDExtra* GetExtra() const { return m_extra; }

private:
    FUObjectContainer<T> m_entities;
    FUObjectContainer<FCDAsset> m_asset;
    FCDExtra* m_extra;
};
