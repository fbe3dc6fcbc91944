/*
 * Stores the values of a render state as one packed block of bytes whose layout depends on the
 * state type. A table gives the field kinds of each type, the constructor sizes the block from it,
 * and each accessor turns a field index into a byte offset before it reads or writes. Numeric
 * accessors convert between kinds, while text fields answer only to the text accessors. A field
 * index outside the layout reads as zero or empty text and is ignored on writing.
 */
#include "fcdeffectpassstate.h"

#include <algorithm>
#include <cstring>

FU_IMPLEMENT_OBJECT_TYPE(FCDEffectPassState, FCDObject)

namespace {

using StateLayout = std::vector<FCDEffectPassState::FieldKind>;

// Builds the table indexed by state type. The order of kinds within an entry is the order of the
// bytes in the block, so changing an entry moves the fields behind it.
std::vector<StateLayout> MakeStateLayouts()
{
    const auto I = FCDEffectPassState::INT32;
    const auto F = FCDEffectPassState::FLOAT;
    const auto B = FCDEffectPassState::BOOL8;
    const auto U8 = FCDEffectPassState::UINT8;
    const auto U16 = FCDEffectPassState::UINT16;
    const auto T = FCDEffectPassState::TEXT;
    const StateLayout oneInt = {I}, twoInts = {I, I}, fourInts = {I, I, I, I};
    const StateLayout oneFloat = {F}, twoFloats = {F, F}, threeFloats = {F, F, F}, fourFloats = {F, F, F, F};
    const StateLayout indexedBool = {U8, B}, indexedFloat = {U8, F}, indexedFourFloats = {U8, F, F, F, F};
    // Each type starts as a single bool; types not assigned below, such as 53 and 60, keep that
    // layout.
    std::vector<StateLayout> layouts(FCDEffectPassState::TYPE_COUNT, StateLayout{B});
    layouts[0] = {I, F};
    layouts[1] = twoInts;
    layouts[2] = fourInts;
    layouts[3] = oneInt;
    layouts[4] = twoInts;
    layouts[5] = twoInts;
    for (uint32_t type = 6; type <= 12; ++type)
        layouts[type] = oneInt;
    layouts[13] = twoInts;
    layouts[14] = oneInt;
    layouts[15] = {I, U8, U8};
    layouts[16] = {I, I, I};
    layouts[17] = {I, I, U8, U8};
    layouts[18] = fourInts;
    layouts[19] = {I, U8};
    layouts[20] = indexedBool;
    for (uint32_t type = 21; type <= 24; ++type)
        layouts[type] = indexedFourFloats;
    for (uint32_t type = 25; type <= 28; ++type)
        layouts[type] = indexedFloat;
    layouts[29] = {U8, F, F, F};
    layouts[30] = indexedFloat;
    for (uint32_t type = 31; type <= 36; ++type)
        layouts[type] = {U8, I};
    for (uint32_t type = 37; type <= 42; ++type)
        layouts[type] = indexedBool;
    layouts[43] = indexedFourFloats;
    layouts[44] = {U8, T};
    layouts[45] = indexedFourFloats;
    layouts[46] = indexedBool;
    for (uint32_t type : {47, 48, 58, 59, 63, 64, 65, 67, 76})
        layouts[type] = fourFloats;
    layouts[49] = oneInt;
    layouts[77] = oneInt;
    for (uint32_t type : {50, 55, 56, 57, 62, 66, 70, 71, 72, 73})
        layouts[type] = oneFloat;
    layouts[51] = {B, B, B, B};
    for (uint32_t type : {52, 54, 74})
        layouts[type] = twoFloats;
    layouts[61] = {U16, U16};
    layouts[68] = StateLayout(16, F);
    layouts[75] = StateLayout(16, F);
    layouts[69] = threeFloats;
    return layouts;
}

// Adds the field sizes without padding: type 15, an INT32 and two UINT8 fields, takes 4 + 1 + 1 =
// 6 bytes.
size_t StateBlockSize(const StateLayout& layout)
{
    size_t size = 0;
    for (FCDEffectPassState::FieldKind kind : layout)
        size += FCDEffectPassState::GetFieldSize(kind);
    return size;
}

} // namespace

const std::vector<FCDEffectPassState::FieldKind>& FCDEffectPassState::GetLayout(uint32_t type)
{
    // Built once, on the first call, and kept until the program ends, so the returned references
    // stay valid. A type beyond the table gets the empty layout, hence a state with no fields.
    static const std::vector<StateLayout> layouts = MakeStateLayouts();
    static const StateLayout none;
    return type < layouts.size() ? layouts[type] : none;
}

size_t FCDEffectPassState::GetFieldSize(FieldKind kind)
{
    switch (kind) {
    case INT32:
    case FLOAT:
        return 4;
    case BOOL8:
    case UINT8:
        return 1;
    case UINT16:
        return 2;
    case TEXT:
        // The extra byte holds the terminating zero.
        return MAX_TEXT_LENGTH + 1;
    }
    return 0;
}

