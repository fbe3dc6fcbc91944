// The device's page: what the driver reports, the mode buttons, and the mode
// kept in the application settings from one start to the next.
#include "ox3dconnexion.h"
#include "ox3dconnexiondevice.h"
#include "ox3dconnexionframe.h"
#include "ox3dmousefeeder.h"
#include "oxappsettings.h"
#include "oxdevicemgr.h"
#include "oxmainwindowtest.h"
#include "oxtesthelpers.h"

#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Needs no main window. The feeder's state is shared by the whole program, so it is reset on both
// sides of each test.
class SixAxisFrame : public ::testing::Test {
protected:
    void SetUp() override { Ox3DMouseFeeder::reset(); }
    void TearDown() override { Ox3DMouseFeeder::reset(); }

    // To be called before the device is made, because the type and the outcome of connecting are
    // taken up then.
    static void plugIn(int type, bool connects)
    {
        Ox3DMouseFeeder::setDeviceType(type);
        Ox3DMouseFeeder::setConnectSucceeds(connects);
    }
};

// The frame owns the label and the buttons, so the plain pointers are good only as long as the
// page is kept.
struct Page {
    std::unique_ptr<Ox3DConnexionFrame> frame;
    QLabel* state = nullptr;
    QList<QRadioButton*> buttons;
};

Page pageOf(Ox3DDevice* device)
{
    Page page;
    page.frame = std::make_unique<Ox3DConnexionFrame>(device);
    page.state = page.frame->findChild<QLabel*>(QStringLiteral("Ox3DMouseDeviceName"));
    // The order matters: callers of expectButtons() pass a mode as the index, so the orbit button
    // must be at 0 and the rotate button at 1. A button that is not found goes in as null and is
    // caught there.
    for (const char* name : {"3DMOrbitCameraRBtn", "3DMRotateCameraRBtn", "3DMTransformRBtn"})
        page.buttons << page.frame->findChild<QRadioButton*>(QLatin1String(name));
    return page;
}

// Exactly the button at index `checked` must be on; -1 matches no index and so expects none to be.
void expectButtons(const Page& page, bool enabled, int checked)
{
    ASSERT_EQ(page.buttons.size(), 3);
    for (int index = 0; index < page.buttons.size(); ++index) {
        ASSERT_NE(page.buttons[index], nullptr);
        EXPECT_EQ(page.buttons[index]->isEnabled(), enabled) << index;
        EXPECT_EQ(page.buttons[index]->isChecked(), index == checked) << index;
    }
}

} // namespace

TEST_F(SixAxisFrame, theDriversTypeCodesNameTheControllers)
{
    // Code 99 has no name of its own and shows the fallback. Code 0 is named as no device although
    // isConnected() is true, so the name follows the type code and not the state of the
    // connection.
    const std::pair<int, const char*> cases[] = {{0, "No Device Connected"}, {4, "SpaceExplorer"}, {6, "SpaceNavigator"},
                                                 {25, "SpaceTraveler"},      {29, "SpacePilot"},   {99, "Unrecognized Device"}};
    for (const auto& [type, name] : cases) {
        plugIn(type, true);
        Ox3DConnexionDevice device;
        EXPECT_EQ(device.getDeviceName(), QLatin1String(name)) << type;
        EXPECT_TRUE(device.isConnected());
    }
}

