#pragma once

#include <cstdint>
#include <tuple>

#include "fcollada_export.h"
#include "futrackable.h"

class FCDocument;

// The base of the document model's objects: the document it belongs to and
// a word of flags (bit 0 transient: not written; bit 1 changed since the
// mark was last reset). An object dies with or before its document.
class FCOLLADA_EXPORT FCDObject : public FUTrackable {
    FU_DECLARE_OBJECT_TYPE(FCDObject)
public:
    enum Flag : uint32_t { FLAG_TRANSIENT = 0x01, FLAG_DIRTY = 0x02 };

    explicit FCDObject(FCDocument* document) : m_document(document) {}

    FCDocument* GetDocument() const { return m_document; }

    uint32_t GetFlags() const { return m_flags; }
    void SetFlag(uint32_t flag, bool on) { m_flags = on ? (m_flags | flag) : (m_flags & ~flag); }
    bool IsTransient() const { return (m_flags & FLAG_TRANSIENT) != 0; }
    void SetTransientFlag(bool on = true) { SetFlag(FLAG_TRANSIENT, on); }
    bool IsDirty() const { return (m_flags & FLAG_DIRTY) != 0; }
    void SetDirtyFlag() { SetFlag(FLAG_DIRTY, true); }
    void ResetDirtyFlag() { SetFlag(FLAG_DIRTY, false); }

protected:
    // Stores a new value in one of the object's fields and marks the object changed.
    template <class T, class V> void SetField(T& field, const V& value)
    {
        field = value;
        SetDirtyFlag();
    }
    // The same for several fields at once, given as std::tie(fields...).
    template <class... T, class... V> void SetFields(std::tuple<T&...> fields, const V&... values)
    {
        fields = std::tie(values...);
        SetDirtyFlag();
    }

private:
    FCDocument* m_document;
    uint32_t m_flags = 0;
};
