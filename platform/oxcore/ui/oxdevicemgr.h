#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QString>

class OxDevice;

// The application's devices, one of every registered OxDevice class, with
// their settings kept in the group "Devices/<name>".
class OXCORE_EXPORT OxDeviceMgr {
public:
    OxDeviceMgr();
    ~OxDeviceMgr();
    OxDeviceMgr(const OxDeviceMgr&) = delete;
    OxDeviceMgr& operator=(const OxDeviceMgr&) = delete;

    // Makes each registered device not made yet and gives it its stored
    // settings, or its defaults when none are stored or they do not read.
    void createDevices();
    // Takes a device made elsewhere, with its stored settings.
    void addDevice(OxDevice* device);
    void storeSettings() const;
    void storeSettings(OxDevice* device) const;

    int getNumDevices() const { return m_devices.size(); }
    OxDevice* getDevice(int index) const { return m_devices.value(index); }
    OxDevice* findDevice(const QString& name) const;

    static QString settingsGroup(const OxDevice* device);

private:
    QList<OxDevice*> m_devices;
};
