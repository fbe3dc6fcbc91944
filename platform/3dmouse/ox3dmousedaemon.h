#pragma once

#include "ox3dmouse_export.h"

#include <QObject>
#include <memory>

class Ox3DMouseKeyboard;
class Ox3DMouseSensor;
class QSocketNotifier;

// The connection to the desktop's six-axis device daemon (spacenavd) through
// libspnav: its motion events become the sensor's reports and its button
// events the keyboard's, on the GUI thread. One connection a process; the
// daemon's socket is the library's (SPNAV_SOCKET names another).
class OX3DMOUSE_EXPORT Ox3DMouseDaemon : public QObject {
    Q_OBJECT
public:
    Ox3DMouseDaemon(Ox3DMouseSensor* sensor, Ox3DMouseKeyboard* keyboard, QObject* parent = nullptr);
    ~Ox3DMouseDaemon() override;

    // Connects; false when no daemon answers.
    bool open();
    bool isOpen() const { return m_notifier != nullptr; }
    // The device's type code as the driver numbers them; 0 when closed.
    int deviceType() const;

private:
    void readEvents();
    void close();

    Ox3DMouseSensor* m_sensor;
    Ox3DMouseKeyboard* m_keyboard;
    std::unique_ptr<QSocketNotifier> m_notifier;
    int m_type = 0;
};
