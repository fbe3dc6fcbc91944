/*
 * Wraps a QSettings object opened on one INI file and limited to one group. Typed getters and
 * setters all pass through getValue() and setValue(), which leave storage to QSettings. The file
 * path is worked out anew for each object.
 */
#include "oxappsettings.h"

#include "oxapp.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

QString OxAppSettings::settingsFilePath()
{
    const QString folder = oxApp ? oxApp->getAppDataPath() : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(QStringLiteral("settings.ini"));
}

// A group "View" stores the key "zoom" as "View/zoom". An empty group skips beginGroup(), so keys
// lie at the top level of the file.
OxAppSettings::OxAppSettings(const QString& group)
    : m_group(group), m_settings(std::make_unique<QSettings>(settingsFilePath(), QSettings::IniFormat))
{
    if (!group.isEmpty())
        m_settings->beginGroup(group);
}

// Defined here because the header only forward-declares QSettings, which unique_ptr must see whole
// to delete. Deleting it also writes pending changes.
OxAppSettings::~OxAppSettings() = default;

QVariant OxAppSettings::getValue(const QString& key, const QVariant& defaultValue) const
{
    return m_settings->value(key, defaultValue);
}

bool OxAppSettings::getBoolValue(const QString& key, bool defaultValue) const
{
    return getValue(key, defaultValue).toBool();
}

// INI values are read back as text, so "12" gives 12, while text that is no number gives the
// default instead of 0.
int OxAppSettings::getIntValue(const QString& key, int defaultValue) const
{
    bool ok = false;
    const int value = getValue(key, defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

float OxAppSettings::getFloatValue(const QString& key, float defaultValue) const
{
    bool ok = false;
    const float value = getValue(key, defaultValue).toFloat(&ok);
    return ok ? value : defaultValue;
}

QString OxAppSettings::getStringValue(const QString& key, const QString& defaultValue) const
{
    return getValue(key, defaultValue).toString();
}

void OxAppSettings::setValue(const QString& key, const QVariant& value)
{
    m_settings->setValue(key, value);
}

void OxAppSettings::setBoolValue(const QString& key, bool value)
{
    setValue(key, value);
}

void OxAppSettings::setIntValue(const QString& key, int value)
{
    setValue(key, value);
}

void OxAppSettings::setFloatValue(const QString& key, float value)
{
    setValue(key, value);
}

void OxAppSettings::setStringValue(const QString& key, const QString& value)
{
    setValue(key, value);
}

bool OxAppSettings::contains(const QString& key) const
{
    return m_settings->contains(key);
}

// QSettings also removes keys below this one: removing "a" takes "a/b" with it.
void OxAppSettings::removeValue(const QString& key)
{
    m_settings->remove(key);
}
