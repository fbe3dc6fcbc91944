#pragma once

#include <QObject>

// A script helper that preset scripts create with `new OxSettingsHelper`.
class OxSettingsHelper : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE OxSettingsHelper();
};
