// The application's devices: made from the registered classes with their
// stored settings, and their pages in Edit > Devices….
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxdevice.h"
#include "oxdeviceframe.h"
#include "oxdevicemgr.h"
#include "oxdevicesdlg.h"
#include "oxsettings.h"
#include "oxtclassfactory.h"

#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Both tests and storedSpeed() share this group. Its last part is the text DialDevice::getName()
// returns, so a change to one needs the other.
const QString kGroup = QStringLiteral("Devices/Test Dial");

// A page that writes the speed the test gives it, if any.
class DialFrame : public OxDeviceFrame {
    Q_OBJECT
public:
    DialFrame() : OxDeviceFrame(QStringLiteral("Dial")) {}
    void setSettings(const OxSettings& settings) override { shown = settings.getIntValue(QStringLiteral("Speed"), -1); }
    void getSettings(OxSettings& settings) const override
    {
        // While entered is negative the settings passed in stay untouched.
        if (entered >= 0)
            settings.setIntValue(QStringLiteral("Speed"), entered);
    }
    int shown = -1;
    int entered = -1;
};

class DialDevice : public OxDevice {
    Q_OBJECT
public:
    Q_INVOKABLE DialDevice() = default;
    // A new page is made on each call, so lastFrame points to the page of the newest dialog. The
    // tests use it only while that dialog exists.
    OxDeviceFrame* createOptionsFrame() override { return lastFrame = new DialFrame; }
    void setSettings(OxSettings* settings) override { speed = settings->getIntValue(QStringLiteral("Speed"), -1); }
    QString getName() const override { return QStringLiteral("Test Dial"); }
    QString getDescription() const override { return QStringLiteral("A dial."); }
    void getSettings(OxSettings* settings) override { settings->setIntValue(QStringLiteral("Speed"), speed); }
    void getDefaultSettings(OxSettings* settings) override { settings->setIntValue(QStringLiteral("Speed"), 3); }
    int speed = -1;
    DialFrame* lastFrame = nullptr;
};

// Reads the application's settings and not the device, so it tells what was kept. It gives -1 when
// nothing is stored.
int storedSpeed()
{
    OxSettings settings;
    settings.fromString(OxAppSettings(kGroup).getStringValue(QStringLiteral("Settings")));
    return settings.getIntValue(QStringLiteral("Speed"), -1);
}

} // namespace

TEST(Devices, eachRegisteredDeviceIsMadeOnceWithItsStoredSettingsOrItsDefaults)
{
    // Registration takes the factory's address, so the factory is static and outlives the test
    // body.
    static OxTClassFactory<DialDevice> factory(OxGUID::fromString(QStringLiteral("7C2D9E41-0B6A-4F3E-9D85-1E4A6B2C3F70")));
    oxApp->registerClassFactory(&factory);
    // The last text breaks off after its opening brace and holds no usable speed, so the default 3
    // is expected, as with nothing stored.
    const std::pair<const char*, int> cases[] = {{nullptr, 3}, {"\"Speed\" = 7;\n", 7}, {"\"Speed\" = {", 3}};
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(stored ? stored : "nothing stored");
        if (stored)
            OxAppSettings(kGroup).setStringValue(QStringLiteral("Settings"), QLatin1String(stored));
        else
            OxAppSettings(kGroup).removeValue(QStringLiteral("Settings"));
        OxDeviceMgr devices;
        devices.createDevices();
        // The repeated call must not add a second dial, which the count of 1 checks.
        devices.createDevices();
        ASSERT_EQ(devices.getNumDevices(), 1);
        auto* dial = qobject_cast<DialDevice*>(devices.findDevice(QStringLiteral("Test Dial")));
        ASSERT_NE(dial, nullptr);
        EXPECT_EQ(dial->speed, expected);
    }
}

TEST(Devices, okHandsEachDeviceWhatItsPageWroteAndKeepsIt)
{
    OxAppSettings(kGroup).removeValue(QStringLiteral("Settings"));
    OxDeviceMgr devices;
    auto* dial = new DialDevice;
    devices.addDevice(dial);
    // No createDevices() here: addDevice() alone has to give the dial its default speed.
    ASSERT_EQ(dial->speed, 3);
    {
        OxDevicesDlg dialog(&devices);
        ASSERT_EQ(dialog.getTabs()->count(), 1);
        EXPECT_EQ(dialog.getTabs()->tabText(0), QStringLiteral("Dial"));
        EXPECT_EQ(dial->lastFrame->shown, 3) << "the page shows the device's settings";
        dialog.reject();
    }
    EXPECT_EQ(storedSpeed(), -1) << "Cancel keeps nothing";
    {
        OxDevicesDlg dialog(&devices);
        dialog.accept();
    }
    EXPECT_EQ(dial->speed, 3) << "a page that writes nothing leaves the device as it is";
    EXPECT_EQ(storedSpeed(), 3);
    {
        OxDevicesDlg dialog(&devices);
        // Set after the dialog is made, since making it replaces lastFrame. On accept the 9 goes
        // from the page to the device and into the stored text.
        dial->lastFrame->entered = 9;
        dialog.accept();
    }
    EXPECT_EQ(dial->speed, 9);
    EXPECT_EQ(storedSpeed(), 9);
}

#include "oxdevices_test.moc"
