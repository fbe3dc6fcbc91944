/*
 * Wraps one settings tree in a QObject so that scripts can create, fill and query it through
 * slots, while C++ code takes the result from settings(). Each slot passes straight to the tree,
 * so its rules on defaults, conversions and order hold for scripts too.
 */
#pragma once

#include "oxcore_export.h"
#include "oxsettings.h"

#include <QMetaType>
#include <QObject>
#include <QString>

// The settings tree as scripts see it, under the name `OxSettings`: the
// object the lines of OxSettings::toScript create and fill.
class OXCORE_EXPORT OxScriptSettings : public QObject {
    Q_OBJECT
public:
    // Q_INVOKABLE puts the constructor in the meta-object, which is what lets a script engine
    // offer it to `new`. The tree starts empty.
    Q_INVOKABLE OxScriptSettings() = default;
    // Neither slot nor invokable, so scripts don't see it. The reference lasts as long as this
    // object; copy the tree to keep it longer.
    const OxSettings& settings() const { return m_settings; }

public Q_SLOTS:
    // Replaces the whole tree on success and leaves it as it was on failure. No slot sets a nested
    // tree by itself, so this is how scripts bring one in.
    bool fromString(const QString& text) { return m_settings.fromString(text); }
    QString toString() const { return m_settings.toString(); }
    void setBoolValue(const QString& key, bool value) { m_settings.setBoolValue(key, value); }
    void setIntValue(const QString& key, int value) { m_settings.setIntValue(key, value); }
    void setFloatValue(const QString& key, float value) { m_settings.setFloatValue(key, value); }
    void setStringValue(const QString& key, const QString& value) { m_settings.setStringValue(key, value); }
    bool getBoolValue(const QString& key, bool defaultValue = false) const { return m_settings.getBoolValue(key, defaultValue); }
    int getIntValue(const QString& key, int defaultValue = 0) const { return m_settings.getIntValue(key, defaultValue); }
    float getFloatValue(const QString& key, float defaultValue = 0.0f) const
    {
        return m_settings.getFloatValue(key, defaultValue);
    }
    QString getStringValue(const QString& key, const QString& defaultValue = QString()) const
    {
        return m_settings.getStringValue(key, defaultValue);
    }
    bool hasValue(const QString& key) const { return m_settings.hasValue(key); }
    void removeValue(const QString& key) { m_settings.removeValue(key); }
    void clear() { m_settings.clear(); }
    int getNumValues() const { return m_settings.getNumValues(); }
    QString getKey(int index) const { return m_settings.getKey(index); }

private:
    OxSettings m_settings;
};

// What element.setAttributes( settings ) receives from a script.
Q_DECLARE_METATYPE(const OxSettings*)
