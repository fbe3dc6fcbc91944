#pragma once

#include <QObject>

class Ox3DDevice;

// Ends its device's operation when its timer fires; the device restarts the
// timer with every sample that moves something.
class Ox3DDeviceTimeout : public QObject {
    Q_OBJECT
public:
    static constexpr int kMilliseconds = 1000;

    explicit Ox3DDeviceTimeout(Ox3DDevice* device);

    // Kills the running timer, if any, and starts a new one.
    void restart();
    // The running timer's id; 0 when none runs.
    int getTimerId() const { return m_timerId; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    Ox3DDevice* m_device;
    int m_timerId = 0;
};
