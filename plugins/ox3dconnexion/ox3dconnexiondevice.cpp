/*
 * Turns the motion reports of a six-axis mouse into calls of applyInput. The constructor creates
 * the device, keeps pointers to its sensor and keyboard and connects their signals. Each
 * sensorInput signal starts an operation if none is running, then reads rotation and translation
 * and passes them on. Key and device-change signals end in empty handlers. If no device can be
 * created, the object reports itself as not connected and gets no signals.
 */
#include "ox3dconnexiondevice.h"

#include "ox3dmousedevice.h"
#include "ox3dmousekeyboard.h"
#include "ox3dmousesensor.h"
#include "oxapp.h"

#include <QtGlobal>
#include <exception>

// The sensor and keyboard pointers come from the device and are not deleted here. The initial
// values describe the state without a device.
struct Ox3DConnexionDevice::Private {
    bool connected = false;
    qint32 type = 0;
    std::unique_ptr<Ox3DMouseDevice> device;
    Ox3DMouseSensor* sensor = nullptr;
    Ox3DMouseKeyboard* keyboard = nullptr;
    QMetaObject::Connection deviceEvents;
    QMetaObject::Connection sensorEvents;
    QMetaObject::Connection keyDownEvents;
    QMetaObject::Connection keyUpEvents;
};

Ox3DConnexionDevice::Ox3DConnexionDevice() : d(std::make_unique<Private>())
{
    createDevice();
}

// Disconnecting comes first so that no signal reaches this object while the device shuts down; the
// raw pointers are cleared before the device they came from is destroyed.
Ox3DConnexionDevice::~Ox3DConnexionDevice()
{
    disconnect(d->deviceEvents);
    disconnect(d->sensorEvents);
    disconnect(d->keyDownEvents);
    disconnect(d->keyUpEvents);
    d->keyboard = nullptr;
    d->sensor = nullptr;
    d->device.reset();
}

void Ox3DConnexionDevice::createDevice()
{
    d->device = Ox3DMouseDevice::create();
    if (!d->device) {
        qWarning("3DConnexion Plug-in Error: Could not create Device, CoCreateInstance failed");
        return;
    }
    d->sensor = d->device->getSensor();
    d->keyboard = d->device->getKeyboard();
    d->connected = d->device->connectController();
    if (d->device->daemonMissing())
        sayNoDaemon();
    d->type = d->device->getType();
    d->deviceEvents = connect(d->device.get(), &Ox3DMouseDevice::deviceChange, this, &Ox3DConnexionDevice::onDeviceChange);
    d->sensorEvents = connect(d->sensor, &Ox3DMouseSensor::sensorInput, this, &Ox3DConnexionDevice::onSensorInput);
    d->keyDownEvents = connect(d->keyboard, &Ox3DMouseKeyboard::keyDown, this, &Ox3DConnexionDevice::onKeyDown);
    d->keyUpEvents = connect(d->keyboard, &Ox3DMouseKeyboard::keyUp, this, &Ox3DConnexionDevice::onKeyUp);
}

// Once a run, in the log and the status line: a desktop without the daemon
// is common, and scripts that never use the device should not hear of it.
void Ox3DConnexionDevice::sayNoDaemon()
{
    static bool said = false;
    if (said || !oxApp)
        return;
    // Set only when the message can go out, so a call made before oxApp exists does not use up the
    // single notice.
    said = true;
    const QString text = QStringLiteral("3D Connexion: no six-axis device daemon (spacenavd) is running; the 3D mouse is off.");
    oxApp->log(text);
    oxApp->statusLine(text);
}

bool Ox3DConnexionDevice::isConnected() const
{
    return d->connected;
}

QString Ox3DConnexionDevice::getDeviceName() const
{
    return deviceNameOf(d->type);
}

QString Ox3DConnexionDevice::deviceNameOf(int type)
{
    switch (type) {
    // Also the initial value of the type, so a device that was never created gets this name.
    case 0:
        return QStringLiteral("No Device Connected");
    case 4:
        return QStringLiteral("SpaceExplorer");
    case 6:
        return QStringLiteral("SpaceNavigator");
    case 25:
        return QStringLiteral("SpaceTraveler");
    case 29:
        return QStringLiteral("SpacePilot");
    default:
        return QStringLiteral("Unrecognized Device");
    }
}

void Ox3DConnexionDevice::onDeviceChange(int) {}

void Ox3DConnexionDevice::onSensorInput()
{
    if (!isOperating())
        beginOperation(true);
    if (!d->sensor)
        return;
    Ox3DMouseRotation rotation;
    Ox3DMouseTranslation translation;
    // A failed read ends this one motion, nothing more.
    try {
        rotation = d->sensor->getRotation();
        translation = d->sensor->getTranslation();
    } catch (const std::exception&) {
        return;
    }
    // A report with angle and length both zero is dropped; if either is above zero, both vectors
    // are passed on.
    if (rotation.angle > 0.0 || translation.length > 0.0) {
        const OxVec3 T(float(translation.x), float(translation.y), float(translation.z));
        const OxVec3 A(float(rotation.x), float(rotation.y), float(rotation.z));
        // Only the angle is scaled: a reading of 50 is passed on as 0.5, while the translation
        // keeps its values.
        applyInput(T, A, float(rotation.angle / 100.0));
    }
}

void Ox3DConnexionDevice::onKeyDown(int) {}

void Ox3DConnexionDevice::onKeyUp(int) {}
