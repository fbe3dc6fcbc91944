#pragma once

#include "oxcore_export.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <vector>

class OxScript;
class QDomDocument;
class QDomElement;

// A tree of named values kept in the order they were first set. Values are
// booleans, integers, floats, strings or nested trees; the tree can be
// written as text (script-literal form) and read back.
class OXCORE_EXPORT OxSettings {
public:
    enum ValueType { NoValue = 0, BoolValue = 1, IntValue = 2, FloatValue = 3, SettingsValue = 4, StringValue = 5 };

    OxSettings();
    OxSettings(const OxSettings& other);
    OxSettings& operator=(const OxSettings& other);
    virtual ~OxSettings();

    void setBoolValue(const QString& key, bool value);
    void setIntValue(const QString& key, int value);
    void setFloatValue(const QString& key, float value);
    void setStringValue(const QString& key, const QString& value);
    // Stores a copy of `settings` as a nested tree.
    void setSettingsValue(const QString& key, const OxSettings& settings);

    bool getBoolValue(const QString& key, bool defaultValue = false) const;
    int getIntValue(const QString& key, int defaultValue = 0) const;
    float getFloatValue(const QString& key, float defaultValue = 0.0f) const;
    QString getStringValue(const QString& key, const QString& defaultValue = QString()) const;
    // The nested tree under `key`, or null.
    const OxSettings* getSettingsValue(const QString& key) const;
    OxSettings* getSettingsValue(const QString& key);

    bool hasValue(const QString& key) const;
    void removeValue(const QString& key);
    void clear();
    int getNumValues() const;
    QString getKey(int index) const;
    ValueType getValueType(int index) const;
    ValueType getValueType(const QString& key) const;
    QVariant getValue(int index) const;

    // Text form: one `key = value;` per line, nested trees in braces.
    QString toString() const;
    bool fromString(const QString& text);
    // XML form: one "Setting" element (Key, Type, Value) per value under
    // `parent`, nested trees as the children of theirs. fromDOM reads the
    // "Setting" children of `element`; on anything it cannot read (an
    // unknown element or type, a bad number) it returns false and keeps
    // this tree as it was.
    void toDOM(QDomDocument& document, QDomElement& parent) const;
    bool fromDOM(const QDomElement& element);
    // The tree as nested variant maps (keys sorted), and back: numbers become
    // integers or floats, other values text.
    QVariantMap toVariantMap() const;
    void setFromVariantMap(const QVariantMap& map);
    // Writes lines that rebuild this tree into the script variable `variable`.
    void writeScript(OxScript& script, const QString& variable, int indent = 0) const;
    // Writes lines that create the script settings object `name` holding this
    // tree; with `declare` the name is declared as a new variable (`var`).
    void toScript(const QString& name, OxScript& script, int indent, bool declare) const;

    bool operator==(const OxSettings& other) const;
    bool operator!=(const OxSettings& other) const { return !(*this == other); }

private:
    struct Entry;
    Entry* find(const QString& key) const;
    Entry& entry(const QString& key);
    std::vector<std::unique_ptr<Entry>> m_entries;
};
