/*
 * Drives the lip-sync pane through its widgets and public methods and checks the questions,
 * configuration files, sounds and recordings that result. Two helpers run sox and soxi, so tones
 * are made and measured independently of the application. Dialogs take their answers from a queue
 * filled beforehand, in the order in which the dialogs appear, and pendingAnswers() shows whether
 * answers were left over. Recording runs on a clock moved by hand and takes its sound from a file;
 * both are static settings of the recorder, so TearDown takes them back.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include "linkedplugin.h"
#include "oxapp.h"
#include "oxaudioclip.h"
#include "oxguid.h"
#include "oxmainwindowtest.h"
#include "oxpanemgr.h"
#include "oxparlopane.h"
#include "oxposerfigure.h"
#include "oxq3buttongroup.h"
#include "oxquestions.h"
#include "oxsamplescene.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxsourcefiledata.h"
#include "oxtesthelpers.h"
#include "oxtimepane.h"
#include "oxwaverecorder.h"
#include "parlopanefixture.h"

namespace {

// A tone of 1.25 s in the format `options` give sox ("-r 8000 -b 8").
QString speechSample(const QString& folder, const char* name, const char* options)
{
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    // The options stand between the null input -n and the path, so sox applies them to the output
    // file. They are split at single spaces: a doubled space would pass an empty argument.
    const QStringList arguments =
        QStringList(QStringLiteral("-n")) + QString::fromLatin1(options).split(QLatin1Char(' ')) +
        QStringList{path, QStringLiteral("synth"), QStringLiteral("1.25"), QStringLiteral("sine"), QStringLiteral("440")};
    QProcess sox;
    sox.start(QStringLiteral("sox"), arguments);
    // A failed or missing sox is recorded as a test failure, but the path is still returned, so
    // the caller goes on with a file that may not exist.
    EXPECT_TRUE(sox.waitForFinished(30000));
    EXPECT_EQ(sox.exitCode(), 0) << sox.readAllStandardError().constData();
    return path;
}

// The length of a sound file as soxi -D prints it, in seconds. Output that is not a number gives
// 0, which then fails the caller's comparison.
double soxSeconds(const QString& path)
{
    QProcess soxi;
    soxi.start(QStringLiteral("soxi"), {QStringLiteral("-D"), path});
    EXPECT_TRUE(soxi.waitForFinished(30000));
    return soxi.readAllStandardOutput().trimmed().toDouble();
}

// No sound server answers this program: the desktop has no sound devices.
class ParloPaneTest : public ParloPaneFixture {
protected:
    // Runs once before the first SetUp, so the variable is in place before the main window is
    // built and a sound client could connect.
    static void SetUpTestSuite() { qputenv("PULSE_SERVER", "unix:/nonexistent/nuvora-test-socket"); }
    void SetUp() override
    {
        ParloPaneFixture::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so the failure has to be
        // asked for here before going on without a pane.
        if (HasFatalFailure())
            return;
        // The callback reads the member through this, so it is valid only as long as the fixture
        // lives.
        OxWaveRecorder::setClock([this] { return clock; });
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        // An empty function drops the callback that points into this fixture, which is destroyed
        // after the test. GoogleTest calls TearDown after a fatal failure in SetUp too.
        OxWaveRecorder::setClock({});
        OxWaveRecorder::setRecordSource(QString());
        // The failure switches are static, so one left on would reach the next test. The loop
        // relies on the commands being numbered from 0 to CommandCount - 1.
        for (int command = 0; command < OxWaveRecorder::CommandCount; ++command)
            OxWaveRecorder::setFailure(OxWaveRecorder::Command(command), false);
        ParloPaneFixture::TearDown();
    }
    // Gives null when the name is missing or belongs to a widget of another type. Many tests use
    // the result unchecked, so renaming a widget in the pane breaks them.
    template <class T> T* child(const char* name) const { return pane->findChild<T*>(QLatin1String(name)); }
    // Writes the bytes into the test's own folder, replacing a file of that name. The file is
    // closed when out goes out of scope, so the returned path can be read at once.
    QString file(const char* name, const QByteArray& bytes) const
    {
        const QString path = dir.filePath(QLatin1String(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }
    QString transcript() const { return child<QTextEdit>("ParloPaneTextEdit")->toPlainText(); }
    QString soundTitle() const { return child<OxQ3ButtonGroup>("ParloSoundFileButtonGroup")->title(); }

    // The recorder's time in milliseconds. It stands still unless a test moves it: adding 1750
    // makes a recording of 1.75 s without waiting.
    qint64 clock = 0;
    QTemporaryDir dir;
};

// Guards the object names and widget types that the other tests look up.
TEST_F(ParloPaneTest, BuildsItsWidgetTree)
{
    EXPECT_NE(child<QScrollArea>("ParloPaneScrollView"), nullptr);
    for (const char* name : {"ParloLoadSoundButton", "ParloSoundFilePlayButton", "ParloSoundFileRecordButton",
                             "ParloPaneAnalyzeButton", "ParloPaneLaunchParloButton", "ParloOpenTimelineButton",
                             "ParloSoundFileBrowseButton", "ParloTextFileBrowseButton", "ParloConfigFileBrowseButton"})
        EXPECT_NE(child<QPushButton>(name), nullptr) << name;
    for (const char* name : {"ParloPaneSoundFileEdit", "ParloPaneTextFileEdit", "ParloPaneConfigFileEdit"})
        EXPECT_NE(child<QLineEdit>(name), nullptr) << name;
    for (const char* name : {"ParloPaneScrollViewContents", "ParloAdvancedVBox", "ParloPaneSpacer", "ParloAdvancedModeLabel",
                             "ParloPaneSoundFileLabel", "ParloPaneTextFileLabel", "ParloPaneConfigFileLabel"})
        EXPECT_NE(child<QWidget>(name), nullptr) << name;
    EXPECT_TRUE(child<QPushButton>("ParloSoundFileRecordButton")->isCheckable());
    EXPECT_EQ(pane->getName(), QStringLiteral("Lip Sync"));
    EXPECT_EQ(pane->sizeHint(), QSize(245, 160));
    EXPECT_EQ(pane->getDataFolder(), oxApp->getPluginsPath() + QStringLiteral("/OxParlo/Data/"));
    // The map leads from a geometry file name to the full path of its configuration.
    EXPECT_EQ(pane->figureMap().value(QStringLiteral("fig.obj")),
              pane->getConfigurationFolder() + QStringLiteral("testFigure.lsc"));
}

TEST_F(ParloPaneTest, WithNoFigureInTheSceneAnalyzeAndLaunchSaySoInsteadOfAnEmptyChooser)
{
    ASSERT_EQ(oxScene->getNumSkeletons(), 0);
    for (const char* button : {"ParloPaneAnalyzeButton", "ParloPaneLaunchParloButton"}) {
        SCOPED_TRACE(button);
        OxQuestions::reset();
        // The single answer is for the "No Figure" message. A chooser opened after it would show
        // up as a second question.
        OxQuestions::queueChoice(0);
        const QString before = oxtest::dumpScene(*oxScene);
        child<QPushButton>(button)->click();
        ASSERT_EQ(OxQuestions::askedQuestions().size(), 1);
        // A recorded question starts with its caption and a colon, so the part before the first
        // colon is the caption.
        EXPECT_EQ(OxQuestions::askedQuestions().value(0).section(QLatin1Char(':'), 0, 0), QStringLiteral("No Figure"));
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
        EXPECT_EQ(oxtest::dumpScene(*oxScene), before);
    }
}

TEST_F(ParloPaneTest, DetailsBoxFollowsTheSwitcher)
{
    pane->showPane();
    settle();
    auto* switcher = child<QToolButton>("ParloAdvancedModeSwitcher");
    QWidget* details = child<QWidget>("ParloAdvancedVBox");
    EXPECT_FALSE(details->isVisible());
    const QImage off = switcher->icon().pixmap(16).toImage();
    // The third click shows that the box opens again after it was closed.
    for (bool on : {true, false, true}) {
        switcher->click();
        EXPECT_EQ(details->isVisible(), on);
        // The icon must match the picture taken while closed exactly when the box is closed: with
        // on true the comparison has to be false.
        EXPECT_EQ(switcher->icon().pixmap(16).toImage() == off, !on);
    }
}

TEST_F(ParloPaneTest, OpenTimelineFollowsTheTimePane)
{
    auto* button = child<QPushButton>("ParloOpenTimelineButton");
    OxPane* time = oxApp->getPaneMgr()->findPane(QStringLiteral("OxTimePane"));
    ASSERT_NE(qobject_cast<OxTimePane*>(time), nullptr);
    // Hides the time pane first, so the test does not depend on whether the window started with it
    // shown.
    time->hidePane();
    settle();
    EXPECT_TRUE(button->isEnabled());
    button->click();
    settle();
    EXPECT_TRUE(time->isPaneShown());
    EXPECT_FALSE(button->isEnabled());
    // Hiding the pane directly, not through the button, shows that the button follows the pane's
    // state and not its own clicks.
    time->hidePane();
    settle();
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(ParloPaneTest, FindsTheFigureConfiguration)
{
    const QString figureFile = file("Figure.cr2", oxtest::poserFigureCr2());
    // This figure names a geometry that is not in the figure map, so the lookup has to ask.
    const QString other = file("other.cr2", "{\nfigureResFile \"C:\\Runtime\\Geometries\\unknown.obj\"\n}\n");
    const QString configurations = pane->getConfigurationFolder();
    const QString typed = dir.filePath(QStringLiteral("typed.lsc"));
    // The answers are 0 to browse, 1 to use the default and 2 to cancel. Cancelling gives an empty
    // path.
    const struct {
        const char* name;
        QString source;
        int answer;     // -1: no question
        QString chosen; // the Browse dialog's answer
        QString result;
    } cases[] = {
        {"by geometry name", figureFile, -1, {}, configurations + QStringLiteral("testFigure.lsc")},
        {"browse", other, 0, typed, typed},
        {"use default", other, 1, {}, configurations + QStringLiteral("default.lsc")},
        {"cancel", other, 2, {}, QString()},
        {"no source file", QString(), 1, {}, configurations + QStringLiteral("default.lsc")},
    };
    for (const auto& c : cases) {
        OxSkeleton figure;
        // Without this item the figure has no source file, and the lookup asks as it does for an
        // unknown geometry.
        if (!c.source.isEmpty())
            figure.addDataItem(new OxSourceFileData(c.source));
        OxQuestions::reset();
        if (c.answer >= 0)
            OxQuestions::queueChoice(c.answer);
        if (!c.chosen.isEmpty())
            OxQuestions::queueFile(c.chosen);
        EXPECT_EQ(pane->findConfigFileForFigure(&figure), c.result) << c.name;
        // Browsing counts twice, once for the question and once for the file dialog: answer 0 with
        // a chosen file gives 2, answer 1 alone gives 1, and a figure found in the map gives 0.
        EXPECT_EQ(OxQuestions::askedQuestions().size(), c.answer < 0 ? 0 : (c.chosen.isEmpty() ? 1 : 2)) << c.name;
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0) << c.name;
    }
    // The figure's own file name can decide as well: TESTFIGURE.CR2 leads to testFigure.lsc
    // whatever its case. The figure file need not exist for this.
    OxSkeleton byName;
    byName.addDataItem(new OxSourceFileData(QStringLiteral("/any/where/TESTFIGURE.CR2")));
    EXPECT_EQ(pane->findConfigFileForFigure(&byName), configurations + QStringLiteral("testFigure.lsc"));
}

TEST_F(ParloPaneTest, ConfigurationFilesReportTheirErrors)
{
    // Loading a good file first fills the channels, so the checks after the failed load show that
    // old channels do not survive it.
    EXPECT_EQ(pane->loadConfigFile(pane->getConfigurationFolder() + QStringLiteral("default.lsc")), 0);
    EXPECT_FALSE(pane->configuration().speechChannels.isEmpty());
    OxQuestions::reset();
    // Zero means success; a failed read and a failed write both return 516.
    EXPECT_EQ(pane->loadConfigFile(dir.filePath(QStringLiteral("missing.lsc"))), 516);
    EXPECT_TRUE(pane->configuration().speechChannels.isEmpty());
    EXPECT_TRUE(pane->configuration().gestureChannels.isEmpty());
    EXPECT_EQ(OxQuestions::askedQuestions().value(0).section(QLatin1Char(':'), 0, 0), QStringLiteral("Error opening LSC file"));
    OxQuestions::reset();
    // The folder does not exist, so the file cannot be created.
    EXPECT_EQ(pane->writeEngineMappingFile(dir.filePath(QStringLiteral("no/such/folder/x.ini"))), 516);
    EXPECT_EQ(OxQuestions::askedQuestions().value(0).section(QLatin1Char(':'), 0, 0),
              QStringLiteral("Error writing configuration file"));
}

TEST_F(ParloPaneTest, LoadsSoundsWithTheirTranscripts)
{
    const QString folder = dir.path();
    // Only the last extension is replaced to find the transcript: voice.take.wav goes with
    // voice.take.txt. The file voice.txt is a decoy for a search that cuts at the first dot.
    const QString dotted = speechSample(folder, "voice.take.wav", "-r 11025 -b 16");
    file("voice.take.txt", "Two dots\n");
    file("voice.txt", "wrong companion\n");
    const QString plain = speechSample(folder, "plain.wav", "-r 8000 -b 8");
    // A sound without an extension gets .txt appended, so nodot goes with nodot.txt.
    QFile::copy(plain, folder + QStringLiteral("/nodot"));
    // The byte E9 followed by a line feed is not valid UTF-8 but is an e with acute accent in
    // Latin-1, so the text comes out right only if it is read as Latin-1.
    file("nodot.txt", "caf\xe9\n");
    const QString deep = speechSample(folder, "deep.wav", "-r 44100 -b 24");
    const struct {
        const char* name;
        QString path;
        QString transcript;
    } cases[] = {
        {"two dots", dotted, QStringLiteral("Two dots\n")},
        {"no companion keeps the transcript", plain, QStringLiteral("Two dots\n")},
        {"no dot, Latin-1 text", folder + QStringLiteral("/nodot"), QString::fromUtf8("café\n")},
        {"24 bits", deep, QString::fromUtf8("café\n")},
    };
    // The order of the cases matters because they share one pane: plain.wav and deep.wav have no
    // companion and must still show the transcript that the case before them loaded.
    for (const auto& c : cases) {
        pane->setSoundFile(c.path);
        ASSERT_NE(pane->soundClip(), nullptr) << c.name;
        EXPECT_EQ(pane->soundPath(), c.path) << c.name;
        // Clip lengths count 4800 units to the second, so 1.25 s is 6000 units. The tolerance is
        // one unit.
        EXPECT_NEAR(pane->soundClip()->getLength() / 4800.0, soxSeconds(c.path), 1.0 / 4800) << c.name;
        EXPECT_EQ(soundTitle(), QStringLiteral("Sound File: ") + c.path.section(QLatin1Char('/'), -1)) << c.name;
        EXPECT_EQ(transcript(), c.transcript) << c.name;
    }

    OxQuestions::reset();
    pane->setSoundFile(file("broken.wav", "RIFF\x04\0\0\0WAVE"));
    EXPECT_EQ(pane->soundPath(), deep) << "a failed load keeps the previous sound";
    EXPECT_EQ(OxQuestions::askedQuestions().value(0).section(QLatin1Char(':'), 0, 0), QStringLiteral("Error opening audio file"));

    // Playing here also shows that the clip kept after the failed load is still usable.
    pane->soundFilePlay();
    EXPECT_TRUE(pane->soundClip()->isPlaying());
    pane->soundFileStop();
    EXPECT_FALSE(pane->soundClip()->isPlaying());
    // Stopping rewinds to the start; it does not pause.
    EXPECT_EQ(pane->soundClip()->getCurrentPosition(), 0);

    // An empty path unloads the sound. Unlike a sound without a companion, this also clears the
    // transcript.
    pane->setSoundFile(QString());
    EXPECT_EQ(pane->soundClip(), nullptr);
    EXPECT_EQ(transcript(), QString());
    EXPECT_EQ(soundTitle(), QStringLiteral("Sound File: "));
    // Nothing is checked after this call: it has to return without a clip to play.
    pane->soundFilePlay();
}

TEST_F(ParloPaneTest, WithoutSoundDevicesListenSaysSoOnceAndRecordRecordsNothing)
{
    const QString sound = oxApp->getPluginsPath() + QStringLiteral("/OxParlo/Evaluation_Sounds/hello.wav");
    pane->setSoundFile(sound);
    // Discards the log written so far, so that the count below covers only the two plays that
    // follow.
    takeLog();
    pane->soundFilePlay();
    pane->soundFileStop();
    pane->soundFilePlay();
    EXPECT_EQ(takeLog().count(QStringLiteral("There is no audio output: sounds play silently.")), 1);
    EXPECT_TRUE(pane->soundClip()->isPlaying()) << "the sound goes on silently";
    pane->soundFileStop();

    auto* record = child<QPushButton>("ParloSoundFileRecordButton");
    OxQuestions::reset();
    // Switching the button from code sends toggled() just as a click would, and the recording
    // hangs on that state.
    record->setChecked(true);
    EXPECT_TRUE(OxQuestions::askedQuestions().join(QLatin1Char('\n')).contains(QStringLiteral("No Sound Input")));
    EXPECT_EQ(pane->recordingDevice(), -1);
    // isHidden() reads the widget's own state, so the check holds even when the pane around it is
    // not shown.
    EXPECT_TRUE(child<QWidget>("ParloRecordLevel")->isHidden());
    record->setChecked(false);
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0) << "nothing is offered for saving";
    // A recording that does start clears the loaded sound, as RecordsAndLoadsTheSavedSound checks;
    // one that finds no input must not.
    EXPECT_EQ(pane->soundPath(), sound) << "the loaded sound stays";
}

TEST_F(ParloPaneTest, RecordingFailuresLeaveTheDeviceClosed)
{
    auto* record = child<QPushButton>("ParloSoundFileRecordButton");
    // With a source file set, recording can start although there is no sound device, so an error
    // comes from the command switched to fail.
    OxWaveRecorder::setRecordSource(oxApp->getPluginsPath() + QStringLiteral("/OxParlo/Evaluation_Sounds/hello.wav"));
    const struct {
        OxWaveRecorder::Command failing;
        const char* caption;
        const char* textWhileOn; // after switching on
    } cases[] = {
        {OxWaveRecorder::Open, "Error Initializing Record", "Stop"},
        {OxWaveRecorder::Record, "Error Starting Record", "Stop"},
        {OxWaveRecorder::Stop, "Error Stoping Record", "Stop"},
        {OxWaveRecorder::Save, "Error Finishing Record", "Stop"},
    };
    const QString saved = dir.filePath(QStringLiteral("take.wav"));
    for (const auto& c : cases) {
        pane->setSoundFile(QString());
        OxQuestions::reset();
        OxWaveRecorder::setFailure(c.failing, true);
        record->setChecked(true);
        // The button reads "Stop" as long as it is checked, even when the start failed, and goes
        // back to "Record" when it is switched off.
        EXPECT_EQ(record->text(), QLatin1String(c.textWhileOn)) << c.caption;
        const bool failedAtStart = c.failing == OxWaveRecorder::Open || c.failing == OxWaveRecorder::Record;
        // Open and Record fail while switching on, so the device is already closed here. Stop and
        // Save fail only while switching off, so until then the device is still open.
        EXPECT_EQ(pane->recordingDevice() == -1, failedAtStart) << c.caption;
        clock += 500;
        // Only the Save case gets as far as asking for a file name. A name queued for another case
        // would stay unused and fail the pendingAnswers() check.
        if (c.failing == OxWaveRecorder::Save)
            OxQuestions::queueFile(saved);
        record->setChecked(false);
        EXPECT_EQ(record->text(), QStringLiteral("Record")) << c.caption;
        EXPECT_EQ(pane->recordingDevice(), -1) << c.caption;
        EXPECT_EQ(pane->soundClip(), nullptr) << c.caption;
        EXPECT_TRUE(OxQuestions::askedQuestions().join(QLatin1Char('\n')).contains(QLatin1String(c.caption))) << c.caption;
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0) << c.caption;
        // A wait cursor set on the way must be taken back on a failing path too, or it would stay
        // over the whole application.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.caption;
        // Switched off again so that the next case has a single failing command.
        OxWaveRecorder::setFailure(c.failing, false);
    }
}

TEST_F(ParloPaneTest, RecordsAndLoadsTheSavedSound)
{
    auto* record = child<QPushButton>("ParloSoundFileRecordButton");
    const QString source = oxApp->getPluginsPath() + QStringLiteral("/OxParlo/Evaluation_Sounds/hello.wav");
    OxWaveRecorder::setRecordSource(source);
    // Loads a sound that has a transcript, so there is something for the recording to clear.
    pane->setSoundFile(source);
    ASSERT_FALSE(transcript().isEmpty());

    record->setChecked(true);
    EXPECT_EQ(pane->soundClip(), nullptr) << "a recording clears the sound and transcript";
    EXPECT_EQ(transcript(), QString());
    EXPECT_FALSE(child<QWidget>("ParloRecordLevel")->isHidden()) << "the level shows while recording";
    clock += 1750;
    // The first name is refused (it exists and the user keeps it), the second taken.
    const QString existing = file("existing.wav", "keep");
    const QString saved = dir.filePath(QStringLiteral("recorded.wav"));
    // The answers must be queued in the order of the dialogs: the taken name, No to overwriting
    // it, then the new name.
    OxQuestions::queueFile(existing);
    OxQuestions::queueButton(QMessageBox::No);
    OxQuestions::queueFile(saved);
    record->setChecked(false);
    EXPECT_TRUE(child<QWidget>("ParloRecordLevel")->isHidden());
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_NEAR(soxSeconds(saved), 1.75, 0.001);
    EXPECT_EQ(pane->soundPath(), saved);
    // The saved file is loaded at once: 1.75 s is 8400 units of 1/4800 s.
    EXPECT_NEAR(pane->soundClip()->getLength() / 4800.0, 1.75, 0.001);
    EXPECT_EQ(pane->recordingDevice(), -1);

    record->setChecked(true);
    clock += 300;
    // Cancels the file dialog. The sound loaded above was cleared when this recording started, so
    // no clip is left.
    OxQuestions::queueCancel();
    record->setChecked(false);
    EXPECT_EQ(pane->soundClip(), nullptr) << "a cancelled save discards the recording";
    EXPECT_EQ(pane->recordingDevice(), -1);
}

} // namespace
