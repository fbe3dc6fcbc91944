#pragma once

#include "oxcore_export.h"

#include <QObject>
#include <QString>

class OxDeviceFrame;
class OxSettings;

// An input device a plug-in adds. The application makes one of every
// registered device class after the plug-ins load, gives it its stored
// settings and keeps them at shutdown; Edit > Devices… shows its frame.
class OXCORE_EXPORT OxDevice : public QObject {
    Q_OBJECT
public:
    OxDevice();
    ~OxDevice() override;

    // A new options page for the device, owned by the caller.
    virtual OxDeviceFrame* createOptionsFrame() = 0;
    virtual void setSettings(OxSettings* settings) = 0;
    Q_INVOKABLE virtual QString getName() const = 0;
    Q_INVOKABLE virtual QString getDescription() const = 0;
    virtual void getSettings(OxSettings* settings) = 0;
    virtual void getDefaultSettings(OxSettings* settings) = 0;
};
