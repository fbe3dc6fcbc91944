#pragma once

#include "oxdeviceframe.h"

#include <memory>

class Ox3DDevice;

// The six-axis controller's page of Edit > Devices…: whether a controller is
// connected, and the mode, which a click changes at once.
class Ox3DConnexionFrame : public OxDeviceFrame {
    Q_OBJECT
public:
    // `device` may be null: the page then says no device is connected.
    explicit Ox3DConnexionFrame(Ox3DDevice* device);
    ~Ox3DConnexionFrame() override;

public Q_SLOTS:
    void setModeOrbit();
    void setModeRotate();
    void setModeTransform();
    // Shows the connection and the device's mode.
    void refresh();

private:
    void setDeviceMode(int mode);

    struct Private;
    std::unique_ptr<Private> d;
};
