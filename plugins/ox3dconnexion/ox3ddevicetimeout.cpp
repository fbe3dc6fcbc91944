#include "ox3ddevicetimeout.h"

#include "ox3ddevice.h"

#include <QTimerEvent>

Ox3DDeviceTimeout::Ox3DDeviceTimeout(Ox3DDevice* device) : m_device(device) {}

void Ox3DDeviceTimeout::restart()
{
    // Started before the old one goes, so that the new timer has an id of its own.
    const int next = startTimer(kMilliseconds);
    if (m_timerId)
        killTimer(m_timerId);
    m_timerId = next;
}

void Ox3DDeviceTimeout::timerEvent(QTimerEvent*)
{
    if (m_timerId)
        killTimer(m_timerId);
    m_timerId = 0;
    m_device->endOperation();
}
