// Finding, checking and starting the Veltra application: the registry's
// install folder, the version its utility prints, and the launch.
#include "oxfakeveltra.h"
#include "oxquestions.h"
#include "oxtesthelpers.h"
#include "oxveltrabridge.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString versionBox = QStringLiteral("Error: The Veltra Bridge requires Veltra v7.1.0.73 or higher.");

class Launcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The bridge is a member and already constructed at this point, so this setting reaches it
        // through lookups made later, not in its constructor.
        qputenv("NUVORA_REGISTRY", registry().toLocal8Bit());
        ASSERT_TRUE(oxtest::FakeVeltra::install(install(), registry()));
        OxQuestions::reset();
        OxVeltraBridge::Waits waits;
        // Bounds the wait for the utility that never ends, which would otherwise sleep for 30
        // seconds.
        waits.versionCheckMs = 500;
        bridge.setWaits(waits);
    }
    void TearDown() override
    {
        // Ends a launched process before the members are destroyed, so that it is not still
        // running in the temporary folder when that is removed.
        if (bridge.veltraProcess()->state() != QProcess::NotRunning) {
            bridge.veltraProcess()->kill();
            bridge.veltraProcess()->waitForFinished();
        }
        qunsetenv("NUVORA_REGISTRY");
        OxQuestions::reset();
    }
    QString install() const { return folder.filePath(QStringLiteral("Veltra 7")); }
    QString registry() const { return folder.filePath(QStringLiteral("registry")); }
    bool launchedOnce()
    {
        // The launch is asynchronous, so this polls for up to 500 times 10 ms, 5 seconds. A launch
        // that never comes fails the size check below.
        for (int wait = 0; wait < 500 && oxtest::FakeVeltra::launches(install()).isEmpty(); ++wait)
            QThread::msleep(10);
        return oxtest::FakeVeltra::launches(install()).size() == 1;
    }

    // Declared before the bridge and so destroyed after it: the folder outlasts the bridge that
    // uses it.
    QTemporaryDir folder;
    OxVeltraBridge bridge;
};

TEST_F(Launcher, findsTheInstallFolderInTheCurrentUsersHive)
{
    EXPECT_EQ(bridge.getInstallPath(), QDir(install()).absolutePath());
}

TEST_F(Launcher, startsTheApplicationFromItsFolderWithItsFlag)
{
    ASSERT_TRUE(bridge.launchVeltra());
    ASSERT_TRUE(launchedOnce());
    const QJsonObject launch = oxtest::FakeVeltra::launches(install()).first();
    EXPECT_EQ(launch.value("arguments").toArray(), QJsonArray({"-oxl"}));
    // The canonical path is compared because a process reports its working folder with symbolic
    // links resolved, and the temporary folder may lie behind one.
    EXPECT_EQ(launch.value("folder").toString(), QDir(install()).canonicalPath());
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
}

TEST_F(Launcher, refusesEveryVersionItCannotTrust)
{
    // The version is packed with one byte for each part: 7 * 16777216 + 1 * 65536 + 0 * 256 + 72 =
    // 117506120, one below the lowest accepted. The last case prints an acceptable 117506121 but
    // does not exit, so the number alone is not enough.
    const struct {
        const char* name;
        QByteArray body;
    } cases[] = {
        {"7.1.0.72 itself", "printf 117506120\n"},
        {"not a number", "printf abc\n"},
        {"a sign", "echo -1\n"},
        {"no output", "exit 0\n"},
        {"300 digits", "printf '" + QByteArray(300, '9') + "'\n"},
        {"never ends", "printf 117506121\nexec sleep 30\n"},
    };
    for (const auto& version : cases) {
        SCOPED_TRACE(version.name);
        OxQuestions::reset();
        ASSERT_TRUE(oxtest::FakeVeltra::writeUtility(install(), version.body));
        EXPECT_FALSE(bridge.launchVeltra());
        EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(versionBox));
    }
    EXPECT_TRUE(oxtest::FakeVeltra::launches(install()).isEmpty()) << "nothing was started";
}

TEST_F(Launcher, readsTheVersionStrictly)
{
    // Surrounding white space is accepted, a sign is not. 4294967295 is the largest quint32; one
    // more gives 0 and does not wrap round. 0 stands for unreadable and is below the required
    // version.
    const struct {
        QByteArray printed;
        quint32 version;
    } cases[] = {{"117506121\r\n", 117506121}, {" 42", 42}, {"4294967295", 4294967295u}, {"4294967296", 0}, {"+5", 0}, {"", 0}};
    for (const auto& reading : cases)
        EXPECT_EQ(OxVeltraBridge::readVersion(reading.printed), reading.version) << reading.printed.toStdString();
}

TEST_F(Launcher, withoutAnInstallFolderRunsNothing)
{
    // Three ways to have no install folder: no entry, an empty entry, and an entry for a folder
    // that does not exist.
    for (const QByteArray& registryText :
         {QByteArray("[SOFTWARE\\Oxa\\Veltra7]\n"), QByteArray("[SOFTWARE\\Oxa\\Veltra7]\nInstallPath=\n"),
          "[SOFTWARE\\Oxa\\Veltra7]\nInstallPath=" + folder.filePath("gone").toLocal8Bit() + "\n"}) {
        QFile file(QDir(registry()).filePath(QStringLiteral("HKEY_CURRENT_USER.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(registryText);
        // Closing flushes the text to disk, so the lookup in launchVeltra() finds this registry
        // and not the one from SetUp.
        file.close();
        OxQuestions::reset();
        EXPECT_FALSE(bridge.launchVeltra());
        ASSERT_EQ(OxQuestions::askedQuestions().size(), 1) << "the user is told, not only the log";
        EXPECT_TRUE(OxQuestions::askedQuestions().first().startsWith(QStringLiteral("Send to Veltra: Veltra is not installed")))
            << OxQuestions::askedQuestions().first().toStdString();
    }
    EXPECT_TRUE(oxtest::FakeVeltra::launches(install()).isEmpty());
    EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("Veltra is not installed")));
}

} // namespace
