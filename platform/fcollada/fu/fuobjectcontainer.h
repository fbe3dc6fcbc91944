#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "futrackable.h"
#include "futracker.h"

// An ordered list that owns trackable objects: it releases them when it goes
// away and forgets any of them released by someone else.
template <class T> class FUObjectContainer : public FUTracker {
public:
    FUObjectContainer() = default;
    FUObjectContainer(const FUObjectContainer&) = delete;
    FUObjectContainer& operator=(const FUObjectContainer&) = delete;
    ~FUObjectContainer() override { clear(); }

    // Takes ownership of the object and appends it (or inserts it at index).
    T* add(T* object, size_t index = size_t(-1))
    {
        static_cast<FUTrackable*>(object)->AddTracker(this);
        m_objects.insert(index < m_objects.size() ? m_objects.begin() + long(index) : m_objects.end(), object);
        return object;
    }
    // Gives up ownership without releasing the object.
    T* take(T* object)
    {
        auto it = std::find(m_objects.begin(), m_objects.end(), object);
        if (it == m_objects.end())
            return nullptr;
        m_objects.erase(it);
        static_cast<FUTrackable*>(object)->RemoveTracker(this);
        return object;
    }
    void clear()
    {
        while (!m_objects.empty()) {
            T* object = m_objects.back();
            m_objects.pop_back();
            static_cast<FUTrackable*>(object)->RemoveTracker(this);
            object->Release();
        }
    }

    size_t size() const { return m_objects.size(); }
    bool empty() const { return m_objects.empty(); }
    T* at(size_t index) const { return index < m_objects.size() ? m_objects[index] : nullptr; }
    T* operator[](size_t index) const { return m_objects[index]; }
    bool contains(const T* object) const { return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end(); }
    typename std::vector<T*>::const_iterator begin() const { return m_objects.begin(); }
    typename std::vector<T*>::const_iterator end() const { return m_objects.end(); }

    void OnObjectReleased(FUTrackable* object) override
    {
        auto it = std::find_if(m_objects.begin(), m_objects.end(),
                               [object](T* own) { return static_cast<FUTrackable*>(own) == object; });
        if (it != m_objects.end())
            m_objects.erase(it);
    }

private:
    std::vector<T*> m_objects;
};
