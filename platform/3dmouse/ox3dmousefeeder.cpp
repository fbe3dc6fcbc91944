#include "ox3dmousefeeder.h"

#include "ox3dmousedevice.h"
#include "ox3dmousekeyboard.h"
#include "ox3dmousesensor.h"

#include <QCoreApplication>
#include <QList>
#include <QQueue>
#include <utility>

namespace {

struct Sample {
    Ox3DMouseRotation rotation;
    Ox3DMouseTranslation translation;
};

struct Driver {
    bool inCharge = false;
    bool installed = true;
    int type = 0;
    bool connects = false;
    bool readsFail = false;
    QQueue<Sample> queue;
    QList<Ox3DMouseDevice*> devices;

    Driver() { configureFromEnvironment(); }
    void configureFromEnvironment()
    {
        bool named = false;
        const int namedType = qEnvironmentVariableIntValue("OX3DMOUSE_DEVICE_TYPE", &named);
        installed = true;
        type = named ? namedType : 0;
        connects = named;
        inCharge = named;
        readsFail = false;
        queue.clear();
    }
};

Driver& driver()
{
    static Driver instance;
    return instance;
}

} // namespace

void Ox3DMouseFeeder::reset()
{
    driver().configureFromEnvironment();
}

void Ox3DMouseFeeder::setDriverInstalled(bool installed)
{
    driver().inCharge = true;
    driver().installed = installed;
}

void Ox3DMouseFeeder::setDeviceType(int type)
{
    driver().inCharge = true;
    driver().type = type;
}

void Ox3DMouseFeeder::setConnectSucceeds(bool succeeds)
{
    driver().inCharge = true;
    driver().connects = succeeds;
}

void Ox3DMouseFeeder::setReadsFail(bool fail)
{
    driver().readsFail = fail;
}

void Ox3DMouseFeeder::queueSample(const Ox3DMouseRotation& rotation, const Ox3DMouseTranslation& translation)
{
    driver().queue.enqueue({rotation, translation});
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, &Ox3DMouseFeeder::deliverNext, Qt::QueuedConnection);
}

void Ox3DMouseFeeder::deliverQueued()
{
    while (!driver().queue.isEmpty())
        deliverNext();
}

int Ox3DMouseFeeder::queuedSamples()
{
    return driver().queue.size();
}

void Ox3DMouseFeeder::deliverNext()
{
    if (driver().queue.isEmpty())
        return;
    const Sample sample = driver().queue.dequeue();
    // A handler may destroy a device: deliver to a copy of the list.
    const QList<Ox3DMouseDevice*> devices = driver().devices;
    for (Ox3DMouseDevice* device : devices)
        if (driver().devices.contains(device))
            device->getSensor()->report(sample.rotation, sample.translation);
}

void Ox3DMouseFeeder::pressKey(int keyCode)
{
    const QList<Ox3DMouseDevice*> devices = driver().devices;
    for (Ox3DMouseDevice* device : devices)
        emit device->getKeyboard()->keyDown(keyCode);
}

void Ox3DMouseFeeder::releaseKey(int keyCode)
{
    const QList<Ox3DMouseDevice*> devices = driver().devices;
    for (Ox3DMouseDevice* device : devices)
        emit device->getKeyboard()->keyUp(keyCode);
}

void Ox3DMouseFeeder::changeDevice()
{
    const QList<Ox3DMouseDevice*> devices = driver().devices;
    for (Ox3DMouseDevice* device : devices)
        emit device->deviceChange(0);
}

bool Ox3DMouseFeeder::inCharge()
{
    return driver().inCharge;
}

bool Ox3DMouseFeeder::driverInstalled()
{
    return driver().installed;
}

int Ox3DMouseFeeder::deviceType()
{
    return driver().type;
}

bool Ox3DMouseFeeder::connectSucceeds()
{
    return driver().connects;
}

bool Ox3DMouseFeeder::readsFail()
{
    return driver().readsFail;
}

void Ox3DMouseFeeder::attach(Ox3DMouseDevice* device)
{
    driver().devices.append(device);
}

void Ox3DMouseFeeder::detach(Ox3DMouseDevice* device)
{
    driver().devices.removeAll(device);
}
