/*
 * Collects token and value pairs in parallel fixed arrays whose pointers can be handed to a
 * C-style call. Each add method has declaredText() normalise and check the name, stores the value
 * in the array of its type, then lets append() record the two addresses. Those addresses point
 * into the buffer itself, so they hold only until clear() or a reload. All shaders share one
 * buffer, so a caller must use its contents before another fills it.
 */
#include "oxmakecalltokenbuffer.h"

#include "oxshaderwarning.h"
#include "oxtokenbuffer.h"

#include <QVariant>

namespace {

// Indexed by Kind, as is the array below, so both must keep the enum's order.
const char* const kindNames[] = {"Integer", "Float", "String"};
// A one-part name is declared with its kind's type word; an integer token is
// declared "integer", as its stored value is.
const char* const defaultTypeWords[] = {"integer", "float", "string"};

QString operationName(int kind)
{
    return QStringLiteral("OxRSLShader::add%1Token()").arg(QLatin1String(kindNames[kind]));
}

// A QStringList has its own type id, so both list types must be tested.
bool isList(const QVariant& value)
{
    return value.userType() == QMetaType::QVariantList || value.userType() == QMetaType::QStringList;
}

} // namespace

OxMakeCallTokenBuffer& OxMakeCallTokenBuffer::shared()
{
    static OxMakeCallTokenBuffer buffer;
    return buffer;
}

// Joins the words of the name with single spaces and puts the type word before a lone name. For
// example, " Ks " added as a float becomes "float Ks", and a later "float  Ks" is refused as its
// duplicate. An empty result tells the add method to store nothing.
QByteArray OxMakeCallTokenBuffer::declaredText(const char* name, Kind kind, int storeCount) const
{
    if (!name) {
        oxShaderWarning(QStringLiteral("NULL name pointer passed to %1").arg(operationName(kind)));
        return QByteArray();
    }
    const QStringList parts = QString::fromUtf8(name).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QByteArray();
    QStringList declared = parts;
    if (parts.size() == 1)
        declared.prepend(QLatin1String(defaultTypeWords[kind]));
    const QByteArray text = declared.join(QLatin1Char(' ')).toUtf8();
    // Duplicates are compared by full declared text, so "float Ks" and "string Ks" count as
    // different tokens.
    for (int i = 0; i < m_count; ++i) {
        if (m_texts[i] == text) {
            oxShaderWarning(QStringLiteral("The token \"%1\" already exists!").arg(QString::fromUtf8(text)));
            return QByteArray();
        }
    }
    // Checked before anything is stored: with 16 tokens present, the next one is refused and the
    // buffer stays as it was.
    if (m_count >= Capacity || storeCount >= Capacity) {
        oxShaderWarning(QStringLiteral("Buffer overflow in %1").arg(operationName(kind)));
        return QByteArray();
    }
    return text;
}

// Expects text that declaredText() has accepted, as it checks no bounds itself.
void OxMakeCallTokenBuffer::append(const QByteArray& text, void* value)
{
    m_texts[m_count] = text;
    // The pointer is taken from the slot, not from the argument: data() detaches the slot's copy,
    // which then stays put until the slot changes.
    m_tokenPointers[m_count] = m_texts[m_count].data();
    m_values[m_count] = value;
    ++m_count;
}

void OxMakeCallTokenBuffer::addIntegerToken(const char* name, int value)
{
    const QByteArray text = declaredText(name, IntegerKind, m_integerCount);
    if (text.isEmpty())
        return;
    m_integers[m_integerCount] = value;
    // The address is taken at the old index and the counter moves on afterwards, so the next
    // integer gets a fresh slot.
    append(text, &m_integers[m_integerCount++]);
}

void OxMakeCallTokenBuffer::addFloatToken(const char* name, float value)
{
    const QByteArray text = declaredText(name, FloatKind, m_floatCount);
    if (text.isEmpty())
        return;
    m_floats[m_floatCount] = value;
    append(text, &m_floats[m_floatCount++]);
}

void OxMakeCallTokenBuffer::addStringToken(const char* name, const char* value)
{
    const QByteArray text = declaredText(name, StringKind, m_stringCount);
    if (text.isEmpty())
        return;
    // A null value is stored as an empty string, so the token still gets a valid pointer.
    m_strings[m_stringCount] = QByteArray(value ? value : "");
    m_stringPointers[m_stringCount] = m_strings[m_stringCount].data();
    // What is recorded is the address of the char pointer, one level further out than for numbers.
    append(text, &m_stringPointers[m_stringCount++]);
}

void OxMakeCallTokenBuffer::loadTokenBuffer(const QStringList& tokens, const QVariantList& params)
{
    // Checked before clear(), so mismatched lists leave the earlier contents in place.
    if (tokens.size() != params.size()) {
        oxShaderWarning(QStringLiteral("List length mismatch in OxRSLShader::loadTokenBuffer()!"));
        return;
    }
    clear();
    for (int i = 0; i < tokens.size(); ++i) {
        const QVariant& value = params[i];
        if (isList(value)) {
            oxShaderWarning(QStringLiteral("List passed to OxRSLShader::loadTokenBuffer(). List not supported!"));
            // A list value costs only its own entry, while an empty token below ends the load and
            // keeps the tokens added so far.
            continue;
        }
        if (tokens[i].trimmed().isEmpty()) {
            oxShaderWarning(QStringLiteral("Empty token passed in OxRSLShader::loadTokenBuffer()!"));
            return;
        }
        const QByteArray name = tokens[i].toUtf8();
        switch (OxTokenBuffer::valueKind(tokens[i], value)) {
        case OxTokenBuffer::IntegerValue:
            addIntegerToken(name, value.toInt());
            break;
        case OxTokenBuffer::FloatValue:
            addFloatToken(name, float(value.toDouble()));
            break;
        case OxTokenBuffer::StringValue:
            // The temporary bytes live until the call returns, which is enough because
            // addStringToken() copies them.
            addStringToken(name, value.toString().toUtf8());
            break;
        case OxTokenBuffer::SkippedValue:
            break;
        }
    }
}

// Empties the used slots before resetting the counters that say which ones were used. The pointer
// arrays keep stale addresses, so only the first count() entries may be read.
void OxMakeCallTokenBuffer::clear()
{
    for (int i = 0; i < m_count; ++i)
        m_texts[i].clear();
    for (int i = 0; i < m_stringCount; ++i)
        m_strings[i].clear();
    m_count = m_integerCount = m_floatCount = m_stringCount = 0;
}
