/*
 * Lets scripts read and write settings by the type of the value they pass. Both slots open the
 * settings group at `path` for the one call and pick the accessor from the variant, so a setting
 * should be read with a default of the type it was stored with.
 */
#include "oxsettingshelper.h"

#include "oxappsettings.h"

OxSettingsHelper::OxSettingsHelper() : QObject(nullptr) {}

void OxSettingsHelper::set(const QString& path, const QString& name, const QVariant& value)
{
    OxAppSettings settings(path);
    // Bool and string are tested before the number conversion, which would also accept true or
    // "12" and store them as floats.
    if (value.type() == QVariant::Bool) {
        settings.setBoolValue(name, value.toBool());
    } else if (value.type() == QVariant::String) {
        settings.setStringValue(name, value.toString());
    } else {
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        if (isNumber)
            settings.setFloatValue(name, float(number));
    }
}

QVariant OxSettingsHelper::get(const QString& path, const QString& name, const QVariant& value)
{
    OxAppSettings settings(path);
    if (value.type() == QVariant::Bool)
        return settings.getBoolValue(name, value.toBool());
    if (value.type() == QVariant::String)
        return settings.getStringValue(name, value.toString());
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber)
        return QVariant();
    return double(settings.getFloatValue(name, float(number)));
}