TEST_F(SixAxisFrame, aConnectedControllerIsNamedAndItsModeOffered)
{
    plugIn(6, true);
    Ox3DConnexion connexion;
    // A mode other than the default, set before the page is built, shows that the page takes its
    // first state from the device.
    connexion.getDevice()->setMode(Ox3DDevice::RotateCamera);
    const Page page = pageOf(connexion.getDevice());
    ASSERT_NE(page.state, nullptr);
    EXPECT_EQ(page.state->text(), QStringLiteral("SpaceNavigator connected"));
    expectButtons(page, true, Ox3DDevice::RotateCamera);
    EXPECT_EQ(page.frame->getLabel(), QStringLiteral("3D Connexion"));
    EXPECT_EQ(connexion.getName(), QStringLiteral("3D Connexion"));
    EXPECT_TRUE(connexion.getDescription().endsWith(
        QStringLiteral(". The 3D Mouse can be used to manipulate cameras or items in the Nuvora scene.")));
    // The frame is never shown, so it is given its preferred size before the picture is taken.
    page.frame->resize(page.frame->sizeHint());
    oxtest::saveArtefact(page.frame->grab().toImage(), QStringLiteral("SixAxisFrame.connected.png"));

    page.buttons[2]->click();
    EXPECT_EQ(connexion.getDevice()->getMode(), int(Ox3DDevice::TransformSceneItem)) << "a click changes the mode at once";
    page.buttons[0]->click();
    EXPECT_EQ(connexion.getDevice()->getMode(), int(Ox3DDevice::OrbitCamera));
}

TEST_F(SixAxisFrame, withoutAConnectionThePageSaysSoAndOffersNothing)
{
    struct Case {
        const char* what;
        bool installed;
        bool connects;
        const char* warning;
    };
    // A null warning means that none may appear. Without a driver the device warns, and its
    // `connects` value plays no part; a refused connection stays silent.
    const Case cases[] = {
        {"no driver", false, true, "3DConnexion Plug-in Error: Could not create Device, CoCreateInstance failed"},
        {"Connect refused", true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The type is that of a known controller in both cases, so the page's text must follow
        // from the failed connection.
        plugIn(6, c.connects);
        Ox3DMouseFeeder::setDriverInstalled(c.installed);
        // Must exist before the Ox3DConnexion, since the warning comes while that is being made.
        oxtest::WarningCatcher warnings;
        Ox3DConnexion connexion;
        EXPECT_EQ(warnings.warnings(), c.warning ? QStringList{QLatin1String(c.warning)} : QStringList());
        EXPECT_FALSE(connexion.getDevice()->isConnected());
        const Page page = pageOf(connexion.getDevice());
        EXPECT_EQ(page.state->text(), QStringLiteral("No device connected"));
        // Without a connection the buttons are disabled but the default mode still shows as
        // checked. The page without a device, below, has none checked.
        expectButtons(page, false, Ox3DDevice::OrbitCamera);
    }
    const Page unbound = pageOf(nullptr);
    EXPECT_EQ(unbound.state->text(), QStringLiteral("No device connected"));
    expectButtons(unbound, false, -1);
    // click() does nothing on a disabled button, so it is enabled first to let the click reach the
    // page with no device behind it.
    unbound.buttons[2]->setEnabled(true);
    unbound.buttons[2]->click(); // no device to change
}

TEST_F(SixAxisFrame, theModeChosenComesBackAtTheNextStart)
{
    plugIn(6, true);
    // A mode stored by an earlier run would spoil the check for the defaults.
    OxAppSettings(QStringLiteral("Devices/3D Connexion")).removeValue(QStringLiteral("Settings"));
    {
        // The block ends the first manager before the second is made, as if the program had been
        // closed and started again.
        OxDeviceMgr devices;
        auto* connexion = new Ox3DConnexion;
        devices.addDevice(connexion);
        EXPECT_EQ(connexion->getDevice()->getMode(), int(Ox3DDevice::OrbitCamera)) << "nothing stored: the defaults";
        const Page page = pageOf(connexion->getDevice());
        page.buttons[2]->click();
        devices.storeSettings();
    }
    OxDeviceMgr devices;
    auto* connexion = new Ox3DConnexion;
    devices.addDevice(connexion);
    EXPECT_EQ(devices.findDevice(QStringLiteral("3D Connexion")), connexion);
    // Nothing was clicked on this second device and its default is the orbit mode, so this mode
    // can only come from the stored settings.
    EXPECT_EQ(connexion->getDevice()->getMode(), int(Ox3DDevice::TransformSceneItem));
}
