/*
 * Declares the application's device for the 3D mouse, which forwards its settings calls to an
 * Ox3DConnexionDevice that it owns.
 */
#pragma once

#include "oxdevice.h"

#include <memory>

class Ox3DConnexionDevice;

// The six-axis controller as one of the application's devices.
class Ox3DConnexion : public OxDevice {
    Q_OBJECT
public:
    Q_INVOKABLE Ox3DConnexion();
    ~Ox3DConnexion() override;

    OxDeviceFrame* createOptionsFrame() override;
    void setSettings(OxSettings* settings) override;
    QString getName() const override;
    QString getDescription() const override;
    void getSettings(OxSettings* settings) override;
    void getDefaultSettings(OxSettings* settings) override;

    // Borrowed pointer, valid while this object lives; the caller must not delete it.
    Ox3DConnexionDevice* getDevice() const { return m_device.get(); }

private:
    std::unique_ptr<Ox3DConnexionDevice> m_device;
};
