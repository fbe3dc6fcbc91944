#pragma once

#include "ox3dmouse_export.h"

#include <QObject>
#include <memory>

class Ox3DMouseDaemon;
class Ox3DMouseKeyboard;
class Ox3DMouseSensor;

// The driver's device object: its sensor and keyboard, the type code of the
// controller attached and the connection to it, through the desktop's
// daemon or, in tests, the feeder.
class OX3DMOUSE_EXPORT Ox3DMouseDevice : public QObject {
    Q_OBJECT
public:
    // Null when the driver is not installed.
    static std::unique_ptr<Ox3DMouseDevice> create();
    ~Ox3DMouseDevice() override;

    Ox3DMouseSensor* getSensor() const { return m_sensor; }
    Ox3DMouseKeyboard* getKeyboard() const { return m_keyboard; }
    // 0 when no controller is attached.
    int getType() const;
    // Connects to the controller; false when the driver refuses.
    bool connectController();
    // The last connection was asked of the desktop's daemon, and none answered.
    bool daemonMissing() const { return m_daemonMissing; }

Q_SIGNALS:
    void deviceChange(int reserved);

private:
    Ox3DMouseDevice();

    Ox3DMouseSensor* m_sensor;
    Ox3DMouseKeyboard* m_keyboard;
    Ox3DMouseDaemon* m_daemon;
    bool m_daemonMissing = false;
};
