// The six-axis device on the desktop's daemon: a server of the test's own
// speaks the daemon's protocol (each event eight 32-bit integers, the
// client's question for a protocol version left unanswered) on a socket in
// the test's folder, which SPNAV_SOCKET names.
#include "ox3dconnexion.h"
#include "ox3dconnexiondevice.h"
#include "ox3dmousedevice.h"
#include "ox3dmousefeeder.h"
#include "ox3dmousekeyboard.h"
#include "ox3dviewport.h"
#include "oxcamera.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxscene.h"
#include "oxtesthelpers.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <array>
#include <memory>

namespace {

// Looked for word for word in the log by the last test.
const char kNoDaemon[] = "3D Connexion: no six-axis device daemon (spacenavd) is running; the 3D mouse is off.";

// The daemon's event kinds in its first protocol.
enum DaemonEvent : qint32 { Motion = 0, Press = 1, Release = 2 };

// Gives each test a socket path of its own but starts no server. A test that calls listen() has a
// daemon; one that does not finds nobody at the path.
class SixAxisDaemon : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_socketPath = m_folder.filePath(QStringLiteral("spnav.sock"));
        // Set here so that it is in place before a test body makes its device.
        qputenv("SPNAV_SOCKET", QFile::encodeName(m_socketPath));
        // After the reset the feeder no longer stands in for the device; if it were still in
        // charge, the socket would not be used.
        Ox3DMouseFeeder::reset();
        ASSERT_FALSE(Ox3DMouseFeeder::inCharge()) << "the device goes to the daemon";
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so the variable would otherwise reach
        // later tests.
        qunsetenv("SPNAV_SOCKET");
        MainWindowTest::TearDown();
    }
    void listen()
    {
        m_server = std::make_unique<QLocalServer>();
        ASSERT_TRUE(m_server->listen(m_socketPath)) << m_server->errorString().toStdString();
    }
    // The client the device made, once it has connected.
    QLocalSocket* client()
    {
        // Accepts the connection on first use and keeps it, so later events go to the same client.
        // Gives null when nothing connects within five seconds.
        if (!m_client && m_server->waitForNewConnection(5000))
            m_client = m_server->nextPendingConnection();
        return m_client;
    }
    void send(const std::array<qint32, 8>& event)
    {
        QLocalSocket* socket = client();
        ASSERT_NE(socket, nullptr) << "the device never connected";
        // The integers go out as they lie in memory, in the machine's own byte order: eight of
        // four bytes, 32 bytes an event.
        socket->write(reinterpret_cast<const char*>(event.data()), qint64(sizeof(qint32) * event.size()));
        socket->flush();
    }

    QTemporaryDir m_folder;
    QString m_socketPath;
    std::unique_ptr<QLocalServer> m_server;
    // Not owned here: the server is the parent of the sockets it hands out.
    QLocalSocket* m_client = nullptr;
};

TEST_F(SixAxisDaemon, ARotationFromTheDaemonOrbitsTheCamera)
{
    // The server must listen before the device is made, because the device is expected to be
    // connected as soon as it is constructed.
    listen();
    auto* camera = new OxCamera(QStringLiteral("Orbiting Camera"));
    oxScene->addNode(camera);
    camera->setWSPos(OxVec3(30.0f, 40.0f, 200.0f));
    camera->aimAt(OxVec3(0.0f, 10.0f, 0.0f));
    camera->setFocalDistance(150.0f);
    window->getViewportMgr()->getActiveViewport()->get3DViewport()->setCamera(camera);
    Ox3DConnexion connexion;
    Ox3DConnexionDevice* device = connexion.getDevice();
    EXPECT_TRUE(device->isConnected());
    EXPECT_EQ(device->getDeviceName(), QStringLiteral("Unrecognized Device")) << "this daemon names no model";

    // Both points are taken before the event is sent, as the camera moves from then on.
    const OxVec3 before = camera->getWSPos();
    const OxVec3 focus = camera->getFocalPoint();
    // The kind comes first, then three zeros for the shift, then the rotation, of which only the
    // middle value, 300, is set.
    send({Motion, 0, 0, 0, 0, 300, 0, 16}); // a turn about the vertical
    // The event crosses a socket, so its effect is waited for and not expected at once.
    EXPECT_TRUE(oxtest::waitUntil([&] { return (camera->getWSPos() - before).length() > 1.0f; }, 5000))
        << "the camera does not turn";
    // An orbit keeps the distance to the focus, and a turn about the vertical keeps the height.
    // The tolerance of 0.01 leaves room for float rounding, while the move itself must exceed 1.
    EXPECT_NEAR((camera->getWSPos() - focus).length(), (before - focus).length(), 1e-2f) << "it orbits its focus";
    EXPECT_NEAR(camera->getWSPos().y, before.y, 1e-2f) << "about the vertical";
}

TEST_F(SixAxisDaemon, ButtonsFromTheDaemonArePressedAndReleased)
{
    listen();
    std::unique_ptr<Ox3DMouseDevice> device = Ox3DMouseDevice::create();
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->connectController());
    // The spies must be attached before the events are sent, or they could miss a signal.
    QSignalSpy downs(device->getKeyboard(), &Ox3DMouseKeyboard::keyDown);
    QSignalSpy ups(device->getKeyboard(), &Ox3DMouseKeyboard::keyUp);
    send({Press, 3, 0, 0, 0, 0, 0, 0});
    send({Release, 3, 0, 0, 0, 0, 0, 0});
    // Waiting for the release is enough: the socket keeps the order, so the press has been handled
    // by then and is asserted without a wait.
    EXPECT_TRUE(oxtest::waitUntil([&] { return ups.count() == 1; }, 5000));
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs.first().first().toInt(), 3);
    EXPECT_EQ(ups.first().first().toInt(), 3);

    // The daemon ends: the connection closes, and nothing more arrives.
    m_client->disconnectFromServer();
    // Type 0 is the code for no device, and the device falls back to it once it notices the closed
    // connection.
    EXPECT_TRUE(oxtest::waitUntil([&] { return device->getType() == 0; }, 5000));
}

TEST_F(SixAxisDaemon, WithoutADaemonTheDeviceSaysSoOnceInTheLog)
{
    oxtest::WarningCatcher warnings;
    // Two devices are made in turn and each finds no daemon, yet the log line is counted once: the
    // message is limited for the whole program and not for each device.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Ox3DConnexion connexion;
        EXPECT_FALSE(connexion.getDevice()->isConnected());
        EXPECT_EQ(connexion.getDevice()->getDeviceName(), QStringLiteral("No Device Connected"));
    }
    EXPECT_EQ(oxtest::readLog().count(QLatin1String(kNoDaemon)), 1);
    EXPECT_TRUE(warnings.warnings().isEmpty()) << "nothing on the console of a script that never uses the device";
}

} // namespace
