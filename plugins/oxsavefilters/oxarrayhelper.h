#pragma once

#include <QObject>

// A script helper that preset scripts create with `new OxArrayHelper`.
class OxArrayHelper : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE OxArrayHelper();
};
