#pragma once

#include "futrackable.h"
#include "futracker.h"

// A pointer to a trackable object that turns null when the object is
// released. It does not own the object.
template <class T> class FUTrackedPtr : public FUTracker {
public:
    FUTrackedPtr(T* object = nullptr) { Reset(object); }
    FUTrackedPtr(const FUTrackedPtr& other) { Reset(other.m_object); }
    FUTrackedPtr& operator=(const FUTrackedPtr& other)
    {
        Reset(other.m_object);
        return *this;
    }
    FUTrackedPtr& operator=(T* object)
    {
        Reset(object);
        return *this;
    }
    ~FUTrackedPtr() override { Reset(nullptr); }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }

    void OnObjectReleased(FUTrackable* object) override
    {
        if (object == static_cast<FUTrackable*>(m_object))
            m_object = nullptr;
    }

private:
    void Reset(T* object)
    {
        if (object == m_object)
            return;
        if (m_object != nullptr)
            static_cast<FUTrackable*>(m_object)->RemoveTracker(this);
        m_object = object;
        if (m_object != nullptr)
            static_cast<FUTrackable*>(m_object)->AddTracker(this);
    }

    T* m_object = nullptr;
};
