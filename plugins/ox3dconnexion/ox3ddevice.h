#pragma once

#include "oxvec3.h"

#include <QString>
#include <memory>

class Ox3DDeviceTimeout;
class OxSettings;

// A six-axis controller, whatever drives it: in its mode each motion sample
// orbits or turns the active viewport's camera, or moves the primary
// selection. One operation (one undo step) spans a burst of samples and ends
// 1000 ms after the last one that moved something.
class Ox3DDevice {
public:
    enum Mode { OrbitCamera = 0, RotateCamera = 1, TransformSceneItem = 2 };

    Ox3DDevice();
    virtual ~Ox3DDevice();
    Ox3DDevice(const Ox3DDevice&) = delete;
    Ox3DDevice& operator=(const Ox3DDevice&) = delete;

    virtual bool isConnected() const = 0;
    virtual QString getDeviceName() const = 0;

    void setMode(int mode);
    int getMode() const;
    bool isOperating() const;

    // The int "Mode": 0, 1 or 2; another value keeps the mode and warns.
    void setSettings(OxSettings* settings);
    void getSettings(OxSettings* settings) const;
    void getDefaultSettings(OxSettings* settings) const;

    // Picks the target, opens its undo step and, with `withTimeout`, the
    // timer that ends the operation.
    void beginOperation(bool withTimeout);
    // Closes the undo step, captioned by the mode at this moment.
    void endOperation();
    // Applies one sample: translation `T`, rotation axis `A`, rotation amount `s`.
    void applyInput(const OxVec3& T, const OxVec3& A, float s);

    // The object whose timer ends the operation; null until first used.
    Ox3DDeviceTimeout* getTimeout() const;

private:
    void orbitCamera(const OxVec3& T, const OxVec3& A, float s);
    void rotateCamera(const OxVec3& T, const OxVec3& A, float s);
    void transformSceneItem(const OxVec3& T, const OxVec3& A, float s);

    struct Private;
    std::unique_ptr<Private> d;
};
