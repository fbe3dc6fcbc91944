#pragma once

#include "ox3ddevice.h"

#include <QMetaObject>
#include <QObject>
#include <memory>

class Ox3DMouseDevice;
class Ox3DMouseKeyboard;
class Ox3DMouseSensor;

// The six-axis controller behind the driver's device object: made and
// connected once, it turns each of the sensor's motions into one sample.
class Ox3DConnexionDevice : public QObject, public Ox3DDevice {
    Q_OBJECT
public:
    Ox3DConnexionDevice();
    ~Ox3DConnexionDevice() override;

    bool isConnected() const override;
    QString getDeviceName() const override;
    // The name of a driver's type code.
    static QString deviceNameOf(int type);

public Q_SLOTS:
    void onDeviceChange(int reserved);
    void onSensorInput();
    void onKeyDown(int keyCode);
    void onKeyUp(int keyCode);

private:
    void createDevice();
    static void sayNoDaemon();

    struct Private;
    std::unique_ptr<Private> d;
};
