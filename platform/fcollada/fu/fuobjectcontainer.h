#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "futrackable.h"
#include "futracker.h"

// An ordered list that owns trackable objects: it releases them when it goes
// away and forgets any of them released by someone else. Only adding and
// taking need T complete, so classes may own lists of classes they only
// declare.
template <class T> class FUObjectContainer : public FUTracker {
public:
    FUObjectContainer() = default;
    FUObjectContainer(const FUObjectContainer&) = delete;
    FUObjectContainer& operator=(const FUObjectContainer&) = delete;
    ~FUObjectContainer() override { clear(); }

    // Takes ownership of the object and appends it (or inserts it at index).
    T* add(T* object, size_t index = size_t(-1))
    {
        FUTrackable* tracked = object;
        tracked->AddTracker(this);
        const size_t at = std::min(index, m_objects.size());
        m_objects.insert(m_objects.begin() + long(at), object);
        m_tracked.insert(m_tracked.begin() + long(at), tracked);
        return object;
    }
    // Gives up ownership without releasing the object.
    T* take(T* object)
    {
        auto it = std::find(m_objects.begin(), m_objects.end(), object);
        if (it == m_objects.end())
            return nullptr;
        const long at = it - m_objects.begin();
        m_tracked[size_t(at)]->RemoveTracker(this);
        m_objects.erase(it);
        m_tracked.erase(m_tracked.begin() + at);
        return object;
    }
    void clear()
    {
        while (!m_tracked.empty()) {
            FUTrackable* object = m_tracked.back();
            m_tracked.pop_back();
            m_objects.pop_back();
            object->RemoveTracker(this);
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
        auto it = std::find(m_tracked.begin(), m_tracked.end(), object);
        if (it == m_tracked.end())
            return;
        m_objects.erase(m_objects.begin() + (it - m_tracked.begin()));
        m_tracked.erase(it);
    }

private:
    std::vector<T*> m_objects;
    std::vector<FUTrackable*> m_tracked;
};