// The block is sized once and filled with zeros, so a new state reads as 0, false or empty text
// throughout.
FCDEffectPassState::FCDEffectPassState(FCDocument* document, uint32_t type)
    : FCDObject(document), m_type(type), m_data(StateBlockSize(GetLayout(type)), 0)
{
}

// Sums the sizes of the fields before the wanted one. In type 17, with two INT32 and two UINT8
// fields, field 3 lies at 4 + 4 + 1 = 9. On failure the offset is left untouched.
bool FCDEffectPassState::FieldOffset(size_t field, size_t& offset) const
{
    const StateLayout& layout = GetLayout(m_type);
    if (field >= layout.size())
        return false;
    offset = 0;
    for (size_t i = 0; i < field; ++i)
        offset += GetFieldSize(layout[i]);
    return true;
}

int32_t FCDEffectPassState::GetInt(size_t field) const
{
    size_t offset = 0;
    if (!FieldOffset(field, offset))
        return 0;
    switch (GetFieldKind(field)) {
    case INT32: {
        int32_t value = 0;
        // Copied bytewise because packed fields may be unaligned: in type 25 the float follows one
        // UINT8 and so starts at offset 1.
        std::memcpy(&value, &m_data[offset], sizeof(value));
        return value;
    }
    case UINT16: {
        uint16_t value = 0;
        std::memcpy(&value, &m_data[offset], sizeof(value));
        return value;
    }
    case BOOL8:
    case UINT8:
        return m_data[offset];
    case FLOAT:
        // GetFloat reads a FLOAT field directly and calls GetInt only for other kinds, so the two
        // cannot call each other endlessly. The fraction is cut off: 2.9 gives 2.
        return int32_t(GetFloat(field));
    case TEXT:
        return 0;
    }
    return 0;
}

void FCDEffectPassState::SetInt(size_t field, int32_t value)
{
    size_t offset = 0;
    if (!FieldOffset(field, offset))
        return;
    switch (GetFieldKind(field)) {
    case INT32:
        std::memcpy(&m_data[offset], &value, sizeof(value));
        break;
    case UINT16: {
        // Keeps the low 16 bits, so 65537 is stored as 1.
        const auto narrow = uint16_t(value);
        std::memcpy(&m_data[offset], &narrow, sizeof(narrow));
        break;
    }
    case BOOL8:
        // Any nonzero value is stored as 1, where a UINT8 field would keep the low eight bits: 256
        // gives true here but 0 there.
        m_data[offset] = value != 0 ? 1 : 0;
        break;
    case UINT8:
        m_data[offset] = uint8_t(value);
        break;
    case FLOAT:
        SetFloat(field, float(value));
        break;
    case TEXT:
        // Returns rather than breaks, so a refused write does not set the dirty flag.
        return;
    }
    SetDirtyFlag();
}

float FCDEffectPassState::GetFloat(size_t field) const
{
    size_t offset = 0;
    if (!FieldOffset(field, offset))
        return 0.0f;
    if (GetFieldKind(field) != FLOAT)
        return float(GetInt(field));
    float value = 0.0f;
    std::memcpy(&value, &m_data[offset], sizeof(value));
    return value;
}

void FCDEffectPassState::SetFloat(size_t field, float value)
{
    size_t offset = 0;
    if (!FieldOffset(field, offset))
        return;
    if (GetFieldKind(field) != FLOAT) {
        // The fraction is lost before SetInt sees the value, so 0.5 stores 0 even in a BOOL8
        // field. SetInt also sets the dirty flag.
        SetInt(field, int32_t(value));
        return;
    }
    std::memcpy(&m_data[offset], &value, sizeof(value));
    SetDirtyFlag();
}

std::string FCDEffectPassState::GetText(size_t field) const
{
    size_t offset = 0;
    if (!FieldOffset(field, offset) || GetFieldKind(field) != TEXT)
        return std::string();
    // Reads up to the first zero byte, which must lie within the field; SetText and the zeroed new
    // block ensure that.
    return std::string(reinterpret_cast<const char*>(&m_data[offset]));
}

void FCDEffectPassState::SetText(size_t field, const std::string& text)
{
    size_t offset = 0;
    if (!FieldOffset(field, offset) || GetFieldKind(field) != TEXT)
        return;
    // Longer text is cut without notice to leave room for the terminator.
    const size_t length = std::min(text.size(), MAX_TEXT_LENGTH);
    // Clearing the whole field first removes the tail of a longer earlier text and supplies the
    // terminating zero, which the copy below does not write.
    std::memset(&m_data[offset], 0, MAX_TEXT_LENGTH + 1);
    std::memcpy(&m_data[offset], text.data(), length);
    SetDirtyFlag();
}
