// Finding the outside lip-sync program and handing a figure to it: the
// search over injected drives, the picture of the not-found box, and the
// stand-in program (tests/support/parlo_stub) installed as "Parlo3.exe".
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>
#include <gtest/gtest.h>

#include "oxactionmenu.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxbrowseforparloproaction.h"
#include "oxdrivelist.h"
#include "oxfloatproperty.h"
#include "oxmodifier.h"
#include "oxobject.h"
#include "oxparlopane.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"
#include "parloembeddedimage.h"
#include "parlopanefixture.h"

namespace {

class ParloHandOffTest : public ParloPaneFixture {
protected:
    void SetUp() override
    {
        ParloPaneFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here before going on with a fixture that is half built.
        if (HasFatalFailure())
            return;
        // An empty setting means no program is remembered. A path left by an earlier test would
        // let findParloPro() succeed without a search.
        OxAppSettings(OxParloPane::SettingsGroup).setStringValue(OxParloPane::ProgramPathKey, QString());
        // The stub inherits its switches from this process's environment. A test that stops at a
        // failed ASSERT skips its own qunsetenv, so they are cleared before every test as well.
        for (const char* name : {"PARLO_STUB_ARGUMENTS", "PARLO_STUB_WAIT_FOR", "PARLO_STUB_WRITE_NOTHING"})
            qunsetenv(name);
    }
    void TearDown() override
    {
        OxDriveList::setDrives({});
        // The handler set in BrowsingAndLearnMore captures a local list by reference, so it has to
        // be dropped before another test could open a URL through it.
        oxApp->setURLHandler({});
        // The pane's figure and sound file are cleared while the pane still exists, that is before
        // the base TearDown runs.
        pane->setLipSynchedFigure(nullptr);
        pane->setSoundFile(QString());
        ParloPaneFixture::TearDown();
    }

