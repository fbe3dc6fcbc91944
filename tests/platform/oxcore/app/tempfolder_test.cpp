// The application's temporary folders: each run's own, and what a killed run left removed at the next start.
#include "oxtempfolder.h"

#include "oxtesthelpers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Names of the run folders directly under parent, found by their prefix alone, whether or not they
// have an owner.
QStringList runFolders(const QString& parent)
{
    return QDir(parent).entryList({QStringLiteral("nuvora-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
}

TEST(TempFolder, AFolderOfALiveProcessOrWithoutAnOwnerStays)
{
    QTemporaryDir parent;
    OxTempFolder own(parent.path());
    ASSERT_TRUE(own.isValid());
    // The temporary QFile creates an empty file and closes it at once; it stands for a run's data
    // that the sweep must leave in place.
    QFile(QDir(own.path()).filePath(QStringLiteral("texture.tdl"))).open(QIODevice::WriteOnly);
    // Being made by another start: no owner yet.
    ASSERT_TRUE(QDir(parent.path()).mkdir(QStringLiteral("nuvora-Ab12Cd")));

    EXPECT_EQ(OxTempFolder::removeAbandoned(parent.path()), 0);
    EXPECT_EQ(runFolders(parent.path()).size(), 2);
    EXPECT_TRUE(QFile::exists(QDir(own.path()).filePath(QStringLiteral("texture.tdl"))));
}

TEST(TempFolder, AFolderGoesWithItsApplicationAtANormalEnd)
{
    QTemporaryDir parent;
    {
        // The inner scope ends the folder's life while parent still exists, so the check sees the
        // folder's own clean-up and not parent's.
        OxTempFolder own(parent.path());
    }
    EXPECT_TRUE(runFolders(parent.path()).isEmpty());
}

// Other starts sweep the folders while runs begin and end: a live run's folder
// and its lock always stay, and the sweeps leave no warning behind.
TEST(TempFolder, SweepsWhileRunsStartAndEndTakeNoLiveFolder)
{
    // Static, because a message handler is a plain function pointer and its lambda can capture
    // nothing; atomic, because both threads may raise messages.
    static std::atomic<int> warnings{0};
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { ++warnings; });
    QTemporaryDir parent;
    std::atomic<bool> running{true};
    std::thread sweeper([&] {
        while (running)
            OxTempFolder::removeAbandoned(parent.path());
    });
    // Losses are counted rather than asserted inside the loop: an early return would destroy the
    // sweeper while it is still joinable, which ends the program.
    int lost = 0;
    for (int run = 0; run < 300; ++run) {
        OxTempFolder own(parent.path());
        QFile scene(QDir(own.path()).filePath(QStringLiteral("scene.rib")));
        if (!scene.open(QIODevice::WriteOnly) || !QFile::exists(QDir(own.path()).filePath(QStringLiteral("owner.lock"))))
            ++lost;
    }
    // The sweeper is joined before the old handler returns, so warnings from its last sweep are
    // still counted.
    running = false;
    sweeper.join();
    qInstallMessageHandler(previous);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(warnings, 0);
    EXPECT_TRUE(runFolders(parent.path()).isEmpty());
}

TEST(TempFolder, TheFolderOfAKilledRunIsRemovedAtTheNextStart)
{
    // Both runs get temp as their temporary folder and appData as their data folder, so the sweep
    // sees only what these two processes made.
    QTemporaryDir temp, appData, scripts;
    const auto writeScript = [&](const QString& name, const QByteArray& text) {
        QFile script(scripts.filePath(name));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(text);
        return script.fileName();
    };
    // Never finishes by itself, which keeps the first run alive until it is killed.
    const QString endless = writeScript(QStringLiteral("endless.kya"), "while (true) {}\n");
    const QString quick = writeScript(QStringLiteral("quick.kya"), "print('started');\n");

    QProcess killed;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temp.path());
    environment.insert(QStringLiteral("NUVORA_APPDATA"), appData.path());
    killed.setProcessEnvironment(environment);
    killed.start(oxtest::stageFolder() + QStringLiteral("/bin/Nuvora"), {QStringLiteral("--headless"), endless});
    ASSERT_TRUE(killed.waitForStarted());
    // Killed only once its folder holds the owner's lock: before that, the
    // folder is one being made, which a later start leaves alone.
    const auto lockedFolder = [&] {
        const QStringList folders = runFolders(temp.path());
        return !folders.isEmpty() && QDir(temp.filePath(folders.first())).exists(QStringLiteral("owner.lock"));
    };
    ASSERT_TRUE(QTest::qWaitFor(lockedFolder, 30000));
    // Noted before the kill and compared after it: if the folder had already gone, the empty
    // result at the end would prove nothing about the next start.
    const QStringList left = runFolders(temp.path());
    // SIGKILL cannot be handled, so no destructor of the run gets to remove its folder.
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished());
    ASSERT_EQ(runFolders(temp.path()), left) << "SIGKILL leaves the folder behind";

    const oxtest::ProcessResult next =
        oxtest::runProgram(oxtest::stageFolder() + QStringLiteral("/bin/Nuvora"), {QStringLiteral("--headless"), quick},
                           {QStringLiteral("TMPDIR=") + temp.path(), QStringLiteral("NUVORA_APPDATA=") + appData.path()});
    EXPECT_EQ(next.exitCode, 0) << next.error.toStdString();
    // Empty means two things: the killed run's folder was swept, and the second run removed its
    // own.
    EXPECT_TRUE(runFolders(temp.path()).isEmpty()) << runFolders(temp.path()).join(' ').toStdString();
}

} // namespace
