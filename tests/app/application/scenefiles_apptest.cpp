// Importing, selecting and the scene's files, as a user does them in the window.
#include "oxapplicationtest.h"

#include "ox3dviewport.h"
#include "oxbone.h"
#include "oxcamera.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxscenefilemgr.h"
#include "oxskeleton.h"
#include "oxviewcamera.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtMath>

namespace {

// Takes imported files through the viewport and the File menu and reads the outcome back from the
// live scene and view. The fixture adds nothing to ApplicationTest; the tests share its window and
// input helpers. File dialogs are answered in advance, by queueing a path before the menu entry
// that asks for it. Where a scene is saved, File > New comes before the reopening, so that what is
// checked afterwards has to come from the file.
class SceneFilesInTheWindow : public oxtest::ApplicationTest {};

TEST_F(SceneFilesInTheWindow, AnImportedFigureIsSelectedByClickSavedClearedAndOpenedAgainFromTheRecentFiles)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr) << "File > Import of the sample figure";
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();

    OxBone* chest = figure->findBone(QStringLiteral("chest"));
    ASSERT_NE(chest, nullptr);
    // The centre of the bone's box is mapped to a point in the viewport and clicked there, so the
    // test relies on no other bone lying in front of the chest at that point.
    click(viewportPoint(chest->getWSBoundingBox().getCenter()));
    ASSERT_EQ(oxScene->getNumSelectedNodes(), 1);
    EXPECT_EQ(oxScene->getSelectedNode(0), chest) << "a click on the chest selects it";
    screenshot(QStringLiteral("selected"));

    // Marks this scene: the same -40 is looked for after the file is reopened.
    figure->findBone(QStringLiteral("lForeArm"))->getZRotControl()->setValue(-40.0f);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("posed.") + OxSceneFileMgr::fileExtension());
    OxQuestions::queueFile(path);
    triggerMenu(QStringLiteral("File/Save As/Scene..."));
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("posed"))) << window->windowTitle().toStdString();

    // `figure` and `chest` belong to the scene being emptied and are not used beyond this point;
    // the forearm is looked up afresh later.
    triggerMenu(QStringLiteral("File/New"));
    EXPECT_EQ(oxScene->getNumSkeletons(), 0) << "New empties the scene";
    EXPECT_EQ(oxScene->getNumSelectedNodes(), 0);

    // A recent entry reads as its position, a space and the file name, so the file just saved has
    // to stand first as "1 posed." plus the extension.
    triggerMenu(QStringLiteral("File/Open Recent/1 posed.") + OxSceneFileMgr::fileExtension());
    ASSERT_EQ(oxScene->getNumSkeletons(), 1) << "the recent file opens";
    OxBone* forearm = oxScene->getSkeleton(0)->findBone(QStringLiteral("lForeArm"));
    ASSERT_NE(forearm, nullptr);
    EXPECT_FLOAT_EQ(forearm->getZRotControl()->getValue(), -40.0f);
    EXPECT_EQ(window->getSceneFileMgr()->getFilePath(), path);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

} // namespace

namespace {

// A click on empty space leaves the view looking through the imported camera,
// a drag moves the view off it, and a saved scene reopens through its camera.
TEST_F(SceneFilesInTheWindow, TheViewStaysOnItsCameraUntilItMovesAndReopensThroughIt)
{
    ASSERT_NE(importSampleFigure(), nullptr);
    importFile(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Libraries/Camera/sample/Front.cm2"));
    Ox3DViewport* view = viewport();
    ASSERT_NE(view->getBoundCamera(), nullptr) << "the imported camera is looked through";
    const QString label = view->getLabel();

    // Eight pixels in from the left and bottom edges: in a view 600 high this is (8, 592). The
    // test counts on the figure not reaching there.
    const QPoint corner(8, view->height() - 8);
    click(corner);
    EXPECT_NE(view->getBoundCamera(), nullptr) << "a click on empty space keeps the camera";
    EXPECT_EQ(view->getLabel(), label);

    // The save has to come before the drag, while the view is still bound, or the file would have
    // no camera view to bring back.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("through.") + OxSceneFileMgr::fileExtension());
    OxQuestions::queueFile(path);
    triggerMenu(QStringLiteral("File/Save As/Scene..."));
    ASSERT_TRUE(QFileInfo::exists(path));

    // Moves 60 pixels right and 30 up, as y grows downwards: from (8, 592) to (68, 562).
    drag(corner, corner + QPoint(60, -30));
    EXPECT_EQ(view->getBoundCamera(), nullptr) << "an orbit leaves the camera";
    EXPECT_NE(view->getLabel(), label);

    // The view is off the camera by now, so the binding found after reopening cannot be a
    // leftover.
    triggerMenu(QStringLiteral("File/New"));
    OxQuestions::queueFile(path);
    triggerMenu(QStringLiteral("File/Open..."));
    ASSERT_EQ(oxScene->getNumCameras(), 1) << "the saved scene opens";
    EXPECT_EQ(view->getBoundCamera(), oxScene->getCamera(0)) << "it reopens looking through its camera";
    EXPECT_EQ(view->getLabel(), label);
    screenshot(QStringLiteral("reopened"));
}

// The view through a camera has the camera's lens: the one the camera file
// gives it once read, and a focal length set afterwards.
TEST_F(SceneFilesInTheWindow, TheViewThroughACameraHasItsLensAsReadAndAsSet)
{
    importFile(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Libraries/Camera/sample/Front.cm2"));
    Ox3DViewport* view = viewport();
    OxCamera* camera = view->getBoundCamera();
    ASSERT_NE(camera, nullptr);
    // The scene camera gives radians and the view's camera degrees. The angle is read anew at each
    // call, so the second comparison uses the changed lens.
    const auto cameraAngle = [camera] { return qRadiansToDegrees(camera->getFieldOfView()); };
    EXPECT_NEAR(view->getCamera().getFieldOfView(), cameraAngle(), 0.01) << "the lens of the file";

    camera->getFocalLengthChannel()->setValue(80.0f);
    settle();
    // Still bound, so the angles are compared on a view that really looks through this camera.
    EXPECT_EQ(view->getBoundCamera(), camera);
    EXPECT_NEAR(view->getCamera().getFieldOfView(), cameraAngle(), 0.01) << "the lens set afterwards";
    screenshot(QStringLiteral("longer-lens"));
}

} // namespace
