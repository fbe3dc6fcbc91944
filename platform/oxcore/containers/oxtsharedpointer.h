#pragma once

#include <utility>

// Owning pointer to an intrusively counted object (an OxRefCountedItem): holding one keeps
// a reference; the object goes when the last pointer to it does. Compares by address.
template <typename T> class OxTSharedPointer {
public:
    OxTSharedPointer(T* object = nullptr) : m_object(object) { acquire(); }
    OxTSharedPointer(const OxTSharedPointer& other) : m_object(other.m_object) { acquire(); }
    OxTSharedPointer(OxTSharedPointer&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~OxTSharedPointer() { release(); }

    OxTSharedPointer& operator=(OxTSharedPointer other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    void reset(T* object = nullptr) { *this = OxTSharedPointer(object); }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    friend bool operator==(const OxTSharedPointer& a, const OxTSharedPointer& b) { return a.m_object == b.m_object; }
    friend bool operator!=(const OxTSharedPointer& a, const OxTSharedPointer& b) { return a.m_object != b.m_object; }
    // Raw pointers compare directly: a temporary shared pointer would take and drop a
    // reference and could delete an object nobody holds yet.
    friend bool operator==(const OxTSharedPointer& a, const T* b) { return a.m_object == b; }
    friend bool operator==(const T* a, const OxTSharedPointer& b) { return a == b.m_object; }
    friend bool operator!=(const OxTSharedPointer& a, const T* b) { return a.m_object != b; }
    friend bool operator!=(const T* a, const OxTSharedPointer& b) { return a != b.m_object; }

private:
    void acquire()
    {
        if (m_object)
            m_object->ref();
    }
    void release()
    {
        if (m_object)
            std::exchange(m_object, nullptr)->unref();
    }

    T* m_object;
};