    static QString rememberedPath()
    {
        // Reads through a fresh settings object each time, so a check sees what the pane has
        // stored rather than a copy held by the test.
        return OxAppSettings(OxParloPane::SettingsGroup).getStringValue(OxParloPane::ProgramPathKey);
    }
    // An empty file at `relative` in the folder.
    QString touch(const QString& relative) const { return folder.write(relative, QByteArray()); }
    // The stand-in program copied in as "Parlo3.exe" and remembered as the program.
    QString installStub()
    {
        const QString path = folder.filePath(QStringLiteral("stub/Parlo3.exe"));
        QDir().mkpath(folder.filePath(QStringLiteral("stub")));
        // QFile::copy refuses to overwrite, so a second call with the same folder would fail this
        // check. Call it once per test.
        EXPECT_TRUE(QFile::copy(QStringLiteral(PARLO_STUB_PATH), path));
        // The owner's execute permission is set explicitly, because the copy has to be startable
        // as a process.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        OxAppSettings(OxParloPane::SettingsGroup).setStringValue(OxParloPane::ProgramPathKey, path);
        return path;
    }
    // Clicks "Launch Parlo Pro" and waits for the program to exit and its result to come in.
    void launchAndWait()
    {
        // The click runs the pane's launch code directly, so answers to questions asked on the way
        // have to be queued before this method is called.
        pane->findChild<QPushButton*>(QStringLiteral("ParloPaneLaunchParloButton"))->click();
        waitForProgram();
    }
    void waitForProgram()
    {
        // The QProcess is a child of the pane, and its disappearance is taken as the sign that the
        // run is over and has been dealt with. Events have to be processed meanwhile, since the
        // process reports its end through the event loop. The limit of 60000 ms keeps a program
        // that hangs from blocking the whole test run.
        QElapsedTimer waited;
        waited.start();
        while (!pane->findChildren<QProcess*>().isEmpty() && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // A process object released with deleteLater() stays a child until its deferred delete is
        // delivered, so any such event still waiting is sent before the final check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(pane->findChildren<QProcess*>().isEmpty()) << "the program did not exit";
    }
    static OxFloatProperty* headRotation(OxSkeleton* figure)
    {
        // The lookup is not checked for null, so the figure needs a bone "head". The tests pass
        // the imported testFigure.cr2.
        return figure->findBone(QStringLiteral("head"))->getXRotControl();
    }
    static OxFloatProperty* mouthOpen(OxSkeleton* figure)
    {
        // Each step is dereferenced at once: the head bone needs an object, and that object a
        // "MouthOpen" modifier. The channel returned is the one the transfer files address as
        // head**MouthOpen.
        return figure->findBone(QStringLiteral("head"))
            ->getObject()
            ->findModifier(QStringLiteral("MouthOpen"))
            ->getValueChannel();
    }
};

TEST_F(ParloHandOffTest, TheSearchFindsTheProgramBelowFixedDrives)
{
    // Drives a to d: a and b fixed with their "Program Files", c fixed without, d removable.
    const QString root = folder.path();
    // Depth counts the folders below "Program Files": x, y, z, w and v make five, one more than
    // the search goes down. The next two files are decoys too, one in a hidden folder and one on a
    // removable drive, so the first search has to come back empty although three copies exist.
    touch(QStringLiteral("a/Program Files/x/y/z/w/v/Parlo3.exe")); // depth 5: too deep
    touch(QStringLiteral("a/Program Files/.hidden/Parlo3.exe"));
    touch(QStringLiteral("d/Program Files/Parlo3.exe"));
    QDir().mkpath(root + QStringLiteral("/b/Program Files/one/two"));
    QDir().mkpath(root + QStringLiteral("/c/Other"));
    const QVector<OxDriveList::Drive> drives = {{root + QStringLiteral("/a/"), OxDriveList::Fixed},
                                                {root + QStringLiteral("/b/"), OxDriveList::Fixed},
                                                {root + QStringLiteral("/c/"), OxDriveList::Fixed},
                                                {root + QStringLiteral("/d/"), OxDriveList::Removable}};
    OxDriveList::setDrives(drives);
    // The spies have to be in place before the search, as they record just the signals sent after
    // their construction.
    QSignalSpy progress(oxApp, &OxApp::progressChanged);
    QSignalSpy started(oxApp, &OxApp::progressStarted);
    QSignalSpy status(oxApp, &OxApp::statusLineChanged);

    // Nothing found: the box, answered Cancel.
    OxQuestions::queueChoice(2);
    QString found;
    EXPECT_FALSE(pane->findParloPro(found));
    ASSERT_EQ(started.size(), 1);
    // Four drives at 100000 units each give 400000. The removable drive counts towards the total
    // although its tree is not searched.
    EXPECT_EQ(started.at(0).at(1).toInt(), 400000);
    EXPECT_EQ(progress.last().at(0).toInt(), 400000) << "every drive spends its share";
    // Drive c steps its 100000 at once: two values 100000 apart in a row.
    bool wholeDrive = false;
    // Starts at 1 because each value is compared with the one before it, for example 200000
    // followed by 300000.
    for (int i = 1; i < progress.size(); ++i)
        wholeDrive = wholeDrive || progress.at(i).at(0).toInt() - progress.at(i - 1).at(0).toInt() == 100000;
    EXPECT_TRUE(wholeDrive);
    // A recorded question reads "caption: text", so the part before the first ": " is the caption.
    // value(0) gives an empty string if nothing was asked, which fails the comparison instead of
    // reading past the end of the list.
    EXPECT_EQ(OxQuestions::askedQuestions().value(0).section(QStringLiteral(": "), 0, 0), QStringLiteral("Parlo Pro Not Found"));
    // The status line names the folders being searched, so a hidden folder that shows up there
    // would have been entered even though nothing was found in it.
    for (const QList<QVariant>& line : status)
        EXPECT_FALSE(line.at(0).toString().contains(QLatin1String(".hidden"))) << line.at(0).toString().toStdString();
    EXPECT_EQ(rememberedPath(), QString());

    // Depth 4 is found and remembered.
    const QString depth4 = touch(QStringLiteral("b/Program Files/one/two/three/four/Parlo3.exe"));
    // Drops the question recorded by the first search, otherwise the check below that no box
    // appeared would see it.
    OxQuestions::reset();
    EXPECT_TRUE(pane->findParloPro(found));
    // Compared in canonical form, because the search may put the path together differently from
    // the test, while the file has to be the same.
    EXPECT_EQ(QFileInfo(found).canonicalFilePath(), QFileInfo(depth4).canonicalFilePath());
    EXPECT_EQ(rememberedPath(), found);
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());

