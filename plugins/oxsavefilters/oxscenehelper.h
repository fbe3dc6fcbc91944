#pragma once

#include <QObject>

// A script helper that preset scripts create with `new OxSceneHelper`.
class OxSceneHelper : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE OxSceneHelper();
};
