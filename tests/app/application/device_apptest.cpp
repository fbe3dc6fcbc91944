// The six-axis controller as a user sets it up and uses it: Edit > Devices…
// puts it in the item mode, its motions move the picked prop in the view,
// and the burst is one step that Edit > Undo takes back.
#include "modaldialoganswer.h"
#include "oxapplicationtest.h"

#include "ox3dmousefeeder.h"
#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxdevicemgr.h"
#include "oxdevicesdlg.h"
#include "oxmainwindow.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtesthelpers.h"
#include "oxtestvec3.h"
#include "oxundostack.h"
#include "oxviewcamera.h"

#include "oxnode.h"
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// A box standing on the floor.
const char kBox[] = "v -10 0 -10\nv 10 0 -10\nv 10 20 -10\nv -10 20 -10\n"
                    "v -10 0 10\nv 10 0 10\nv 10 20 10\nv -10 20 10\n"
                    "f 1 4 3 2\nf 5 6 7 8\nf 1 2 6 5\nf 4 8 7 3\nf 1 5 8 4\nf 2 3 7 6\n";

class DeviceInTheWindow : public oxtest::ApplicationTest {
protected:
    void SetUp() override
    {
        // A SpaceNavigator plugged in before the application starts.
        Ox3DMouseFeeder::setDeviceType(6);
        Ox3DMouseFeeder::setConnectSucceeds(true);
        ApplicationTest::SetUp();
    }
    void TearDown() override
    {
        ApplicationTest::TearDown();
        Ox3DMouseFeeder::reset();
    }
    QString writeBox()
    {
        QFile file(m_folder.filePath(QStringLiteral("box.obj")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kBox);
        return file.fileName();
    }
    // Whether the pixel at `at` of the viewport's picture shows the background.
    bool showsBackground(const QImage& shown, const QPoint& at) const
    {
        const QColor pixel = shown.pixelColor(at);
        const QColor background = viewport()->getBackground();
        return qAbs(pixel.red() - background.red()) + qAbs(pixel.green() - background.green()) +
                   qAbs(pixel.blue() - background.blue()) <
               24;
    }
    QImage viewportPicture(const std::function<bool(const QImage&)>& drawn)
    {
        QImage shown;
        oxtest::grabWindowOnceDrawn(window, viewport(), &shown, drawn);
        return shown;
    }

    QTemporaryDir m_folder;
};

TEST_F(DeviceInTheWindow, TheControllerMovesThePickedPropInOneStepThatUndoes)
{
    ASSERT_NE(oxApp->getDeviceMgr()->findDevice(QStringLiteral("3D Connexion")), nullptr) << "the plug-in's device is made";
    importFile(writeBox());
    ASSERT_EQ(oxScene->getNumNodes(), 1);
    OxNode* box = oxScene->getNode(0);
    // The box framed, then seen from four times as far.
    viewport()->frameCamera();
    OxViewCamera view = viewport()->getCamera();
    view.setDistance(view.getDistance() * 4.0f);
    viewport()->setCamera(view);
    settle();
    const float width = box->getWSBoundingBox().getSize().x;
    const OxVec3 centre = box->getWSBoundingBox().getCenter();
    const QPoint before = viewportPoint(centre);
    click(before);
    ASSERT_EQ(oxScene->getPrimarySelection(), box) << "a click on the box picks it";

    // Edit > Devices…: the controller's page, its item mode chosen.
    const auto isDevices = [](QWidget* dialog) { return qobject_cast<OxDevicesDlg*>(dialog) != nullptr; };
    const auto choose = [&](QWidget* shown) {
        auto* dialog = qobject_cast<OxDevicesDlg*>(shown);
        EXPECT_EQ(dialog->getTabs()->tabText(dialog->getTabs()->currentIndex()), QStringLiteral("3D Connexion"));
        auto* state = dialog->findChild<QLabel*>(QStringLiteral("Ox3DMouseDeviceName"));
        EXPECT_TRUE(state && state->isVisible());
        EXPECT_EQ(state ? state->text() : QString(), QStringLiteral("SpaceNavigator connected"));
        auto* transform = dialog->findChild<QRadioButton*>(QStringLiteral("3DMTransformRBtn"));
        EXPECT_TRUE(transform && transform->isEnabled());
        if (transform)
            transform->click();
        oxtest::saveArtefact(dialog->grab().toImage(), QStringLiteral("DeviceInTheWindow.devices.png"));
        dialog->getAcceptButton()->click();
    };
    ASSERT_TRUE(oxtest::answerModalDialog(isDevices, choose, [&] { triggerMenu(QStringLiteral("Edit/Devices...")); }))
        << "Edit > Devices... shows no dialog";

    // Two motions to the right of the view, each half the box's width.
    const int steps = oxUndoStack->index();
    Ox3DMouseFeeder::queueSample({0, 0, 1, 0}, {width * 0.5, 0, 0, width * 0.5});
    Ox3DMouseFeeder::queueSample({0, 0, 1, 0}, {width * 0.5, 0, 0, width * 0.5});
    settle();
    EXPECT_EQ(Ox3DMouseFeeder::queuedSamples(), 0);
    EXPECT_NEAR((box->getWSBoundingBox().getCenter() - centre).length(), width, 1e-3f * width);
    const QPoint after = viewportPoint(box->getWSBoundingBox().getCenter());
    EXPECT_GT(after.x() - before.x(), 10) << "the box moves to the right of the view";
    const QImage moved =
        viewportPicture([&](const QImage& shown) { return showsBackground(shown, before) && !showsBackground(shown, after); });
    EXPECT_TRUE(showsBackground(moved, before)) << "the box still shows where it stood";
    EXPECT_FALSE(showsBackground(moved, after)) << "the box does not show where it went";
    screenshot(QStringLiteral("moved"));

    // The burst ends a second after its last motion: one step.
    wait(1400);
    EXPECT_EQ(oxUndoStack->index(), steps + 1);
    ASSERT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Node Transform"));
    triggerMenu(QStringLiteral("Edit/Undo Node Transform"));
    oxtest::expectNear(box->getWSBoundingBox().getCenter(), centre, 1e-3f);
    const QImage restored =
        viewportPicture([&](const QImage& shown) { return !showsBackground(shown, before) && showsBackground(shown, after); });
    EXPECT_FALSE(showsBackground(restored, before)) << "the box is back where it stood";
    EXPECT_TRUE(showsBackground(restored, after));
    screenshot(QStringLiteral("undone"));
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

} // namespace