    // A remembered path that exists is taken without looking at any folder.
    started.clear();
    status.clear();
    // The list now holds one drive that does not exist, so a search could not succeed. The path
    // returned can come from nowhere but the setting.
    OxDriveList::setDrives({{root + QStringLiteral("/nowhere/"), OxDriveList::Fixed}});
    EXPECT_TRUE(pane->findParloPro(found));
    EXPECT_EQ(found, rememberedPath());
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(status.isEmpty());
}

TEST_F(ParloHandOffTest, ACancelledSearchSkipsTheRemainingTrees)
{
    const QString root = folder.path();
    for (const char* drive : {"a", "b", "c"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(drive) + QStringLiteral("/Program Files/sub"));
    // The program lies where an uninterrupted search would find it, so a false result shows that
    // the cancel took effect.
    touch(QStringLiteral("c/Program Files/Parlo3.exe"));
    OxDriveList::setDrives({{root + QStringLiteral("/a/"), OxDriveList::Fixed},
                            {root + QStringLiteral("/b/"), OxDriveList::Fixed},
                            {root + QStringLiteral("/c/"), OxDriveList::Fixed}});
    int searched = 0;
    // Cancels from inside the search, at the first folder it reports. The counter goes on counting
    // after that, so a search that continued would show up as a value above 1.
    const QMetaObject::Connection cancelling = QObject::connect(oxApp, &OxApp::statusLineChanged, [&](const QString& line) {
        if (line.startsWith(QLatin1String("Find Parlo in")) && ++searched == 1)
            oxApp->cancelProgress();
    });
    // A cancelled search still ends in the not-found box. The check at the end that no answers are
    // pending confirms that this one was used.
    OxQuestions::queueChoice(2);
    QString found;
    EXPECT_FALSE(pane->findParloPro(found)) << "the program on drive c is not reached";
    // The connection has no receiver object to end it, and its lambda refers to the local counter,
    // so it has to be cut before the test returns.
    QObject::disconnect(cancelling);
    EXPECT_EQ(searched, 1);
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
}

TEST_F(ParloHandOffTest, BrowsingAndLearnMore)
{
    // Two files whose names differ in case alone, which needs a file system that tells them apart.
    // The pane accepts the spelling "Parlo3.exe" and refuses the other.
    const QString right = touch(QStringLiteral("x/Parlo3.exe"));
    const QString lower = touch(QStringLiteral("x/parlo3.exe"));
    // A drive without any folders makes every search here fail quickly, so each call reaches the
    // not-found box.
    OxDriveList::setDrives({{folder.path() + QStringLiteral("/none/"), OxDriveList::Fixed}});
    QList<QUrl> opened;
    oxApp->setURLHandler([&](const QUrl& url) { opened << url; });

    OxQuestions::queueChoice(0);
    QString found;
    EXPECT_FALSE(pane->findParloPro(found));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(rememberedPath(), QString()) << "Learn More leaves the setting";

    // Browse: the lower-case name is refused and the dialog comes again.
    OxQuestions::reset();
    // The queue follows the order of the dialogs: Browse in the box, the wrong file, OK on the
    // warning, then the right file. After the refusal the file dialog returns by itself, without a
    // second not-found box, as the captions below show.
    OxQuestions::queueChoice(1);
    OxQuestions::queueFile(lower);
    OxQuestions::queueButton(QMessageBox::Ok);
    OxQuestions::queueFile(right);
    EXPECT_TRUE(pane->findParloPro(found));
    EXPECT_EQ(found, right);
    EXPECT_EQ(rememberedPath(), right);
    QStringList captions;
    for (const QString& question : OxQuestions::askedQuestions())
        captions << question.section(QStringLiteral(": "), 0, 0);
    EXPECT_EQ(captions, (QStringList{"Parlo Pro Not Found", "Please locate the Parlo 3 Pro application",
                                     "Wrong Application Chosen", "Please locate the Parlo 3 Pro application"}));

    // The options menu's action stores what the user picks.
    OxAppSettings(OxParloPane::SettingsGroup).setStringValue(OxParloPane::ProgramPathKey, QString());
    OxBrowseForParloProAction action;
    // Has to come before executeAction() here. TheBrowseActionWithoutAPaneWarns runs the action
    // without it and gets a warning.
    action.init();
    OxQuestions::queueFile(right);
    action.executeAction();
    EXPECT_EQ(rememberedPath(), right);
    EXPECT_EQ(action.getActionGroup(), QStringLiteral("Lip Sync"));
    EXPECT_EQ(action.text(), QStringLiteral("Browse for Parlo Pro..."));
    OxActionMenu* menu = pane->rebuildOptionsMenu();
    ASSERT_NE(menu, nullptr);
    // Guards the index count() - 1 below, which would be -1 for an empty menu.
    ASSERT_GT(menu->count(), 0);
    EXPECT_EQ(menu->getText(menu->count() - 1), QStringLiteral("OxBrowseForParloProAction"));
}

TEST(ParloEmbeddedImages, ThePromoUnpacksToItsPixels)
{
    // The stored bytes are unpacked twice, once by Python's zlib and once by the pane's own
    // getEmbeddedImage(), so the data is checked independently of the pane's code.
    const ParloEmbeddedImage* promo = ParloEmbeddedImage::find(QStringLiteral("parloPromo"));
    ASSERT_NE(promo, nullptr);
    QTemporaryDir dir;
    QFile bytes(dir.filePath(QStringLiteral("promo.bin")));
    ASSERT_TRUE(bytes.open(QIODevice::WriteOnly));
    bytes.write(reinterpret_cast<const char*>(promo->compressed), promo->compressedSize);
    // Closing flushes the buffered bytes, which Python has to find complete on disk.
    bytes.close();
    // The data starts with four bytes holding the unpacked size, highest byte first, followed by a
    // zlib stream. The script prints the stated size and the real one, and the two have to agree.
    const oxtest::ProcessResult python =
        oxtest::runProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"),
                                                                QStringLiteral("import sys, zlib, struct\n"
                                                                               "data = open(sys.argv[1], 'rb').read()\n"
                                                                               "size = struct.unpack('>I', data[:4])[0]\n"
                                                                               "pixels = zlib.decompress(data[4:])\n"
                                                                               "print(size, len(pixels))\n"),
                                                                bytes.fileName()});
    EXPECT_EQ(python.exitCode, 0) << python.error.toStdString();
    // 575 x 165 pixels at 4 bytes each, as in Format_RGB32, make 379500 bytes.
    EXPECT_EQ(python.output.trimmed(), QStringLiteral("379500 379500"));
    const QImage image = OxParloPane::getEmbeddedImage(QStringLiteral("parloPromo"));
    EXPECT_EQ(image.size(), QSize(575, 165));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    // Image names are case-sensitive, and an unknown name gives a null image.
    EXPECT_TRUE(OxParloPane::getEmbeddedImage(QStringLiteral("parlopromo")).isNull());
}

