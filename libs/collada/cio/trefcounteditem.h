#pragma once

// The reference count of an implementation object: every interface part of
// the object reaches this one count. It starts at 0, so an object nobody
// took a reference to is destroyed by a single Release.
class TRefCountedItem {
public:
    TRefCountedItem() = default;
    TRefCountedItem(const TRefCountedItem&) = delete;
    TRefCountedItem& operator=(const TRefCountedItem&) = delete;
    virtual ~TRefCountedItem() = default;

    virtual void AddRef();
    // Destroys the object when the count drops below 1; returns the new count.
    virtual int Release();

private:
    int m_count = 0;
};

// Delivers an object through an out argument: one reference for the caller,
// the object *out held before released afterwards.
template <class T> void CioHandOut(T** out, T* object)
{
    T* held = *out;
    if (object)
        object->AddRef();
    *out = object;
    if (held)
        held->Release();
}
