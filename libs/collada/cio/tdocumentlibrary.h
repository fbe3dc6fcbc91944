#pragma once

#include "icio.h"

#include <cstring>
#include <map>
#include <string>

// One library of a document (its scenes, geometries, materials …): the
// objects in the order they came, and an index by id for the libraries that
// keep one. Finding asks the index first, then the first object in order
// whose GetId equals the id.
template <class T> class TDocumentLibrary {
public:
    // With indexOnAdd every added object is indexed by its id.
    explicit TDocumentLibrary(bool indexOnAdd = false) : m_indexOnAdd(indexOnAdd) {}

    int GetCount() const { return m_objects.GetCount(); }
    T* Get(int index) const { return m_objects[index].Get(); }

    T* Find(const char* id) const
    {
        if (!id)
            return nullptr;
        const auto indexed = m_index.find(id);
        if (indexed != m_index.end())
            return indexed->second.Get();
        for (int i = 0; i < m_objects.GetCount(); ++i) {
            const char* objectId = m_objects[i]->GetId();
            if (objectId && std::strcmp(objectId, id) == 0)
                return m_objects[i].Get();
        }
        return nullptr;
    }

    void Add(T* object)
    {
        m_objects.Add(object);
        if (m_indexOnAdd)
            index(object);
    }

    // Indexes the objects from first on; an id already indexed keeps its first entry.
    void IndexFrom(int first)
    {
        for (int i = first; i < m_objects.GetCount(); ++i)
            index(m_objects[i]);
    }

    bool Reserve(int n) { return m_objects.Reserve(n); }

private:
    void index(T* object)
    {
        if (const char* id = object->GetId())
            m_index.emplace(id, object);
    }

    TArray<CioSmartPtr<T>> m_objects{8};
    std::map<std::string, CioSmartPtr<T>> m_index;
    bool m_indexOnAdd;
};
