#pragma once

#include "iciounknown.h"

// Holds one reference to an interface object, reached through its ICioUnknown part.
template <class T> class CioSmartPtr {
public:
    CioSmartPtr() = default;
    CioSmartPtr(T* object) : m_object(object) { addRef(); }
    CioSmartPtr(const CioSmartPtr& other) : m_object(other.m_object) { addRef(); }
    // Moving passes the reference on without counting it again.
    CioSmartPtr(CioSmartPtr&& other) noexcept : m_object(other.m_object) { other.m_object = nullptr; }
    ~CioSmartPtr() { release(); }

    CioSmartPtr& operator=(T* object)
    {
        if (object != m_object) {
            release();
            m_object = object;
            addRef();
        }
        return *this;
    }
    CioSmartPtr& operator=(const CioSmartPtr& other) { return *this = other.m_object; }
    CioSmartPtr& operator=(CioSmartPtr&& other) noexcept
    {
        if (this != &other) {
            release();
            m_object = other.m_object;
            other.m_object = nullptr;
        }
        return *this;
    }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }
    // The slot itself, for operations that hand out a counted reference
    // through an in/out argument (they release what it held).
    T** Slot() { return &m_object; }

private:
    void addRef()
    {
        if (m_object)
            static_cast<ICioUnknown*>(m_object)->AddRef();
    }
    void release()
    {
        if (m_object)
            static_cast<ICioUnknown*>(m_object)->Release();
    }

    T* m_object = nullptr;
};
