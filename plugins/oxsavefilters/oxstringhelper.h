#pragma once

#include <QObject>

// A script helper that preset scripts create with `new OxStringHelper`.
class OxStringHelper : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE OxStringHelper();
};
