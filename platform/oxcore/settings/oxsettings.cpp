/*
 * Keeps a tree as a vector of owned entries, one for each key, and converts it to and from text,
 * variant maps and script lines. Setters go through entry(), which finds or appends; getters by
 * key go through find(), a linear search. toString() and SettingsTextReader are two halves of one
 * format and have to change together, since fromString(), the script lines and equality rest on
 * that text. Copies are deep, nested trees included, so two trees share no entries.
 */
#include "oxsettings.h"

#include "oxpresetscriptwriter.h"
#include "oxscript.h"

#include <algorithm>

// The setters keep `child` non-null exactly when `type` is SettingsValue, with `value` then an
// invalid variant. toString() dereferences `child` going by `type` alone, so code that changes one
// must change the other.
struct OxSettings::Entry {
    QString key;
    ValueType type = NoValue;
    QVariant value;
    std::unique_ptr<OxSettings> child;

    std::unique_ptr<Entry> clone() const
    {
        auto copy = std::make_unique<Entry>();
        copy->key = key;
        copy->type = type;
        copy->value = value;
        if (child)
            copy->child = std::make_unique<OxSettings>(*child);
        return copy;
    }
};

namespace {

// Deeper than any tree the program writes; text cannot make reading recurse without end.
const int kMaxDepth = 64;

// Puts a backslash before quotes and backslashes and turns a line break into backslash and n,
// which readString() undoes: a"b becomes "a\"b".
QString quoted(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
            continue;
        }
        out += c;
    }
    return out + QLatin1Char('"');
}

// Reads the text form written by OxSettings::toString.
class SettingsTextReader {
public:
    explicit SettingsTextReader(const QString& text) : m_text(text) {}

    // The tree at `depth`; nested trees (depth above 0) end at their closing brace.
    bool readTree(OxSettings& settings, int depth)
    {
        const bool nested = depth > 0;
        for (;;) {
            skipSpace();
            // Running out of text is a proper end for the top tree only; a nested tree that gets
            // here lacks its closing brace.
            if (atEnd())
                return !nested;
            if (peek() == QLatin1Char('}')) {
                ++m_pos;
                return nested;
            }
            QString key;
            if (!readString(key) || !expect(QLatin1Char('=')))
                return false;
            skipSpace();
            if (peek() == QLatin1Char('{')) {
                ++m_pos;
                OxSettings child;
                // The top tree has depth 0, so 64 nested levels are read and a brace met at depth
                // 64 fails before recursing.
                if (depth >= kMaxDepth || !readTree(child, depth + 1))
                    return false;
                settings.setSettingsValue(key, child);
            } else if (peek() == QLatin1Char('"')) {
                QString value;
                if (!readString(value))
                    return false;
                settings.setStringValue(key, value);
            } else if (!readScalar(settings, key)) {
                return false;
            }
            // The semicolon is required after the last value and after a closing brace too: "a" =
            // { "b" = 1; }; is read, but without the final semicolon it fails.
            if (!expect(QLatin1Char(';')))
                return false;
        }
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    // Past the end this gives the null character, which matches nothing the reader looks for, so
    // expect() fails there instead of reading beyond the text.
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_pos); }
    void skipSpace()
    {
        while (!atEnd() && peek().isSpace())
            ++m_pos;
    }
    bool expect(QChar c)
    {
        skipSpace();
        if (peek() != c)
            return false;
        ++m_pos;
        return true;
    }
    bool readString(QString& out)
    {
        if (!expect(QLatin1Char('"')))
            return false;
        while (!atEnd()) {
            QChar c = m_text.at(m_pos++);
            if (c == QLatin1Char('"'))
                return true;
            // After a backslash, n means a line break and any other character stands for itself,
            // so an escaped quote doesn't end the string.
            if (c == QLatin1Char('\\') && !atEnd()) {
                c = m_text.at(m_pos++);
                if (c == QLatin1Char('n'))
                    c = QLatin1Char('\n');
            }
            out += c;
        }
        return false;
    }
    // The spelling decides the type: 12 is an integer, 1.5f a float and true a boolean, while 1.5
    // without the f is refused.
    bool readScalar(OxSettings& settings, const QString& key)
    {
        const int start = m_pos;
        while (!atEnd() && peek() != QLatin1Char(';') && !peek().isSpace())
            ++m_pos;
        const QString word = m_text.mid(start, m_pos - start);
        bool ok = false;
        if (word == QLatin1String("true") || word == QLatin1String("false")) {
            settings.setBoolValue(key, word == QLatin1String("true"));
            return true;
        }
        if (word.endsWith(QLatin1Char('f'))) {
            const float value = word.chopped(1).toFloat(&ok);
            if (ok)
                settings.setFloatValue(key, value);
            return ok;
        }
        const int value = word.toInt(&ok);
        if (ok)
            settings.setIntValue(key, value);
        return ok;
    }

    // Held by reference, so the text has to outlive the reader.
    const QString& m_text;
    int m_pos = 0;
};

} // namespace