TEST_F(ParloHandOffTest, TransferFilesNameTheirChannelsAndFrames)
{
    OxSkeleton* figure = importFaceFigure(QStringLiteral("testFigure.cr2"));
    ASSERT_NE(figure, nullptr);
    pane->setLipSynchedFigure(figure);
    // 160 ticks per frame is the factor behind the end times in the table: frame 120 ends at 120 x
    // 160 = 19200, frame 7 at 1120.
    oxScene->setTimeStep(160);
    const struct {
        const char* name;
        const char* text;
        // Expected entries in the form bone**channel, in file order, since the lists are compared
        // element by element.
        QStringList channels;
        int time;
        // Starts at the scene time of the scan and ends at that time plus the highest frame. With
        // time 2400 and "k 3 1" the end is 2400 + 3 x 160 = 2880. Without a k line both ends are
        // the same.
        OxTimeRange range;
    } cases[] = {
        {"rotateX beside xrot", "actor head\nrotateX xrot\nk 120 4\n", {"head**rotateX"}, 0, {0, 19200}},
        {"scaleZ", "actor head\n\tscaleZ zscale\n", {"head**scaleZ"}, 0, {0, 0}},
        {"scale", "actor head\nscale scale\nk 3 1\n", {"head**scale"}, 2400, {2400, 2880}},
        {"a morph, then a channel word of another kind",
         "actor head\ntargetGeom MouthOpen\nrotateY yrot\n",
         {"head**MouthOpen", "head**rotateY"},
         0,
         {0, 0}},
        {"an unknown morph", "actor head\ntargetGeom Frown\n", {}, 0, {0, 0}},
        {"an unknown actor", "actor nobody\nrotateX xrot\ntargetGeom MouthOpen\nk 7 1\n", {}, 0, {0, 1120}},
        {"the bone name has no fallback", "actor head:1\nrotateX xrot\n", {}, 0, {0, 0}},
        {"k lines: the highest frame, words not numbers as 0", "k 30 1\nk 120 0\nk 60 2\nk abc 3\nkeys\nk\n", {}, 0, {0, 19200}},
        {"k after other words", "actor head\nfoo k 10 bar\n", {}, 0, {0, 1600}},
    };
    // All cases go through the same pane and file name, so an exact match also shows that each
    // scan replaces the channels and range of the one before.
    for (const auto& c : cases) {
        oxScene->setTime(c.time);
        const QString path = folder.write(QStringLiteral("transfer.pz2"), c.text);
        pane->scanTransferFile(path);
        EXPECT_EQ(pane->configuration().speechChannels, c.channels) << c.name;
        EXPECT_TRUE(pane->configuration().gestureChannels.isEmpty()) << c.name;
        EXPECT_EQ(pane->lastLipSyncRange().start, c.range.start) << c.name;
        EXPECT_EQ(pane->lastLipSyncRange().end, c.range.end) << c.name;
    }
    oxScene->setTime(0);
    // The reverse direction: a bone and channel name as noted by the scan lead back to the
    // property on the figure.
    EXPECT_EQ(pane->findChannelProperty(QStringLiteral("head"), QStringLiteral("rotateX")), headRotation(figure));
    EXPECT_EQ(pane->findChannelProperty(QStringLiteral("head"), QStringLiteral("scale")),
              figure->findBone(QStringLiteral("head"))->getScaleControl());

    // A line longer than one read is read in parts.
    const QString path = folder.write(QStringLiteral("long.pz2"), "actor head\n" + QByteArray(3000, 'x') + " rotateZ zrot\n");
    pane->scanTransferFile(path);
    EXPECT_EQ(pane->configuration().speechChannels, QStringList{"head**rotateZ"});
    // Bone names are looked up in the lip-synched figure. With none set, the same file that gave
    // head**rotateZ a moment ago gives an empty list.
    pane->setLipSynchedFigure(nullptr);
    pane->scanTransferFile(path);
    EXPECT_TRUE(pane->configuration().speechChannels.isEmpty()) << "without a lip-synched figure nothing is noted";
}

