#pragma once

#include "oxscene.h"
#include "oxscenedrawer.h"
#include "oxundostack.h"
#include "oxviewcamera.h"
#include "oxviewportfixture.h"

#include <QVector3D>

// A viewport fixture that shows what a test puts in the scene, ground hidden;
// the scene and the undo stack are cleared after each test.
class OxSceneViewportFixture : public OxViewportFixture {
protected:
    void SetUp() override
    {
        OxViewportFixture::SetUp();
        if (HasFatalFailure())
            return;
        manager->getSceneDrawer()->setGroundVisible(false);
        setUpScene();
    }
    void TearDown() override
    {
        OxViewportFixture::TearDown();
        oxScene->clear();
        oxUndoStack->clear();
    }

    // Fills the scene and places the camera once the viewport is there.
    virtual void setUpScene() = 0;

    // A perspective camera turned by yaw and pitch that looks at the target from the distance.
    static OxViewCamera perspectiveCamera(float yaw, float pitch, const QVector3D& target, float distance)
    {
        OxViewCamera camera = OxViewCamera::forType(OxViewCamera::Perspective);
        camera.setAngles(yaw, pitch);
        camera.setTarget(target);
        camera.setDistance(distance);
        return camera;
    }
};