OxSettings::OxSettings() = default;

OxSettings::OxSettings(const OxSettings& other)
{
    *this = other;
}

OxSettings& OxSettings::operator=(const OxSettings& other)
{
    // Without this check, clear() would destroy the very entries about to be copied.
    if (this == &other)
        return *this;
    m_entries.clear();
    for (const auto& e : other.m_entries)
        m_entries.push_back(e->clone());
    return *this;
}

// Defined here, where Entry is complete, because destroying the vector deletes entries.
OxSettings::~OxSettings() = default;

OxSettings::Entry* OxSettings::find(const QString& key) const
{
    for (const auto& e : m_entries)
        if (e->key == key)
            return e.get();
    return nullptr;
}

// An existing key keeps its place: setting a, b and then a again leaves the order a, b. The
// returned reference survives growth of the vector, which moves the owning pointers and not the
// entries.
OxSettings::Entry& OxSettings::entry(const QString& key)
{
    if (Entry* e = find(key))
        return *e;
    m_entries.push_back(std::make_unique<Entry>());
    m_entries.back()->key = key;
    return *m_entries.back();
}

void OxSettings::setBoolValue(const QString& key, bool value)
{
    Entry& e = entry(key);
    e.type = BoolValue;
    e.value = value;
    e.child.reset();
}

void OxSettings::setIntValue(const QString& key, int value)
{
    Entry& e = entry(key);
    e.type = IntValue;
    e.value = value;
    e.child.reset();
}

void OxSettings::setFloatValue(const QString& key, float value)
{
    Entry& e = entry(key);
    e.type = FloatValue;
    e.value = value;
    e.child.reset();
}

void OxSettings::setStringValue(const QString& key, const QString& value)
{
    Entry& e = entry(key);
    e.type = StringValue;
    e.value = value;
    e.child.reset();
}

void OxSettings::setSettingsValue(const QString& key, const OxSettings& settings)
{
    // Copied before the entry is touched, because `settings` may be this tree or the one now
    // stored under `key`. Storing a tree in itself thus nests it as it was before the call.
    auto copy = std::make_unique<OxSettings>(settings);
    Entry& e = entry(key);
    e.type = SettingsValue;
    e.value = QVariant();
    e.child = std::move(copy);
}

bool OxSettings::getBoolValue(const QString& key, bool defaultValue) const
{
    const Entry* e = find(key);
    return e && e->type != SettingsValue ? e->value.toBool() : defaultValue;
}

int OxSettings::getIntValue(const QString& key, int defaultValue) const
{
    const Entry* e = find(key);
    // Text gives the default even when it spells a number; true reads as 1.
    return e && (e->type == IntValue || e->type == FloatValue || e->type == BoolValue) ? e->value.toInt() : defaultValue;
}

float OxSettings::getFloatValue(const QString& key, float defaultValue) const
{
    const Entry* e = find(key);
    // Unlike in getIntValue(), a boolean gives the default here.
    return e && (e->type == IntValue || e->type == FloatValue) ? e->value.toFloat() : defaultValue;
}

QString OxSettings::getStringValue(const QString& key, const QString& defaultValue) const
{
    const Entry* e = find(key);
    return e && e->type != SettingsValue ? e->value.toString() : defaultValue;
}

const OxSettings* OxSettings::getSettingsValue(const QString& key) const
{
    const Entry* e = find(key);
    return e ? e->child.get() : nullptr;
}

// Lets callers edit the nested tree in place. The pointer dies when the key is set again or
// removed, or this tree is cleared.
OxSettings* OxSettings::getSettingsValue(const QString& key)
{
    Entry* e = find(key);
    return e ? e->child.get() : nullptr;
}

bool OxSettings::hasValue(const QString& key) const
{
    return find(key) != nullptr;
}