TEST_F(ParloHandOffTest, TheProgramGetsTheFigureAndItsAnimationComesBack)
{
    OxSkeleton* figure = importFaceFigure(QStringLiteral("testFigure.cr2"));
    ASSERT_NE(figure, nullptr);
    const QString program = installStub();
    const QString arguments = folder.filePath(QStringLiteral("arguments.txt"));
    // Names the file into which the stub writes the arguments it received. It has to be set before
    // the launch, as a process gets its environment when it starts.
    qputenv("PARLO_STUB_ARGUMENTS", QFile::encodeName(arguments));
    oxScene->setTimeStep(160);
    oxScene->setTime(0);
    oxScene->setPrimarySelection(figure);
    pane->findChild<QTextEdit*>(QStringLiteral("ParloPaneTextEdit"))->setPlainText(QStringLiteral("Hello there."));

    // The importer asks to lengthen the play range to the pose's frames.
    OxQuestions::queueButton(QMessageBox::Yes);
    launchAndWait();
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 1);
    QFile given(arguments);
    ASSERT_TRUE(given.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(given.readAll()).split(QLatin1Char('\n'));
    const QString temp = oxApp->getTempPath();
    // The first line is skipped and the next six are compared. The fifth argument is empty but
    // still passed, which keeps the transcript in sixth place.
    EXPECT_EQ(
        lines.mid(1, 6),
        (QStringList{QStringLiteral("--fromNuvora"),
                     QDir::toNativeSeparators(folder.filePath(QStringLiteral("Runtime/Libraries/Character/testFigure.cr2"))),
                     QDir::toNativeSeparators(temp + QStringLiteral("/ParloTransferAnim.pz2")),
                     QDir::toNativeSeparators(pane->getConfigurationFolder() + QStringLiteral("testFigure.lsc")), QString(),
                     QDir::toNativeSeparators(temp + QStringLiteral("/LipSyncSoundText.txt"))}));
    QFile transcript(temp + QStringLiteral("/LipSyncSoundText.txt"));
    ASSERT_TRUE(transcript.open(QIODevice::ReadOnly));
    EXPECT_EQ(transcript.readAll(), QByteArray("Hello there."));

    // The pose came in onto the figure, and the pane noted its channels and frames.
    EXPECT_EQ(pane->handOffFigure(), figure);
    EXPECT_EQ(pane->lipSynchedFigure(), figure);
    OxFloatProperty* rotation = headRotation(figure);
    // Fatal, because the next line reads the key with index 2. That key lies at frame 120, so at
    // 120 x 160 = 19200.
    ASSERT_EQ(rotation->getNumKeys(), 3);
    EXPECT_EQ(rotation->getKeyTime(2), 19200);
    EXPECT_FLOAT_EQ(float(rotation->getValue(19200)), 45.0f);
    EXPECT_EQ(mouthOpen(figure)->getNumKeys(), 3);
    EXPECT_TRUE(pane->configuration().speechChannels.contains(QStringLiteral("head**rotateX")));
    EXPECT_TRUE(pane->configuration().speechChannels.contains(QStringLiteral("head**MouthOpen")));
    EXPECT_EQ(pane->lastLipSyncRange().start, 0);
    EXPECT_EQ(pane->lastLipSyncRange().end, 19200);

    // A following analysis removes those keys before it makes its own.
    OxQuestions::reset();
    pane->setSoundFile(oxApp->getPluginsPath() + QStringLiteral("/OxParlo/Evaluation_Sounds/hello.wav"));
    pane->findChild<QPushButton*>(QStringLiteral("ParloPaneAnalyzeButton"))->click();
    // The analysis may set keys of its own, so the number of keys says nothing. What must be gone
    // is the program's key, recognised by time and value together: 45 at 19200 here, and 1 at 9600
    // (frame 60) for the mouth below.
    for (int i = 0; i < rotation->getNumKeys(); ++i)
        EXPECT_FALSE(rotation->getKeyTime(i) == 19200 && rotation->getValue(19200) == 45.0) << "the program's key stayed";
    for (int i = 0; i < mouthOpen(figure)->getNumKeys(); ++i)
        EXPECT_FALSE(mouthOpen(figure)->getKeyTime(i) == 9600 && mouthOpen(figure)->getValue(9600) == 1.0);
    EXPECT_EQ(OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString(), "");
    QFile::remove(arguments);
}

