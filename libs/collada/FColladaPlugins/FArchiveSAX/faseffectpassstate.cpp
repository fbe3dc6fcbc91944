/*
 * Collects the attributes and children of a render state as records and converts them only when
 * the element ends. The form listed for the state's type then decides how: one value text, an
 * index with a value, or one record per field. Field kinds and name tables choose the conversion
 * of each text.
 */
#include "faseffectpassstate.h"

#include <cstring>

#include "fasattributes.h"
#include "faseffectnames.h"
#include "fasrenderstates.h"
#include "fcdeffectpassstate.h"
#include "fustringconversion.h"

namespace {

// Only the first character counts: "0", "false" and "FALSE" are false, "1" and "true" are true,
// and empty text is false.
bool ReadStateBoolean(const std::string& text)
{
    return !(text.empty() || text[0] == '0' || text[0] == 'F' || text[0] == 'f');
}

} // namespace

void FASEffectPassState::AddRecord(const char* name, const char** attributes)
{
    const char* index = FindAttribute(attributes, "index");
    m_records.push_back(
        {name, index != nullptr ? FUStringConversion::ToInt32(index) : 0, FindAttributeText(attributes, "value")});
}

bool FASEffectPassState::BeginElement(const char*, const char** attributes)
{
    // The state's own record has an empty name and comes first. An element with neither attribute
    // adds none, so the first child's record then takes its place at the front.
    if (FindAttribute(attributes, "value") != nullptr || FindAttribute(attributes, "index") != nullptr)
        AddRecord("", attributes);
    return true;
}

bool FASEffectPassState::ChildElement(const char* name, const char** attributes)
{
    AddRecord(name, attributes);
    return true;
}

// With repeated names the first record wins. The pointer holds only until another record is added.
const FASEffectPassState::Record* FASEffectPassState::FindRecord(const char* name) const
{
    for (const Record& record : m_records)
        if (record.name == name)
            return &record;
    return nullptr;
}

void FASEffectPassState::SetFieldsFromText(size_t first, const std::string& text)
{
    const FASRenderState* form = FASRenderState::Get(m_state->GetStateType());
    const size_t count = m_state->GetFieldCount();
    // The check of first against count also keeps the unsigned subtraction below from wrapping
    // around.
    if (text.empty() || first >= count)
        return;
    const FCDEffectPassState::FieldKind kind = m_state->GetFieldKind(first);
    // A single remaining field takes the whole text unsplit, so a TEXT value keeps its spaces. A
    // name table goes before the field's kind.
    if (count - first == 1) {
        if (form->fields[first].names != nullptr)
            m_state->SetInt(first, form->fields[first].names->ValueOf(text));
        else if (kind == FCDEffectPassState::TEXT)
            m_state->SetText(first, text);
        else if (kind == FCDEffectPassState::BOOL8)
            m_state->SetInt(first, ReadStateBoolean(text) ? 1 : 0);
        else if (kind == FCDEffectPassState::FLOAT)
            m_state->SetFloat(first, FUStringConversion::ToFloat(text));
        else
            m_state->SetInt(first, FUStringConversion::ToInt32(text));
        return;
    }
    // Lists: booleans and short integers only as a whole list, floats as far as given.
    const std::vector<std::string> values = FUStringConversion::ToStringList(text);
    const size_t wanted = count - first;
    // With four fields wanted and "1 0 1" given, booleans are left unchanged as a whole, while
    // floats fill the first three fields and leave the fourth. Values beyond the wanted count are
    // ignored.
    if (kind != FCDEffectPassState::FLOAT && values.size() < wanted)
        return;
    for (size_t i = 0; i < wanted && i < values.size(); ++i) {
        const size_t field = first + i;
        switch (m_state->GetFieldKind(field)) {
        case FCDEffectPassState::BOOL8:
            m_state->SetInt(field, ReadStateBoolean(values[i]) ? 1 : 0);
            break;
        case FCDEffectPassState::FLOAT:
            m_state->SetFloat(field, FUStringConversion::ToFloat(values[i]));
            break;
        default:
            m_state->SetInt(field, FUStringConversion::ToInt32(values[i]));
            break;
        }
    }
}

bool FASEffectPassState::EndElement()
{
    const FASRenderState* form = FASRenderState::Get(m_state->GetStateType());
    // Without records the state keeps the values it already has. SetFieldsFromText relies on this
    // test of form, as it uses the pointer unchecked.
    if (m_records.empty() || form == nullptr)
        return true;
    const Record& first = m_records.front();
    switch (form->form) {
    case FASRenderState::VALUE:
        SetFieldsFromText(0, first.value);
        break;
    case FASRenderState::INDEXED:
        // Field 0 takes the index, which is 0 when the attribute is absent, and the value text
        // fills the fields from 1 on.
        m_state->SetInt(0, first.index);
        SetFieldsFromText(1, first.value);
        break;
    case FASRenderState::CHILDREN:
        for (size_t field = 0; field < form->fields.size(); ++field) {
            const Record* record = FindRecord(form->fields[field].record);
            // A child that is absent or has no value leaves its field as it was.
            if (record == nullptr || record->value.empty())
                continue;
            if (form->fields[field].names != nullptr)
                m_state->SetInt(field, form->fields[field].names->ValueOf(record->value));
            else if (m_state->GetFieldKind(field) == FCDEffectPassState::FLOAT)
                m_state->SetFloat(field, FUStringConversion::ToFloat(record->value));
            else
                m_state->SetInt(field, FUStringConversion::ToInt32(record->value));
        }
        break;
    }
    return true;
}
