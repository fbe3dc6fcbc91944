#include "oxtokenbuffer.h"

struct OxTokenBuffer::Entry {
    QByteArray token;
    std::vector<float> floats;
    std::vector<int> ints;
    QByteArray string;
    char* stringPointer = nullptr; // string parameters are passed as char**
    void* pointer = nullptr;
    enum { Floats, Ints, String, Pointer } kind = Floats;

    void* param()
    {
        switch (kind) {
        case Floats:
            return floats.data();
        case Ints:
            return ints.data();
        case String:
            stringPointer = string.data();
            return &stringPointer;
        case Pointer:
            return pointer;
        }
        return nullptr;
    }
};

OxTokenBuffer::OxTokenBuffer() = default;
OxTokenBuffer::~OxTokenBuffer() = default;

OxTokenBuffer::Entry& OxTokenBuffer::append(const char* token)
{
    m_entries.push_back(std::make_unique<Entry>());
    m_entries.back()->token = QByteArray(token);
    return *m_entries.back();
}

void OxTokenBuffer::addFloat(const char* token, float value)
{
    addFloats(token, &value, 1);
}

void OxTokenBuffer::addFloats(const char* token, const float* values, int count)
{
    Entry& entry = append(token);
    entry.kind = Entry::Floats;
    entry.floats.assign(values, values + count);
}

void OxTokenBuffer::addInt(const char* token, int value)
{
    addInts(token, &value, 1);
}

void OxTokenBuffer::addInts(const char* token, const int* values, int count)
{
    Entry& entry = append(token);
    entry.kind = Entry::Ints;
    entry.ints.assign(values, values + count);
}

void OxTokenBuffer::addColor(const char* token, const QColor& color)
{
    const float rgb[3] = {float(color.redF()), float(color.greenF()), float(color.blueF())};
    addFloats(token, rgb, 3);
}

void OxTokenBuffer::addString(const char* token, const QByteArray& value)
{
    Entry& entry = append(token);
    entry.kind = Entry::String;
    entry.string = value;
}

void OxTokenBuffer::addPointer(const char* token, void* pointer)
{
    Entry& entry = append(token);
    entry.kind = Entry::Pointer;
    entry.pointer = pointer;
}

void OxTokenBuffer::clear()
{
    m_entries.clear();
    m_tokens.clear();
    m_params.clear();
}

int OxTokenBuffer::count() const
{
    return int(m_entries.size());
}

char** OxTokenBuffer::tokens()
{
    m_tokens.clear();
    for (auto& entry : m_entries)
        m_tokens.push_back(entry->token.data());
    return m_tokens.empty() ? nullptr : m_tokens.data();
}

void** OxTokenBuffer::params()
{
    m_params.clear();
    for (auto& entry : m_entries)
        m_params.push_back(entry->param());
    return m_params.empty() ? nullptr : m_params.data();
}
