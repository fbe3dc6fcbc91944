#pragma once

#include "futrackable.h"
#include "futracker.h"

#include <vector>

// A pointer to a trackable object that turns null when the object is
// released. It does not own the object. Only setting it needs T complete, so
// classes may hold tracked pointers to classes they only declare.
template <class T> class FUTrackedPtr : public FUTracker {
public:
    FUTrackedPtr() = default;
    FUTrackedPtr(T* object) { Reset(object, object); }
    FUTrackedPtr(const FUTrackedPtr& other) { Reset(other.m_object, other.m_tracked); }
    FUTrackedPtr& operator=(const FUTrackedPtr& other)
    {
        Reset(other.m_object, other.m_tracked);
        return *this;
    }
    FUTrackedPtr& operator=(T* object)
    {
        Reset(object, object);
        return *this;
    }
    ~FUTrackedPtr() override { Reset(nullptr, nullptr); }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }

    void OnObjectReleased(FUTrackable* object) override
    {
        if (object == m_tracked) {
            m_object = nullptr;
            m_tracked = nullptr;
        }
    }

private:
    void Reset(T* object, FUTrackable* tracked)
    {
        if (tracked == m_tracked)
            return;
        if (m_tracked != nullptr)
            m_tracked->RemoveTracker(this);
        m_object = object;
        m_tracked = tracked;
        if (m_tracked != nullptr)
            m_tracked->AddTracker(this);
    }

    T* m_object = nullptr;
    FUTrackable* m_tracked = nullptr;
};

// The objects of tracked pointers that were not released yet, in their order.
template <class T> std::vector<T*> FULiveObjects(const std::vector<FUTrackedPtr<T>>& pointers)
{
    std::vector<T*> live;
    for (T* object : pointers)
        if (object != nullptr)
            live.push_back(object);
    return live;
}
