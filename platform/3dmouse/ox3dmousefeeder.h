#pragma once

#include "ox3dmouse_export.h"
#include "ox3dmousemotion.h"

class Ox3DMouseDevice;

// The test source standing for the hardware and its driver: what the driver
// answers when a device object is made and connected, and the motions and
// button presses it delivers. Deliveries reach every live device on the GUI
// thread, from its event loop or at once through deliverQueued(). Once a
// test sets an answer, or the environment names a type code in
// OX3DMOUSE_DEVICE_TYPE (which then connects), devices take the feeder's
// answers; otherwise they connect to the desktop's daemon.
class OX3DMOUSE_EXPORT Ox3DMouseFeeder {
public:
    // Back to the state the environment gives, the queue emptied.
    static void reset();
    // Without the driver, creating a device object fails.
    static void setDriverInstalled(bool installed);
    static void setDeviceType(int type);
    static void setConnectSucceeds(bool succeeds);
    // Makes the sensor's reads throw.
    static void setReadsFail(bool fail);

    static void queueSample(const Ox3DMouseRotation& rotation, const Ox3DMouseTranslation& translation);
    static void deliverQueued();
    static int queuedSamples();
    static void pressKey(int keyCode);
    static void releaseKey(int keyCode);
    static void changeDevice();

    // Whether devices take the feeder's answers instead of the daemon's.
    static bool inCharge();
    static bool driverInstalled();
    static int deviceType();
    static bool connectSucceeds();
    static bool readsFail();

private:
    friend class Ox3DMouseDevice;
    static void attach(Ox3DMouseDevice* device);
    static void detach(Ox3DMouseDevice* device);
    static void deliverNext();
};
