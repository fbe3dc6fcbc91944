/*
 * Builds the parallel token and value arrays of a parameter-list call, from typed add calls or
 * from script lists. Each add makes an entry that owns its token and data; tokens() and params()
 * then collect pointers into the entries, both in the order of adding. Entries sit behind
 * unique_ptr, so their addresses hold while the list grows. The arrays are built on request and
 * must be fetched again after an add or a clear.
 */
#include "oxtokenbuffer.h"

#include <QVariant>

// One token with its value; kind tells which of the value members is in use.
struct OxTokenBuffer::Entry {
    QByteArray token;
    std::vector<float> floats;
    std::vector<int> ints;
    QByteArray string;
    char* stringPointer = nullptr; // string parameters are passed as char**
    void* pointer = nullptr;
    enum Kind { Floats, Ints, String, Pointer, Address } kind = Floats;

    // Gives the address the renderer reads from, with an indirection that depends on the kind:
    // numbers give their array, a string a char**, Address a void**, while Pointer is handed over
    // bare.
    void* param()
    {
        switch (kind) {
        case Floats:
            return floats.data();
        case Ints:
            return ints.data();
        case String:
            // data() detaches the bytes from any QByteArray sharing them, so the caller's copy is
            // not exposed. The pointer is kept in a member because its own address is returned and
            // must outlive this call.
            stringPointer = string.data();
            return &stringPointer;
        case Pointer:
            return pointer;
        case Address:
            return &pointer;
        }
        return nullptr;
    }
};

OxTokenBuffer::OxTokenBuffer() = default;
OxTokenBuffer::~OxTokenBuffer() = default;

// The header only declares Entry, so the kind travels as an int and is cast back here.
OxTokenBuffer::Entry& OxTokenBuffer::append(const char* token, int kind)
{
    m_entries.push_back(std::make_unique<Entry>());
    m_entries.back()->token = QByteArray(token);
    m_entries.back()->kind = Entry::Kind(kind);
    return *m_entries.back();
}

void OxTokenBuffer::addFloat(const char* token, float value)
{
    addFloats(token, &value, 1);
}

// Copies the values, so the caller's array may go away afterwards. The count must not be negative;
// with 0 the entry's data pointer may be null.
void OxTokenBuffer::addFloats(const char* token, const float* values, int count)
{
    append(token, Entry::Floats).floats.assign(values, values + count);
}

void OxTokenBuffer::addInt(const char* token, int value)
{
    addInts(token, &value, 1);
}

void OxTokenBuffer::addInts(const char* token, const int* values, int count)
{
    append(token, Entry::Ints).ints.assign(values, values + count);
}

// Channels are passed as 0 to 1 and alpha is dropped: QColor(255, 0, 0) becomes 1, 0, 0.
void OxTokenBuffer::addColor(const char* token, const QColor& color)
{
    const float rgb[3] = {float(color.redF()), float(color.greenF()), float(color.blueF())};
    addFloats(token, rgb, 3);
}

void OxTokenBuffer::addString(const char* token, const QByteArray& value)
{
    append(token, Entry::String).string = value;
}

void OxTokenBuffer::addPointer(const char* token, void* pointer)
{
    append(token, Entry::Pointer).pointer = pointer;
}

void OxTokenBuffer::addAddress(const char* token, void* address)
{
    append(token, Entry::Address).pointer = address;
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

// Rebuilt in full at each call, into a vector apart from that of params(), so the two may be
// called in either order. An empty buffer gives null.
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

OxTokenBuffer::ValueKind OxTokenBuffer::valueKind(const QString& token, const QVariant& value)
{
    const QStringList parts = token.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // With two words the type comes first, with more it is the second: parts[0] in "float Kd",
    // parts[1] in "uniform float Kd". A single word has no type.
    const QString type = parts.size() < 2 ? QString() : parts[parts.size() == 2 ? 0 : 1];
    if (type.startsWith(QLatin1String("float")))
        return FloatValue;
    if (type.startsWith(QLatin1String("integer")))
        return IntegerValue;
    if (type.startsWith(QLatin1String("string")))
        return StringValue;
    // Reached for a bare name or a type word not matched above, where only the value can decide.
    switch (value.userType()) {
    case QMetaType::Bool:
        return IntegerValue;
    case QMetaType::Double:
        return FloatValue;
    case QMetaType::QString:
        return StringValue;
    default:
        return SkippedValue;
    }
}

bool OxTokenBuffer::isPointerToken(const QString& token)
{
    const QStringList parts = token.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The type word must equal "pointer" in full, unlike the prefix tests in valueKind.
    if (parts.size() >= 2)
        return parts[parts.size() == 2 ? 0 : 1] == QLatin1String("pointer");
    static const QStringList predeclared = {QStringLiteral("function"), QStringLiteral("userdata"),
                                            QStringLiteral("stopper_function"), QStringLiteral("progresscallback")};
    // One word counts only if it is a listed name, so "pointer" by itself gives false.
    return parts.size() == 1 && predeclared.contains(parts[0]);
}

void* OxTokenBuffer::pointerValue(const QVariant& value)
{
    return reinterpret_cast<void*>(quintptr(value.toULongLong()));
}

void OxTokenBuffer::loadTokenBuffer(const QStringList& tokens, const QVariantList& params)
{
    clear();
    for (int i = 0; i < tokens.size() && i < params.size(); ++i) {
        const QVariant& value = params[i];
        // Tested before the empty token, so a list beside an empty token is skipped and does not
        // end the loop.
        if (value.userType() == QMetaType::QVariantList || value.userType() == QMetaType::QStringList)
            continue;
        if (tokens[i].trimmed().isEmpty())
            return;
        const QByteArray token = tokens[i].toUtf8();
        // Has to come before valueKind, which knows no pointers and would take a double under
        // "pointer x" as a float.
        if (isPointerToken(tokens[i])) {
            addAddress(token, pointerValue(value));
            continue;
        }
        switch (valueKind(tokens[i], value)) {
        case IntegerValue:
            addInt(token, value.toInt());
            break;
        case FloatValue:
            addFloat(token, float(value.toDouble()));
            break;
        case StringValue:
            addString(token, value.toString().toUtf8());
            break;
        case SkippedValue:
            break;
        }
    }
}
