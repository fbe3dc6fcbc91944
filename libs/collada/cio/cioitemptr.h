#pragma once

// Holds one reference to a counted object that is no interface object (an
// extra object), as CioSmartPtr does for interfaces.
template <class T> class CioItemPtr {
public:
    CioItemPtr() = default;
    CioItemPtr(const CioItemPtr&) = delete;
    CioItemPtr& operator=(const CioItemPtr&) = delete;
    ~CioItemPtr() { reset(nullptr); }

    CioItemPtr& operator=(T* object)
    {
        reset(object);
        return *this;
    }
    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    void reset(T* object)
    {
        if (object)
            object->AddRef();
        T* held = m_object;
        m_object = object;
        if (held)
            held->Release();
    }

    T* m_object = nullptr;
};
