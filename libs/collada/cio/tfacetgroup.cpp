/*
 * Keeps a name and an ordered list of face indices, and moves them to and from one face_set
 * element. The name goes into an attribute and the indices into the element's text as decimals,
 * each with a space before it, so faces 5 and 12 become " 5 12". Reading parses that same text;
 * strtoll skips the spaces.
 */
#include "tfacetgroup.h"

#include "fcdenode.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

struct TFacetGroup::Record {
    std::string name;
    TArray<int> faces{512};
};

namespace {

// Appends the decimal integers at the start of the text, stopping at the
// first item that is none (a number beyond the range of int is none).
void facetGroupReadIntegers(const char* text, TArray<int>& faces)
{
    while (true) {
        char* end = nullptr;
        const long long value = std::strtoll(text, &end, 10);
        // end equals text when no number follows, which also ends the loop at the end of the
        // string. A number too long even for long long comes back from strtoll clamped to its
        // limit, so the range test stops there too.
        if (end == text || value < INT_MIN || value > INT_MAX)
            return;
        faces.Add(int(value));
        text = end;
    }
}

} // namespace

TFacetGroup::TFacetGroup(const char* name) : m_record(new Record)
{
    if (name)
        m_record->name = name;
}

TFacetGroup::~TFacetGroup() = default;

bool TFacetGroup::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* group = other ? static_cast<ICioFacetGroup*>(other->QueryInterface("ICioFacetGroup", &part)) : nullptr;
    if (!group || std::strcmp(group->GetName(), GetName()) != 0 || group->GetPolygonCount() != GetPolygonCount())
        return false;
    for (int i = 0; i < GetPolygonCount(); ++i) {
        if (group->GetPolygon(i) != GetPolygon(i))
            return false;
    }
    return true;
}

ICioDocument* TFacetGroup::GetDocument()
{
    return nullptr;
}

unsigned long TFacetGroup::WriteExtra(FCDENode* parent)
{
    if (!parent)
        return CIO_E_NULL_POINTER;
    FCDENode* set = parent->AddChildNode("face_set");
    set->AddAttribute("set_name", m_record->name);
    // Formatted in place: no string per index.
    std::string text;
    // Slot 0 keeps the separating space while to_chars rewrites the rest. The longest int,
    // -2147483648, takes 11 characters, so at most 12 of the 16 are used.
    char digits[16] = {' '};
    for (int i = 0; i < GetPolygonCount(); ++i) {
        const char* end = std::to_chars(digits + 1, digits + sizeof(digits), GetPolygon(i)).ptr;
        text.append(digits, size_t(end - digits));
    }
    set->SetContent(text);
    return CIO_OK;
}

unsigned long TFacetGroup::ReadExtra(FCDENode* node)
{
    if (!node || strcasecmp(node->GetName().c_str(), "face_set") != 0)
        return CIO_E_FAILED;
    // The name is replaced, but the indices are appended to those already held.
    m_record->name = node->ReadAttribute("set_name");
    facetGroupReadIntegers(node->GetContent().c_str(), m_record->faces);
    return CIO_OK;
}

unsigned long TFacetGroup::AddPolygon(int polygon)
{
    m_record->faces.Add(polygon);
    return CIO_OK;
}

void TFacetGroup::AddPolygons(int count, const int* polygons)
{
    m_record->faces.AddRange(polygons, count);
}

const char* TFacetGroup::GetName()
{
    return m_record->name.c_str();
}

int TFacetGroup::GetPolygonCount()
{
    return m_record->faces.GetCount();
}

int TFacetGroup::GetPolygon(int index)
{
    return index >= 0 && index < GetPolygonCount() ? m_record->faces[index] : 0;
}
