#pragma once

#include "oxcore_export.h"

#include <QString>
#include <QVariant>
#include <memory>

class QSettings;

// Typed, persistent values of one settings group, kept in "settings.ini" in
// the application-data folder. Getters take the default for a missing key.
class OXCORE_EXPORT OxAppSettings {
public:
    explicit OxAppSettings(const QString& group);
    ~OxAppSettings();

    bool getBoolValue(const QString& key, bool defaultValue = false) const;
    int getIntValue(const QString& key, int defaultValue = 0) const;
    float getFloatValue(const QString& key, float defaultValue = 0.0f) const;
    QString getStringValue(const QString& key, const QString& defaultValue = QString()) const;
    QVariant getValue(const QString& key, const QVariant& defaultValue = QVariant()) const;

    void setBoolValue(const QString& key, bool value);
    void setIntValue(const QString& key, int value);
    void setFloatValue(const QString& key, float value);
    void setStringValue(const QString& key, const QString& value);
    void setValue(const QString& key, const QVariant& value);

    bool contains(const QString& key) const;
    void removeValue(const QString& key);
    QString getGroup() const { return m_group; }

    // The file every group is stored in.
    static QString settingsFilePath();

private:
    QString m_group;
    std::unique_ptr<QSettings> m_settings;
};