// Later entries move down one index, so a loop by index that removes a key must not step past the
// next one. A missing key changes nothing.
void OxSettings::removeValue(const QString& key)
{
    m_entries.erase(
        std::remove_if(m_entries.begin(), m_entries.end(), [&](const std::unique_ptr<Entry>& e) { return e->key == key; }),
        m_entries.end());
}

void OxSettings::clear()
{
    m_entries.clear();
}

int OxSettings::getNumValues() const
{
    return int(m_entries.size());
}

QString OxSettings::getKey(int index) const
{
    return index >= 0 && index < getNumValues() ? m_entries[index]->key : QString();
}

OxSettings::ValueType OxSettings::getValueType(int index) const
{
    return index >= 0 && index < getNumValues() ? m_entries[index]->type : NoValue;
}

OxSettings::ValueType OxSettings::getValueType(const QString& key) const
{
    const Entry* e = find(key);
    return e ? e->type : NoValue;
}

// A nested tree gives an invalid variant, as an index out of range does; getValueType() tells the
// two apart.
QVariant OxSettings::getValue(int index) const
{
    return index >= 0 && index < getNumValues() ? m_entries[index]->value : QVariant();
}

QString OxSettings::toString() const
{
    QString text;
    for (const auto& e : m_entries) {
        text += quoted(e->key) + QStringLiteral(" = ");
        switch (e->type) {
        case BoolValue:
            text += e->value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
            break;
        case IntValue:
            text += QString::number(e->value.toInt());
            break;
        case FloatValue:
            // Nine significant digits are enough to read any finite float back exactly: 0.1f is
            // written as 0.100000001f. The f keeps a whole float such as 2f from being read as an
            // integer.
            text += QString::number(e->value.toFloat(), 'g', 9) + QLatin1Char('f');
            break;
        case StringValue:
            text += quoted(e->value.toString());
            break;
        case SettingsValue:
            text += QStringLiteral("{\n") + e->child->toString() + QLatin1Char('}');
            break;
        case NoValue:
            text += QStringLiteral("\"\"");
            break;
        }
        text += QStringLiteral(";\n");
    }
    return text;
}

bool OxSettings::fromString(const QString& text)
{
    // Parsed into a separate tree first, so that text failing halfway leaves this one untouched.
    OxSettings parsed;
    SettingsTextReader reader(text);
    if (!reader.readTree(parsed, 0))
        return false;
    *this = parsed;
    return true;
}

QVariantMap OxSettings::toVariantMap() const
{
    QVariantMap map;
    for (const auto& e : m_entries)
        map.insert(e->key, e->child ? QVariant(e->child->toVariantMap()) : e->value);
    return map;
}

void OxSettings::setFromVariantMap(const QVariantMap& map)
{
    // The map replaces the tree instead of being merged in. Entries then follow the map's sorted
    // keys, so the order of a tree sent through toVariantMap() and back may change.
    clear();
    for (auto it = map.begin(); it != map.end(); ++it) {
        const QVariant& value = it.value();
        switch (value.userType()) {
        case QMetaType::Bool:
            setBoolValue(it.key(), value.toBool());
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            setIntValue(it.key(), value.toInt());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            setFloatValue(it.key(), value.toFloat());
            break;
        case QMetaType::QVariantMap: {
            OxSettings child;
            child.setFromVariantMap(value.toMap());
            setSettingsValue(it.key(), child);
            break;
        }
        default:
            setStringValue(it.key(), value.toString());
        }
    }
}

void OxSettings::writeScript(OxScript& script, const QString& variable, int indent) const
{
    // The two-argument arg() fills both places in one pass, so a "%1" or "%2" inside the settings
    // text is left alone; chained arg() calls could replace it. `variable` must already hold a
    // settings object when the line runs.
    script.addLine(QStringLiteral("%1.fromString(%2);").arg(variable, OxPresetScriptWriter::quoted(toString())), indent);
}

void OxSettings::toScript(const QString& name, OxScript& script, int indent, bool declare) const
{
    // For the name s with `declare` this writes var s = new OxSettings(); and then the
    // s.fromString(...) line, which needs the object to exist.
    script.addLine(QStringLiteral("%1%2 = new OxSettings();").arg(declare ? QStringLiteral("var ") : QString(), name), indent);
    writeScript(script, name, indent);
}

// Comparing text makes order and type count: a, b differs from b, a, and the integer 1 differs
// from the float 1f.
bool OxSettings::operator==(const OxSettings& other) const
{
    return toString() == other.toString();
}
