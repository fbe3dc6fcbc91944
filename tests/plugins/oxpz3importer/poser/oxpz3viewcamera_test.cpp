// The camera a Poser document block makes current in the active viewport.
#include "oxpz3importer.h"

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxcamera.h"
#include "oxpz3testfiles.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <gtest/gtest.h>

namespace {

// Imports two documents into one interface: the first names a camera that maps to a built-in view,
// the second one that has to be created in the scene.
TEST(OxPz3ViewCameraTest, UseCameraBindsTheActiveViewport)
{
    // The viewports come with the interface, so it must exist before the viewport manager is asked
    // for one.
    oxApp->createInterface();
    OxQuestions::setUnattended(true);
    oxScene->clear();
    OxTestFolder folder;
    OxPZ3Importer importer;
    OxViewportMgr* viewports = oxApp->getViewportMgr();
    ASSERT_TRUE(viewports && viewports->getActiveViewport());
    Ox3DViewport* view = viewports->getActiveViewport()->get3DViewport();

    // Poser's top camera is the viewport manager's top view, not a scene camera.
    ASSERT_EQ(oxpz3test::importFile(importer, folder.write(QStringLiteral("top.pz3"),
                                                           "camera TOP_CAMERA\n{\n}\ndoc\n{\nuseCamera TOP_CAMERA\n}\n")),
              0u);
    EXPECT_EQ(oxScene->getNumCameras(), 0);
    EXPECT_EQ(view->getBoundCamera(), viewports->getViewCamera(OxCamera::Top));

    ASSERT_EQ(oxpz3test::importFile(importer, folder.write(QStringLiteral("main.pz3"),
                                                           "camera Main Camera\n{\n}\ndoc\n{\nuseCamera Main Camera\n}\n")),
              0u);
    // The count is exactly one because the top camera of the first import added none.
    ASSERT_EQ(oxScene->getNumCameras(), 1);
    EXPECT_EQ(view->getBoundCamera(), oxScene->getCamera(0));

    // Unbinds the scene camera before the scene is cleared, so the view does not keep pointing to
    // a camera that is being removed.
    view->setCamera(static_cast<OxCamera*>(nullptr));
    oxScene->clear();
    oxApp->destroyInterface();
}

} // namespace
