#include "ox3dmousedevice.h"

#include "ox3dmousedaemon.h"
#include "ox3dmousefeeder.h"
#include "ox3dmousekeyboard.h"
#include "ox3dmousesensor.h"

std::unique_ptr<Ox3DMouseDevice> Ox3DMouseDevice::create()
{
    if (Ox3DMouseFeeder::inCharge() && !Ox3DMouseFeeder::driverInstalled())
        return nullptr;
    return std::unique_ptr<Ox3DMouseDevice>(new Ox3DMouseDevice);
}

Ox3DMouseDevice::Ox3DMouseDevice()
    : m_sensor(new Ox3DMouseSensor(this)), m_keyboard(new Ox3DMouseKeyboard(this)),
      m_daemon(new Ox3DMouseDaemon(m_sensor, m_keyboard, this))
{
    Ox3DMouseFeeder::attach(this);
}

Ox3DMouseDevice::~Ox3DMouseDevice()
{
    Ox3DMouseFeeder::detach(this);
}

int Ox3DMouseDevice::getType() const
{
    return Ox3DMouseFeeder::inCharge() ? Ox3DMouseFeeder::deviceType() : m_daemon->deviceType();
}

bool Ox3DMouseDevice::connectController()
{
    if (Ox3DMouseFeeder::inCharge())
        return Ox3DMouseFeeder::connectSucceeds();
    m_daemonMissing = !m_daemon->open();
    return !m_daemonMissing;
}
