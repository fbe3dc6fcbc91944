#pragma once

#include "oxmainwindowtest.h"
#include "oxvec3.h"

#include "ox3dconnexion.h"
#include <memory>

class Ox3DConnexion;
class Ox3DConnexionDevice;
class OxCamera;
class OxNode;

// A shown main window whose active view looks through a scene camera, and
// the six-axis device over a driver with a SpaceNavigator connected.
class SixAxisDeviceTest : public oxtest::MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // One motion through the driver: a rotation about `axis` by `angle` and
    // a translation `T` with its length.
    static void feed(const OxVec3& axis, double angle, const OxVec3& T);
    // A prop in the scene, selected.
    OxNode* addSelectedProp();
    // The time-out's timer firing, as the event loop would deliver it.
    void fireTimeout();

    std::unique_ptr<Ox3DConnexion> connexion;
    Ox3DConnexionDevice* device = nullptr;
    OxCamera* camera = nullptr;
};
