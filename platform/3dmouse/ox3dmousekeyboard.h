#pragma once

#include "ox3dmouse_export.h"

#include <QObject>

// The device's buttons.
class OX3DMOUSE_EXPORT Ox3DMouseKeyboard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Ox3DMouseKeyboard() override;

Q_SIGNALS:
    void keyDown(int keyCode);
    void keyUp(int keyCode);
};
