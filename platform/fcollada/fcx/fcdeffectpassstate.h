#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fcdobject.h"
#include "fcollada_export.h"

// One render state of a pass: its type (0 to 107, in the order of the
// COLLADA FX state elements) and a packed value block whose fields depend on
// the type. Enumerated fields hold OpenGL values; indexed states (lights,
// texture units, clip planes) start with their index byte. A new state's
// block is all zeros.
class FCOLLADA_EXPORT FCDEffectPassState : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDEffectPassState)
public:
    static constexpr uint32_t TYPE_COUNT = 108;
    // The longest text a text field keeps; the field has room for its zero.
    static constexpr size_t MAX_TEXT_LENGTH = 254;

    enum FieldKind { INT32, FLOAT, BOOL8, UINT8, UINT16, TEXT };

    // The kinds of a type's fields, in block order; empty for an unknown type.
    static const std::vector<FieldKind>& GetLayout(uint32_t type);
    static size_t GetFieldSize(FieldKind kind);

    FCDEffectPassState(FCDocument* document, uint32_t type);

    uint32_t GetStateType() const { return m_type; }
    size_t GetFieldCount() const { return GetLayout(m_type).size(); }
    FieldKind GetFieldKind(size_t field) const { return GetLayout(m_type).at(field); }
    // The whole block, for comparing and copying states.
    const std::vector<uint8_t>& GetData() const { return m_data; }

    // Each accessor reads or writes one field as its kind stores it; a
    // field index past the layout is ignored (reads give zero).
    int32_t GetInt(size_t field) const;
    void SetInt(size_t field, int32_t value);
    float GetFloat(size_t field) const;
    void SetFloat(size_t field, float value);
    std::string GetText(size_t field) const;
    // Cut to MAX_TEXT_LENGTH characters.
    void SetText(size_t field, const std::string& text);

private:
    // The offset of the field when it exists and holds the kind's bytes.
    bool FieldOffset(size_t field, size_t& offset) const;

    uint32_t m_type;
    std::vector<uint8_t> m_data;
};