TEST_F(ParloHandOffTest, NothingComesBackForAGoneFigureOrAnUnwrittenFile)
{
    OxSkeleton* figure = importFaceFigure(QStringLiteral("testFigure.cr2"));
    ASSERT_NE(figure, nullptr);
    installStub();
    oxScene->setPrimarySelection(figure);
    const QString transfer = oxApp->getTempPath() + QStringLiteral("/ParloTransferAnim.pz2");

    // A program that writes nothing, with an earlier run's transfer file left behind.
    qputenv("PARLO_STUB_WRITE_NOTHING", "1");
    // A leftover pose that could be imported by mistake. The launch has to remove it before the
    // program starts, otherwise a program that writes nothing would seem to have delivered this
    // one.
    QFile::copy(QStringLiteral(NUVORA_SOURCE_DIR "/tests/plugins/oxparlobasic/data/transfer/pose.pz2"), transfer);
    ASSERT_TRUE(QFile::exists(transfer));
    launchAndWait();
    EXPECT_FALSE(headRotation(figure)->hasKeys());
    EXPECT_FALSE(mouthOpen(figure)->hasKeys());
    EXPECT_FALSE(QFile::exists(transfer));
    EXPECT_EQ(pane->lipSynchedFigure(), nullptr);
    qunsetenv("PARLO_STUB_WRITE_NOTHING");

    // A transfer file the importer cannot read is reported with the importer's text.
    QFile broken(transfer);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The text breaks off inside the keys block with its braces open, so the import fails, while
    // the line-by-line scan can still pick out the actor and its channel.
    broken.write("{\nactor head\n\t{\n\tchannels\n\t\t{\n\t\trotateX xrot\n\t\t\t{\n\t\t\tkeys\n\t\t\t\t{\n\t\t\t\tk 0\n");
    broken.close();
    OxQuestions::reset();
    // Called directly, this runs the return half of the hand-off without a process, for the figure
    // noted at the launch above.
    pane->backFromParlo();
    EXPECT_EQ(OxQuestions::askedQuestions().value(0).section(QStringLiteral(": "), 0, 0), QStringLiteral("Parlo Error"))
        << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(pane->configuration().speechChannels, QStringList{"head**rotateX"}) << "the scan came first";
    QFile::remove(transfer);
    // The failed return had already made this figure the lip-synched one, as the noted channel
    // shows. It is cleared so that the null check at the end of the test means something.
    pane->setLipSynchedFigure(nullptr);
    OxQuestions::reset();

    // The figure deleted while the program runs.
    const QString go = folder.filePath(QStringLiteral("go"));
    // The stub holds back until this file exists, which gives the test time to delete the figure
    // while the program is certainly still running.
    qputenv("PARLO_STUB_WAIT_FOR", QFile::encodeName(go));
    // Empties the log collected so far, so the count at the end covers this run alone.
    takeLog();
    pane->findChild<QPushButton*>(QStringLiteral("ParloPaneLaunchParloButton"))->click();
    ASSERT_EQ(pane->findChildren<QProcess*>().size(), 1);
    oxScene->deleteNode(figure);
    EXPECT_EQ(oxScene->getNumSkeletons(), 0);
    touch(QStringLiteral("go"));
    // Taken after the deletion, which may add an undo step of its own, and before the program's
    // end is handled. Any difference later would come from the returning result.
    const int undoSteps = oxUndoStack->count();
    waitForProgram();
    // Shows that a result was there to import, so the unchanged scene is due to the missing figure
    // and not to a missing file.
    EXPECT_TRUE(QFile::exists(transfer)) << "the program wrote its file";
    EXPECT_EQ(pane->handOffFigure(), nullptr);
    EXPECT_EQ(pane->lipSynchedFigure(), nullptr);
    EXPECT_EQ(oxScene->getNumSkeletons(), 0);
    EXPECT_EQ(oxUndoStack->count(), undoSteps);
    EXPECT_EQ(takeLog().count(QStringLiteral("no longer in the scene")), 1);
    qunsetenv("PARLO_STUB_WAIT_FOR");
}

