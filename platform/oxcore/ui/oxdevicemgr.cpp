/*
 * Creates, owns and configures the input devices. Factories or outside callers supply a device,
 * addDevice loads its settings, and storeSettings writes them back under a group built from the
 * device's name.
 */
#include "oxdevicemgr.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxclassfactory.h"
#include "oxdevice.h"
#include "oxsettings.h"

namespace oxdevicemgr {
// The whole tree in its text form, so that its value types survive the file.
const char kSettingsKey[] = "Settings";
} // namespace oxdevicemgr

using namespace oxdevicemgr;

OxDeviceMgr::OxDeviceMgr() = default;

OxDeviceMgr::~OxDeviceMgr()
{
    // Nothing is saved here, so storeSettings has to run earlier.
    qDeleteAll(m_devices);
}

void OxDeviceMgr::createDevices()
{
    for (int i = 0; i < oxApp->getNumClassFactories(); ++i) {
        OxClassFactory* factory = oxApp->getClassFactory(i);
        if (!factory->provides("OxDevice"))
            continue;
        // Comparing class names lets a repeated call make only the devices still lacking, counting
        // those added by hand.
        bool made = false;
        for (const OxDevice* device : m_devices)
            made = made || factory->className() == QLatin1String(device->metaObject()->className());
        if (made)
            continue;
        QObject* object = factory->newInstance();
        if (auto* device = qobject_cast<OxDevice*>(object))
            addDevice(device);
        else
            delete object;
    }
}

void OxDeviceMgr::addDevice(OxDevice* device)
{
    // A duplicate entry would be deleted twice by the destructor.
    if (!device || m_devices.contains(device))
        return;
    m_devices.append(device);
    OxSettings settings;
    const QString stored = OxAppSettings(settingsGroup(device)).getStringValue(QLatin1String(kSettingsKey));
    if (stored.isEmpty() || !settings.fromString(stored)) {
        // Drops whatever a failed read left before the defaults go in.
        settings.clear();
        device->getDefaultSettings(&settings);
    }
    // The settings are local, so the device must not keep this pointer.
    device->setSettings(&settings);
}

void OxDeviceMgr::storeSettings() const
{
    for (OxDevice* device : m_devices)
        storeSettings(device);
}

void OxDeviceMgr::storeSettings(OxDevice* device) const
{
    OxSettings settings;
    device->getSettings(&settings);
    OxAppSettings(settingsGroup(device)).setStringValue(QLatin1String(kSettingsKey), settings.toString());
}

OxDevice* OxDeviceMgr::findDevice(const QString& name) const
{
    for (OxDevice* device : m_devices)
        if (device->getName() == name)
            return device;
    return nullptr;
}

QString OxDeviceMgr::settingsGroup(const OxDevice* device)
{
    // A device called "Pad" uses "Devices/Pad"; renaming it loses sight of its stored settings.
    return QStringLiteral("Devices/") + device->getName();
}
