#include "oxsettings.h"

#include <QDomDocument>
#include <QDomElement>

namespace {

const QString settingTag = QStringLiteral("Setting");
const QString keyAttribute = QStringLiteral("Key");
const QString typeAttribute = QStringLiteral("Type");
const QString valueAttribute = QStringLiteral("Value");
// Deeper than any tree the program writes: a file cannot make reading recurse without end.
const int kMaxSettingsDepth = 64;

QString typeName(OxSettings::ValueType type)
{
    switch (type) {
    case OxSettings::BoolValue:
        return QStringLiteral("Bool");
    case OxSettings::IntValue:
        return QStringLiteral("Int");
    case OxSettings::FloatValue:
        return QStringLiteral("Float");
    case OxSettings::SettingsValue:
        return QStringLiteral("Settings");
    case OxSettings::StringValue:
        return QStringLiteral("String");
    case OxSettings::NoValue:
        break;
    }
    return QString();
}

QString valueText(const OxSettings& settings, int index)
{
    const QVariant value = settings.getValue(index);
    switch (settings.getValueType(index)) {
    case OxSettings::BoolValue:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case OxSettings::FloatValue:
        // Nine digits give every float back exactly.
        return QString::number(value.toFloat(), 'g', 9);
    default:
        return value.toString();
    }
}

// Fills settings as it goes, so after a false return it can hold part of the tree; fromDOM
// therefore passes a scratch object.
bool readTree(const QDomElement& element, OxSettings& settings, int depth)
{
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isComment())
            continue;
        // Stray text gives a null element here and fails the read, while comments are skipped
        // above.
        const QDomElement child = node.toElement();
        if (child.isNull() || child.tagName() != settingTag || !child.hasAttribute(keyAttribute))
            return false;
        const QString key = child.attribute(keyAttribute);
        const QString type = child.attribute(typeAttribute);
        const QString text = child.attribute(valueAttribute);
        bool ok = true;
        if (type == QLatin1String("Settings")) {
            OxSettings nested;
            // fromDOM starts at depth 0, so 64 nested levels are read and a Settings element
            // inside the 64th fails.
            if (depth >= kMaxSettingsDepth || !readTree(child, nested, depth + 1))
                return false;
            settings.setSettingsValue(key, nested);
        } else if (type == QLatin1String("Bool")) {
            // Just these two spellings pass: "TRUE" or "1" fails the whole read.
            ok = text == QLatin1String("true") || text == QLatin1String("false");
            settings.setBoolValue(key, text == QLatin1String("true"));
        } else if (type == QLatin1String("Int")) {
            settings.setIntValue(key, text.toInt(&ok));
        } else if (type == QLatin1String("Float")) {
            settings.setFloatValue(key, text.toFloat(&ok));
        } else if (type == QLatin1String("String")) {
            settings.setStringValue(key, text);
        } else {
            return false;
        }
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

void OxSettings::toDOM(QDomDocument& document, QDomElement& parent) const
{
    for (int i = 0; i < getNumValues(); ++i) {
        const ValueType type = getValueType(i);
        if (type == NoValue)
            continue;
        QDomElement setting = document.createElement(settingTag);
        setting.setAttribute(keyAttribute, getKey(i));
        setting.setAttribute(typeAttribute, typeName(type));
        if (type == SettingsValue)
            getSettingsValue(getKey(i))->toDOM(document, setting);
        else
            setting.setAttribute(valueAttribute, valueText(*this, i));
        parent.appendChild(setting);
    }
}

bool OxSettings::fromDOM(const QDomElement& element)
{
    // A failed read leaves this object as it was; a good one replaces the old values instead of
    // merging with them.
    OxSettings parsed;
    if (!readTree(element, parsed, 0))
        return false;
    *this = parsed;
    return true;
}