TEST_F(ParloHandOffTest, ALaunchThatFailsSaysSo)
{
    OxSkeleton* figure = importFaceFigure(QStringLiteral("testFigure.cr2"));
    ASSERT_NE(figure, nullptr);
    oxScene->setPrimarySelection(figure);
    // An empty file passes as the remembered program because it exists, but it cannot be started.
    // The error is expected before click() returns, since no events are processed before the
    // check.
    const QString notAProgram = touch(QStringLiteral("plain/Parlo3.exe"));
    OxAppSettings(OxParloPane::SettingsGroup).setStringValue(OxParloPane::ProgramPathKey, notAProgram);
    pane->findChild<QPushButton*>(QStringLiteral("ParloPaneLaunchParloButton"))->click();
    EXPECT_EQ(OxQuestions::askedQuestions().value(0).section(QStringLiteral(": "), 0, 0), QStringLiteral("Launch Error"));
    EXPECT_TRUE(pane->findChildren<QProcess*>().isEmpty());

    // Without its figure file the user is asked for one; Cancel starts nothing.
    installStub();
    figure->deleteDataItem(QStringLiteral("SourceFileData"));
    OxQuestions::reset();
    OxQuestions::queueButton(QMessageBox::Cancel);
    pane->findChild<QPushButton*>(QStringLiteral("ParloPaneLaunchParloButton"))->click();
    EXPECT_EQ(OxQuestions::askedQuestions().value(0).section(QStringLiteral(": "), 0, 0), QStringLiteral("Figure not found"));
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_TRUE(pane->findChildren<QProcess*>().isEmpty());
}

