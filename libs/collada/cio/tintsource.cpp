/*
 * Holds a growable list of integers under an id and converts it to and from a COLLADA source
 * element. WriteExtra builds the element with its int_array and accessor, and ReadExtra takes back
 * the id and the numbers. Only the array's text decides which values are read, while the accessor
 * is written for other readers and ignored here. The list lives in the object, so the value
 * methods work without a document or kit object.
 */
#include "tintsource.h"

#include "fcdenode.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <strings.h>
#include <vector>

struct TIntSource::Record {
    ICioDom* owner = nullptr;
    std::string id;
    TArray<int> values{8};
};

namespace {

// The integers at the start of the text, up to the first item that is not one.
std::vector<int> intSourceLeadingIntegers(const std::string& text)
{
    // "1 2 x 3" gives 1 and 2. "3.5" gives 3, because the rest, ".5", is no integer. A number too
    // large for int also ends the reading and is not added.
    std::vector<int> read;
    std::istringstream stream(text);
    int value = 0;
    while (stream >> value)
        read.push_back(value);
    return read;
}

} // namespace

TIntSource::TIntSource(const char* id, ICioDom* owner) : m_record(new Record)
{
    m_record->owner = owner;
    if (id)
        m_record->id = id;
}

TIntSource::~TIntSource() = default;

// Compares the values in order and not the ids, so two sources with different names can be equal.
bool TIntSource::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* source = other ? static_cast<ICioIntSource*>(other->QueryInterface("ICioIntSource", &part)) : nullptr;
    if (!source || source->GetCount() != GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i) {
        if (source->GetValue(i) != GetValue(i))
            return false;
    }
    return true;
}

ICioDocument* TIntSource::GetDocument()
{
    // Asked of the owner on each call; the owner is a plain pointer and has to outlive this use.
    return m_record->owner ? m_record->owner->GetDocument() : nullptr;
}

// With id "a" and the values 4, 7 and 9, the array gets the id "a-array", the count 3 and the text
// "4 7 9", and the accessor refers to "#a-array". The array id and that reference must change
// together, or the accessor points at nothing.
unsigned long TIntSource::WriteExtra(FCDENode* parent)
{
    if (!parent)
        return CIO_E_NULL_POINTER;
    const std::string& id = m_record->id;
    const std::string count = std::to_string(GetCount());
    std::string text;
    for (int i = 0; i < GetCount(); ++i)
        text += (i ? " " : "") + std::to_string(GetValue(i));

    FCDENode* source = parent->AddChildNode("source");
    source->AddAttribute("id", id);
    FCDENode* array = source->AddChildNode("int_array");
    array->AddAttribute("id", id + "-array");
    array->AddAttribute("count", count);
    array->SetContent(text);
    FCDENode* accessor = source->AddChildNode("technique_common")->AddChildNode("accessor");
    accessor->AddAttribute("count", count);
    accessor->AddAttribute("source", "#" + id + "-array");
    FCDENode* param = accessor->AddChildNode("param");
    param->AddAttribute("name", "i");
    param->AddAttribute("type", "int");
    return CIO_OK;
}

unsigned long TIntSource::ReadExtra(FCDENode* node)
{
    // The element name is matched without regard to case; another element is refused before the id
    // is touched.
    if (!node || strcasecmp(node->GetName().c_str(), "source") != 0)
        return CIO_E_FAILED;
    m_record->id = node->ReadAttribute("id");
    FCDENode* array = node->FindChildNode("int_array");
    // A source without an array is accepted as one that adds no values; its id has been taken by
    // now.
    if (!array)
        return CIO_OK;
    const std::vector<int> read = intSourceLeadingIntegers(array->GetContent());
    // The declared count only sizes the list; the text decides what is read,
    // so a huge count over a short text costs no memory.
    const long declared = std::strtol(array->ReadAttribute("count").c_str(), nullptr, 10);
    // Values are added behind those already held, hence the current count in the sum. A declared
    // count of 1000000 over "1 2 3" reserves room for 3 more; a count of 2 reserves 2, yet all
    // three are added.
    if (declared > 0)
        m_record->values.Reserve(GetCount() + int(std::min<long>(declared, long(read.size()))));
    for (int value : read)
        m_record->values.Add(value);
    return CIO_OK;
}

const char* TIntSource::GetName()
{
    return m_record->id.c_str();
}

int TIntSource::GetType()
{
    return 3;
}

int TIntSource::GetStride()
{
    return 1;
}

unsigned long TIntSource::SetData(int count, const int* values)
{
    // A negative count is taken as zero, which empties the list and allows null values. The null
    // test comes before Clear, so a refused call leaves the old values in place.
    count = std::max(count, 0);
    if (count > 0 && !values)
        return CIO_E_NULL_POINTER;
    m_record->values.Clear();
    m_record->values.AddRange(values, count);
    return CIO_OK;
}

int TIntSource::AddValue(int value)
{
    // Taken before the add, so it is the new value's index: 0 for the first one.
    const int index = GetCount();
    m_record->values.Add(value);
    return index;
}

int TIntSource::GetCount()
{
    return m_record->values.GetCount();
}

int TIntSource::GetValue(int index)
{
    // An index out of range reads as 0, which can also be a stored value; compare with GetCount to
    // tell them apart.
    return index >= 0 && index < GetCount() ? m_record->values[index] : 0;
}

const int* TIntSource::GetData()
{
    // Points into the list itself, so fetch it again after SetData, AddValue or ReadExtra.
    return m_record->values.GetData();
}
