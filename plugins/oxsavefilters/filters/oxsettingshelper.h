#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// A script helper that preset scripts create with `new OxSettingsHelper`:
// typed access to the application settings of one group.
class OxSettingsHelper : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE OxSettingsHelper();

public Q_SLOTS:
    // Stores a bool, a string or a number (as a float); ignores other values.
    void set(const QString& path, const QString& name, const QVariant& value);
    // The stored value of the type of the default `value`; an invalid value
    // for a default that is neither bool, string nor number.
    QVariant get(const QString& path, const QString& name, const QVariant& value);
};