// The staged plug-in in the staged program: its three classes made by name from a script.
TEST(ParloStagedPlugin, LoadsWithItsThreeFactories)
{
    QTemporaryDir dir;
    QFile script(dir.filePath(QStringLiteral("parlo.kya")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("print(typeof OxParloPane, typeof OxParloPaneAction, typeof OxBrowseForParloProAction);\n"
                 "var made = [new OxParloPane, new OxParloPaneAction, new OxBrowseForParloProAction];\n"
                 "print(made.map(function(o) { return String(o).split('(')[0]; }).join(' '));\n"
                 "print(made[2].text);\n");
    script.close();
    const QString appData = dir.filePath(QStringLiteral("appdata"));
    // The run gets a data folder of its own inside the temporary folder, so the logs searched
    // below can come from this run alone.
    const oxtest::ProcessResult run = oxtest::runNuvora({QStringLiteral("--headless"), script.fileName()}, appData);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.error.toStdString();
    // The first line shows that the three names are constructors. The second is made from each
    // object's string form, cut at the first "(" to leave the class name.
    EXPECT_EQ(run.output, QStringLiteral("function function function\nOxParloPane OxParloPaneAction OxBrowseForParloProAction\n"
                                         "Browse for Parlo Pro...\n"));
    bool loaded = false;
    // Every log or text file below the data folder is read, and one with the plug-in's load
    // message is enough, so the test does not depend on the log's name or place.
    QDirIterator logs(appData, {QStringLiteral("*.log"), QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (logs.hasNext()) {
        QFile log(logs.next());
        loaded = loaded || (log.open(QIODevice::ReadOnly) && log.readAll().contains("Loaded plug-in Lip Sync"));
    }
    EXPECT_TRUE(loaded);
}

TEST_F(ParloHandOffTest, TheBrowseActionWithoutAPaneWarns)
{
    oxtest::WarningCatcher warnings;
    OxBrowseForParloProAction action;
    // Runs without init(), unlike in BrowsingAndLearnMore, although the fixture has a pane. The
    // action has to cope by warning, and no file answer is queued for it.
    action.executeAction();
    EXPECT_TRUE(warnings.warnings()
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("No Lip Sync pane instance found in OxBrowseForParloProAction::executeAction()")));
}

} // namespace
