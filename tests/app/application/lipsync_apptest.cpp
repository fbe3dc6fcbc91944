// The lip-sync pane as a user meets it: shown from the Window menu's pane,
// a sound loaded through its Load button, listened to, and a recording saved;
// the test figure lip-synched with Analyze and the keys undone from the Edit menu.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "ox3dviewport.h"
#include "oxactionmenu.h"
#include "oxapp.h"
#include "oxapplicationtest.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxmodifier.h"
#include "oxobject.h"
#include "oxpane.h"
#include "oxpanemgr.h"
#include "oxposerfigure.h"
#include "oxprogresswgt.h"
#include "oxquestions.h"
#include "oxsamplescene.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"

namespace {

// Exercises the lip-sync pane both in the test's window and in a separate headless process, and
// judges it by mouth keys, viewport pictures, saved sounds and the questions asked. Answers are
// queued in OxQuestions before the click or script call that asks for them, and a pending count of
// zero shows that they were used up. The fixture's folder holds the figure, the sound and whatever
// the analysis writes beside it. Recordings are measured with the external soxi program; when it
// can't be run, the length comes out as 0 and the test fails.
double soxSeconds(const QString& path)
{
    QProcess soxi;
    soxi.start(QStringLiteral("soxi"), {QStringLiteral("-D"), path});
    EXPECT_TRUE(soxi.waitForFinished(30000));
    return soxi.readAllStandardOutput().trimmed().toDouble();
}

// The helpers that use fatal assertions return void, as GoogleTest demands, and hand results back
// through reference parameters. A fatal failure leaves only the helper, so callers wrap them in
// ASSERT_NO_FATAL_FAILURE to stop the test too.
class LipSyncAppTest : public oxtest::ApplicationTest {
protected:
    // The test figure with its face, in a runtime of the test's folder.
    QString writeFaceFigure(const QString& name)
    {
        // Geometry and figure file go into the folders of a Poser runtime, so that the figure can
        // find its geometry from its own place. The path returned is the figure file's.
        folder.write(QStringLiteral("Runtime/Geometries/test/fig.obj"), oxtest::poserFigureObj());
        return folder.write(QStringLiteral("Runtime/Libraries/Character/") + name, oxtest::poserFigureWithMouthCr2());
    }
    // The test figure with its face, brought in through File > Import.
    OxSkeleton* importFaceFigure(const QString& name)
    {
        const QString path = writeFaceFigure(name);
        // The count before the import is also the index at which the new figure is expected.
        // Unless exactly one figure was added the result is null, so callers check it.
        const int before = oxScene->getNumSkeletons();
        importFile(path);
        return oxScene->getNumSkeletons() == before + 1 ? oxScene->getSkeleton(before) : nullptr;
    }
    static OxFloatProperty* mouth(OxSkeleton* figure, const char* name)
    {
        // Nothing on this chain is checked for null: the figure needs a bone "head" whose object
        // has a modifier of the given name.
        return figure->findBone(QStringLiteral("head"))->getObject()->findModifier(QLatin1String(name))->getValueChannel();
    }
    // The viewport's picture at `time`, once `drawn` holds for it.
    QImage viewportAt(OxTime time, const std::function<bool(const QImage&)>& drawn)
    {
        // The scene must settle at the new time before the window is grabbed, or the picture could
        // still show the old pose. The result is brought to RGB32 so that callers compare pictures
        // of one format.
        oxScene->setTime(time);
        settle();
        QImage shown;
        oxtest::grabWindowOnceDrawn(window, viewport(), &shown, drawn);
        return shown.convertToFormat(QImage::Format_RGB32);
    }
    static int mouthKeys(OxSkeleton* figure)
    {
        // The sum is 0 only when both channels are empty; a positive sum says just that at least
        // one of them has keys.
        return mouth(figure, "MouthOpen")->getNumKeys() + mouth(figure, "MouthM")->getNumKeys();
    }

    // The lip-sync pane shown with the evaluation sound loaded, beside a copy of its transcript where the
    // phoneme data may be written; the face figure imported and selected.
    void loadSoundForFaceFigure(OxSkeleton*& figure, QWidget*& pane)
    {
        figure = importFaceFigure(QStringLiteral("testFigure.cr2"));
        ASSERT_NE(figure, nullptr);
        oxScene->setPrimarySelection(figure);
        viewport()->frameCamera();
        settle();
        ASSERT_NO_FATAL_FAILURE(copyEvaluationSound());
        const QString wav = folder.filePath(QStringLiteral("hello.wav"));
        pane = showPane(QStringLiteral("Lip Sync"));
        ASSERT_NE(pane, nullptr);
        // The click asks for the file at once, so the answer has to be waiting. Text in the
        // transcript field then shows that the transcript was found beside the sound.
        OxQuestions::queueFile(wav);
        pane->findChild<QPushButton*>(QStringLiteral("ParloLoadSoundButton"))->click();
        ASSERT_FALSE(pane->findChild<QTextEdit*>(QStringLiteral("ParloPaneTextEdit"))->toPlainText().isEmpty());
    }

    // The evaluation sound and its transcript copied into the test's folder,
    // where the analysis writes its phoneme data beside them.
    void copyEvaluationSound()
    {
        // QFile::copy doesn't overwrite: it fails when the target exists, so this can run only
        // once for each test folder.
        const QString sounds = oxApp->getPluginsPath() + QStringLiteral("/OxParlo/Evaluation_Sounds/");
        for (const char* name : {"hello.wav", "hello.txt"})
            ASSERT_TRUE(QFile::copy(sounds + QLatin1String(name), folder.filePath(QLatin1String(name)))) << name;
    }

    // GoogleTest builds a new fixture object for each test, so every test starts with a folder of
    // its own.
    OxTestFolder folder;
};

TEST_F(LipSyncAppTest, LoadsListensAndRecordsASound)
{
    QWidget* pane = showPane(QStringLiteral("Lip Sync"));
    ASSERT_NE(pane, nullptr);
    const auto button = [pane](const char* name) { return pane->findChild<QPushButton*>(QLatin1String(name)); };
    const QString sounds = oxApp->getPluginsPath() + QStringLiteral("/OxParlo/Evaluation_Sounds/");

    OxQuestions::queueFile(sounds + QStringLiteral("hello.wav"));
    button("ParloLoadSoundButton")->click();
    // Zero pending answers shows that the click really asked for a file and took the queued one.
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_EQ(pane->findChild<QGroupBox*>(QStringLiteral("ParloSoundFileButtonGroup"))->title(),
              QStringLiteral("Sound File: hello.wav"));
    // The group's title bears only the file name; the field reached through the advanced mode
    // holds the full path.
    pane->findChild<QToolButton*>(QStringLiteral("ParloAdvancedModeSwitcher"))->click();
    EXPECT_EQ(pane->findChild<QLineEdit*>(QStringLiteral("ParloPaneSoundFileEdit"))->text(),
              sounds + QStringLiteral("hello.wav"));
    EXPECT_EQ(pane->findChild<QTextEdit*>(QStringLiteral("ParloPaneTextEdit"))->toPlainText().trimmed(),
              QStringLiteral("Hello, this is a lip sync test."));
    screenshot(QStringLiteral("loaded"));

    button("ParloSoundFilePlayButton")->click();
    // Playing must not put the neighbouring button into its recording state.
    EXPECT_EQ(button("ParloSoundFileRecordButton")->text(), QStringLiteral("Record"));

    QTemporaryDir dir;
    const QString recorded = dir.filePath(QStringLiteral("mine.wav"));
    // The variable names the sound to record from in place of a microphone. It is set before
    // Record is pressed and removed after the recording stops, so that it doesn't reach later
    // tests in this process.
    qputenv("NUVORA_RECORD_SOURCE", QFile::encodeName(sounds + QStringLiteral("hello.wav")));
    QPushButton* record = button("ParloSoundFileRecordButton");
    record->click();
    EXPECT_EQ(record->text(), QStringLiteral("Stop"));
    // The wait of 800 ms is only a lower bound, since handling the clicks takes time too. The
    // saved length is therefore compared with the measured time: 0.9 s measured accepts 0.65 to
    // 1.15 s. The separate floor of 0.7 s catches a recording that lost much of its sound.
    QElapsedTimer recording;
    recording.start();
    wait(800);
    OxQuestions::queueFile(recorded);
    record->click();
    const double seconds = recording.elapsed() / 1000.0;
    qunsetenv("NUVORA_RECORD_SOURCE");
    EXPECT_EQ(record->text(), QStringLiteral("Record"));
    EXPECT_NEAR(soxSeconds(recorded), seconds, 0.25);
    EXPECT_GT(soxSeconds(recorded), 0.7);
    // Saving a recording also makes it the pane's current sound.
    EXPECT_EQ(pane->findChild<QLineEdit*>(QStringLiteral("ParloPaneSoundFileEdit"))->text(), recorded);
    screenshot(QStringLiteral("recorded"));
}

TEST_F(LipSyncAppTest, AnalyzeKeysTheMouthAndUndoTakesItBack)
{
    OxSkeleton* figure = nullptr;
    QWidget* pane = nullptr;
    ASSERT_NO_FATAL_FAILURE(loadSoundForFaceFigure(figure, pane));
    const auto button = [pane](const char* name) { return pane->findChild<QPushButton*>(QLatin1String(name)); };

    button("ParloPaneAnalyzeButton")->click();
    // Comparing with an empty list, rather than testing for emptiness, prints the unwanted
    // questions when the check fails.
    EXPECT_EQ(OxQuestions::askedQuestions().filter(QStringLiteral("Analysis")), QStringList());
    ASSERT_GT(mouthKeys(figure), 0);
    EXPECT_EQ(menuAction(QStringLiteral("Edit/Undo Lip Sync Analysis")) != nullptr, true);

    // The first word's start from the phoneme data; the widest open mouth inside the words.
    QFile dump(folder.filePath(QStringLiteral("hello_PhonemeData.txt")));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = dump.readAll().split('\n');
    // The file ends its lines with CR and LF, so splitting at the line feed leaves a carriage
    // return, which the searched heading must include. The line after the heading holds the first
    // word in three fields parted by tabs; the second is used as its start.
    const int wordData = lines.indexOf("WORD DATA:\r");
    ASSERT_GT(wordData, 0);
    const QList<QByteArray> firstWord = lines.value(wordData + 1).trimmed().split('\t');
    ASSERT_EQ(firstWord.size(), 3);
    // The factor 4800 brings the start to the scale of the key times, and halving it gives a
    // moment midway between 0 and the first word. A start of 0.5 gives 1200.
    const OxTime pause = OxTime(firstWord[1].toDouble() * 4800 / 2);
    OxFloatProperty* open = mouth(figure, "MouthOpen");
    // -1 means that no key was found yet, so the first key after the word's start is taken
    // whatever its value. Later keys replace it only with a larger value, so the earliest of equal
    // ones stays.
    OxTime widest = -1;
    for (int i = 0; i < open->getNumKeys(); ++i)
        if (open->getKeyTime(i) > firstWord[1].toDouble() * 4800 &&
            (widest < 0 || open->getValue(open->getKeyTime(i)) > open->getValue(widest)))
            widest = open->getKeyTime(i);
    ASSERT_GE(widest, 0);
    // The mouth must open clearly wider than in the pause, or the pictures compared below could
    // hardly differ.
    ASSERT_GT(open->getValue(widest), open->getValue(pause) + 0.1f);
    // Counts differing pixels over the area both pictures share; each comparison adds 0 or 1.
    const auto changedPixels = [](const QImage& a, const QImage& b) {
        int changed = 0;
        for (int y = 0; y < qMin(a.height(), b.height()); ++y)
            for (int x = 0; x < qMin(a.width(), b.width()); ++x)
                changed += a.pixel(x, y) != b.pixel(x, y);
        return changed;
    };
    // Any picture will do for the pause, as there is nothing yet to compare it with. The second
    // grab has a condition: more than 200 pixels must differ from the first, which keeps a stale
    // frame from being taken for the open mouth.
    const QImage silent = viewportAt(pause, [](const QImage&) { return true; });
    screenshot(QStringLiteral("pause"));
    const QImage speaking = viewportAt(widest, [&](const QImage& image) { return changedPixels(image, silent) > 200; });
    screenshot(QStringLiteral("word"));
    EXPECT_GT(changedPixels(silent, speaking), 200) << "the open mouth widens the head in the viewport";

    // A second figure lip-synched after the first, whose keys it removes.
    OxSkeleton* second = importFaceFigure(QStringLiteral("second.cr2"));
    ASSERT_NE(second, nullptr);
    oxScene->setPrimarySelection(second);
    oxScene->setTime(0);
    // Forgets the questions of the first analysis, so that entry 0 below is the one asked by this
    // run.
    OxQuestions::reset();
    OxQuestions::queueChoice(0);
    button("ParloPaneAnalyzeButton")->click();
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    // Keeps only what stands before the first colon and space, the question's title, so the rest
    // of its wording may vary.
    EXPECT_EQ(OxQuestions::askedQuestions().value(0).section(QStringLiteral(": "), 0, 0), QStringLiteral("Remove old Lip-sync?"));
    EXPECT_GT(mouthKeys(second), 0);
    EXPECT_EQ(mouthKeys(figure), 0);

    // Removing the first figure's keys and keying the second form a single undo step: one undo
    // empties the second figure and fills the first again. The next undo takes back the first
    // analysis.
    triggerMenu(QStringLiteral("Edit/Undo Lip Sync Analysis"));
    EXPECT_EQ(mouthKeys(second), 0);
    EXPECT_GT(mouthKeys(figure), 0) << "the first figure's keys are back";
    triggerMenu(QStringLiteral("Edit/Undo Lip Sync Analysis"));
    EXPECT_EQ(mouthKeys(figure), 0);
    // The head's rotation isn't part of mouthKeys, so it is checked on its own.
    EXPECT_FALSE(figure->findBone(QStringLiteral("head"))->getXRotControl()->hasKeys());
    screenshot(QStringLiteral("undone"));
}

TEST_F(LipSyncAppTest, CancelDuringTheAnalysisLeavesTheFigureAndTheSceneAsTheyWere)
{
    OxSkeleton* figure = nullptr;
    QWidget* pane = nullptr;
    ASSERT_NO_FATAL_FAILURE(loadSoundForFaceFigure(figure, pane));
    // Taken after the figure and sound are loaded, so that only changes made by the cancelled
    // analysis count.
    const QString before = oxtest::dumpScene(*oxScene);
    // The status bar's Cancel pressed once the engine's run is under way.
    bool cancelShown = false;
    // The click on Analyze returns only when the run has ended, so Cancel has to be pressed from
    // inside the progress signal. Values below 400 are passed over, as are reports that come while
    // the button is disabled.
    QMetaObject::Connection pressing = QObject::connect(oxApp, &OxApp::progressChanged, window, [&](int value, int) {
        QPushButton* cancel = window->findChild<OxProgressWgt*>()->getCancelButton();
        if (value < 400 || !cancel->isEnabled())
            return;
        cancelShown = cancel->isVisible();
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    pane->findChild<QPushButton*>(QStringLiteral("ParloPaneAnalyzeButton"))->click();
    // The handler refers to local variables of this test, so it must not outlive them.
    QObject::disconnect(pressing);
    // True only if the handler got as far as pressing a visible button; otherwise the run was
    // never cancelled in the way a user would do it.
    EXPECT_TRUE(cancelShown);
    EXPECT_EQ(mouthKeys(figure), 0);
    EXPECT_EQ(oxScene->getAudio(), nullptr);
    EXPECT_EQ(menuAction(QStringLiteral("Edit/Undo Lip Sync Analysis")), nullptr);
    // The full dump catches changes that the single checks above don't name. Standard strings let
    // GoogleTest print the difference.
    EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), before.toStdString());
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("hello_PhonemeData.txt"))));
    EXPECT_FALSE(oxApp->progressIsActive());
}

// A damaged configuration typed into the pane: Analyze shows one message and
// the scene keeps its nodes, keys and undo history.
TEST_F(LipSyncAppTest, ADamagedConfigurationGivesOneMessageAndChangesNothing)
{
    OxSkeleton* figure = nullptr;
    QWidget* pane = nullptr;
    ASSERT_NO_FATAL_FAILURE(loadSoundForFaceFigure(figure, pane));
    pane->findChild<QToolButton*>(QStringLiteral("ParloAdvancedModeSwitcher"))->click();
    auto* configuration = pane->findChild<QLineEdit*>(QStringLiteral("ParloPaneConfigFileEdit"));
    ASSERT_NE(configuration, nullptr);
    // The list holds pointers, so comparing it later notices a node that was replaced as well as
    // one added or removed.
    const QList<OxNode*> nodes = oxScene->getNodeList();
    // One content is binary and the other is readable text of the wrong kind; both must end in the
    // same message.
    const struct {
        const char* what;
        QByteArray content;
    } damaged[] = {
        {"zeros", QByteArray(4096, '\0')},
        {"a transcript chosen by mistake", "Hello, this is a lip sync test.\n"},
    };
    for (const auto& entry : damaged) {
        SCOPED_TRACE(entry.what);
        // Selecting everything first lets the typed path replace the field's text; on the second
        // pass it would otherwise be added to the first path.
        configuration->selectAll();
        QTest::keyClicks(configuration, folder.write(QStringLiteral("damaged.lsc"), entry.content));
        // The list of questions is cleared on each pass, so a size of 1 counts this file's message
        // alone.
        OxQuestions::reset();
        OxQuestions::queueChoice(0);
        pane->findChild<QPushButton*>(QStringLiteral("ParloPaneAnalyzeButton"))->click();
        EXPECT_EQ(OxQuestions::askedQuestions().size(), 1) << OxQuestions::askedQuestions().join('\n').toStdString();
        EXPECT_EQ(OxQuestions::askedQuestions().value(0).section(QLatin1Char(':'), 0, 0),
                  QStringLiteral("Error reading LSC file"));
        EXPECT_EQ(mouthKeys(figure), 0);
        EXPECT_EQ(menuAction(QStringLiteral("Edit/Undo Lip Sync Analysis")), nullptr);
        EXPECT_EQ(oxScene->getNodeList(), nodes);
    }
    screenshot(QStringLiteral("refused"));
}

// With no window at all: a script finds the pane, answers its Load with a
// sound, analyses onto the selected face figure and reads the mouth keys; a
// damaged sound, before and after, gives one message and changes nothing.
TEST_F(LipSyncAppTest, AHeadlessScriptLoadsAnalyzesAndAppliesThroughThePane)
{
    // The keys the window's Analyze gives: the headless run must give the same.
    OxSkeleton* figure = nullptr;
    QWidget* pane = nullptr;
    ASSERT_NO_FATAL_FAILURE(loadSoundForFaceFigure(figure, pane));
    pane->findChild<QPushButton*>(QStringLiteral("ParloPaneAnalyzeButton"))->click();
    // The two counts are kept apart here, because the headless run must match each of them and not
    // just their sum.
    const int open = mouth(figure, "MouthOpen")->getNumKeys();
    const int closed = mouth(figure, "MouthM")->getNumKeys();
    ASSERT_GT(open, 0);

    folder.write(QStringLiteral("zeros.wav"), QByteArray(4096, '\0'));
    // The length is given because the data contains zero bytes, at which a plain C string would
    // end. It adds up as 4 bytes each for "RIFF", the size, "WAVE" and "fmt ", 16 in all, so the
    // file stops before any format data.
    folder.write(QStringLiteral("header.wav"), QByteArray("RIFF\x24\x10\x00\x00WAVEfmt ", 16));
    // One line of JSON for the scene after each step.
    const QString script = folder.write(QStringLiteral("lipsync.kya"), R"(
var pane = MainWindow.getPaneMgr().findPane("OxParloPane");
if (oxApp.getImportMgr().importFile(scriptFolder + "/Runtime/Libraries/Character/testFigure.cr2") != 0)
    throw new Error("Could not import the face figure");
var figure = Scene.getSkeleton(0);
Scene.setPrimarySelection(figure);
function keys(name) {
    return figure.findBone("head").getObject().findModifier(name).getValueChannel().getNumKeys();
}
function report(step) {
    var messages = OxQuestions.unexpectedQuestions();
    print(JSON.stringify({ step: step, pending: OxQuestions.pendingAnswers(), nodes: Scene.getNumNodes(),
                           open: keys("MouthOpen"), closed: keys("MouthM"), audio: Scene.getAudio() != null,
                           messages: messages.length, last: String(messages[messages.length - 1]).split(":")[0] }));
}
function load(file) {
    OxQuestions.queueFile(scriptFolder + "/" + file);
    pane.soundFileBrowse();
    report(file);
}
load("zeros.wav");
load("hello.wav");
pane.analyzeClicked();
report("analyzed");
load("header.wav");
)");
    // The program runs as a process of its own with its application data inside the test folder,
    // apart from the settings of this process.
    const oxtest::ProcessResult run = oxtest::runProgram(
        oxtest::stageFolder() + QStringLiteral("/bin/Nuvora"), {QStringLiteral("--headless"), script},
        {QStringLiteral("NUVORA_APPDATA=") + folder.filePath(QStringLiteral("appdata"))}, folder.path(), 120000);
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    QList<QJsonObject> steps;
    for (const QString& line : run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        steps << QJsonDocument::fromJson(line.toUtf8()).object();
    // The script reports four times, so any further line of output fails here. The check also
    // guards the indexing below.
    ASSERT_EQ(steps.size(), 4) << run.output.toStdString();

    // The first report comes after the figure's import, so its node count is the baseline that the
    // later steps must keep.
    const int nodes = steps[0][QLatin1String("nodes")].toInt();
    // The rows follow the script: zeros.wav, hello.wav, the analysis, header.wav. Messages add up
    // over the run: the first bad file makes 1, the good sound and the analysis add none, and the
    // last bad file makes 2, while keys and audio stay as the analysis left them.
    const struct {
        int open, closed;
        bool audio;
        int messages;
    } expected[] = {
        {0, 0, false, 1},
        {0, 0, false, 1},
        {open, closed, true, 1},
        {open, closed, true, 2},
    };
    for (int i = 0; i < 4; ++i) {
        const QJsonObject& step = steps[i];
        SCOPED_TRACE(step[QLatin1String("step")].toString().toStdString());
        EXPECT_EQ(step[QLatin1String("pending")].toInt(), 0) << "the pane asked for the sound";
        EXPECT_EQ(step[QLatin1String("nodes")].toInt(), nodes);
        EXPECT_EQ(step[QLatin1String("open")].toInt(), expected[i].open);
        EXPECT_EQ(step[QLatin1String("closed")].toInt(), expected[i].closed);
        EXPECT_EQ(step[QLatin1String("audio")].toBool(), expected[i].audio);
        EXPECT_EQ(step[QLatin1String("messages")].toInt(), expected[i].messages);
        // This holds for the good steps too: they add no message, so the last one is still that of
        // zeros.wav.
        EXPECT_EQ(step[QLatin1String("last")].toString(), QStringLiteral("Error opening audio file"));
    }
    EXPECT_GT(nodes, 0);
}

// With no window: a script records from the test source through the pane's
// Record and answers its Save; a name without extension gets ".wav", and an
// existing file is replaced only when the user agrees, else Save asks again.
// The last recording saved is the pane's sound: Analyze lip-synchs it.
TEST_F(LipSyncAppTest, AHeadlessScriptRecordsAndSavesThroughThePane)
{
    ASSERT_NO_FATAL_FAILURE(copyEvaluationSound());
    writeFaceFigure(QStringLiteral("testFigure.cr2"));
    // Stopping a recording asks for its name, so each answer is queued just before the stop. In
    // "kept" the order counts: the existing name, No to replacing it, then another name. The
    // lengths of 800, 1200 and 1600 ms differ so that each saved file tells which recording it
    // holds.
    const QString script = folder.write(QStringLiteral("record.kya"), R"(
var pane = MainWindow.getPaneMgr().findPane("OxParloPane");
function record(step, milliseconds, answer) {
    pane.soundFileRecord(true);
    var start = Date.now();
    while (Date.now() - start < milliseconds) {}
    answer();
    pane.soundFileRecord(false);
    report(step);
}
function report(step) {
    print(JSON.stringify({ step: step, pending: OxQuestions.pendingAnswers(), audio: Scene.getAudio() != null,
                           messages: OxQuestions.unexpectedQuestions().length }));
}
record("new", 800, function () { OxQuestions.queueFile(scriptFolder + "/mine"); });
record("kept", 1200, function () {
    OxQuestions.queueFile(scriptFolder + "/mine.wav");
    OxQuestions.queueButton(0x10000); // No
    OxQuestions.queueFile(scriptFolder + "/other.wav");
});
record("replaced", 1600, function () {
    OxQuestions.queueFile(scriptFolder + "/mine.wav");
    OxQuestions.queueButton(0x4000); // Yes
});
if (oxApp.getImportMgr().importFile(scriptFolder + "/Runtime/Libraries/Character/testFigure.cr2") != 0)
    throw new Error("Could not import the face figure");
Scene.setPrimarySelection(Scene.getSkeleton(0));
pane.analyzeClicked();
report("analyzed");
)");
    // The recording source goes into the environment of the child process alone, so nothing has to
    // be restored here afterwards.
    const oxtest::ProcessResult run =
        oxtest::runProgram(oxtest::stageFolder() + QStringLiteral("/bin/Nuvora"), {QStringLiteral("--headless"), script},
                           {QStringLiteral("NUVORA_APPDATA=") + folder.filePath(QStringLiteral("appdata")),
                            QStringLiteral("NUVORA_RECORD_SOURCE=") + folder.filePath(QStringLiteral("hello.wav"))},
                           folder.path(), 120000);
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    const QStringList lines = run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << run.output.toStdString();
    for (int i = 0; i < lines.size(); ++i) {
        const QJsonObject step = QJsonDocument::fromJson(lines[i].toUtf8()).object();
        SCOPED_TRACE(step[QLatin1String("step")].toString().toStdString());
        EXPECT_EQ(step[QLatin1String("pending")].toInt(), 0) << "the pane asked for every answer";
        EXPECT_EQ(step[QLatin1String("messages")].toInt(), 0);
        // Only the last report, after the analysis, may find audio in the scene; recording and
        // saving don't put it there.
        EXPECT_EQ(step[QLatin1String("audio")].toBool(), i == 3);
    }
    // mine.wav first held about 0.8 s and was then replaced by the third recording. The tolerance
    // accepts 1.35 to 1.85 s, so the first one, had it been kept, would fail.
    EXPECT_NEAR(soxSeconds(folder.filePath(QStringLiteral("mine.wav"))), 1.6, 0.25);
    EXPECT_NEAR(soxSeconds(folder.filePath(QStringLiteral("other.wav"))), 1.2, 0.25);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("mine"))));
    // The analysis writes its phoneme data beside the sound it analysed.
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("mine_PhonemeData.txt"))));
}

TEST_F(LipSyncAppTest, LaunchParloProBringsBackTheProgramsAnimation)
{
    OxSkeleton* figure = importFaceFigure(QStringLiteral("testFigure.cr2"));
    ASSERT_NE(figure, nullptr);
    oxScene->setPrimarySelection(figure);
    viewport()->frameCamera();
    settle();
    // The stand-in program installed as "Parlo3.exe" where the pane remembers the program.
    const QString program = folder.filePath(QStringLiteral("Parlo 3/Parlo3.exe"));
    // QFile::copy doesn't create folders, so the target's folder must exist first.
    QDir().mkpath(folder.filePath(QStringLiteral("Parlo 3")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PARLO_STUB_PATH), program));
    // setPermissions replaces the whole set, so reading and writing are named along with the right
    // to execute that launching needs.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    OxAppSettings(QStringLiteral("LipSync")).setStringValue(QStringLiteral("ParloProPath"), program);

    QWidget* pane = showPane(QStringLiteral("Lip Sync"));
    ASSERT_NE(pane, nullptr);
    OxQuestions::queueButton(QMessageBox::Yes); // the importer's "Add Frames to Play Range?"
    pane->findChild<QPushButton*>(QStringLiteral("ParloPaneLaunchParloButton"))->click();
    QElapsedTimer waited;
    waited.start();
    // The running program is a QProcess child of the pane, so the wait ends when none is left, or
    // after 60 seconds. If nothing was launched the loop ends at once and the key count below
    // fails, printing the questions asked.
    while (!pane->findChildren<QProcess*>().isEmpty() && waited.elapsed() < 60000)
        wait(50);
    OxFloatProperty* rotation = figure->findBone(QStringLiteral("head"))->getXRotControl();
    ASSERT_EQ(rotation->getNumKeys(), 3) << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
    // A frame's number times the time step gives its scene time, here that of frame 120.
    EXPECT_FLOAT_EQ(float(rotation->getValue(120 * oxScene->getTimeStep())), 45.0f);
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);

    const QImage first = viewportAt(0, [](const QImage&) { return true; });
    screenshot(QStringLiteral("frame0"));
    // Waits for a picture unlike that of frame 0, so that a frame drawn before the time changed
    // isn't taken.
    const QImage last = viewportAt(120 * oxScene->getTimeStep(), [&](const QImage& image) { return image != first; });
    screenshot(QStringLiteral("frame120"));
    EXPECT_NE(first, last) << "the head turns by frame 120";

    OxPane* parloPane = oxApp->getPaneMgr()->findPane(QStringLiteral("OxParloPane"));
    ASSERT_NE(parloPane, nullptr);
    // The pane's options are built into a local menu, so the entries can be read without opening
    // it on screen.
    QMenu options;
    parloPane->rebuildOptionsMenu()->buildMenu(&options);
    ASSERT_FALSE(options.actions().isEmpty());
    EXPECT_EQ(options.actions().last()->text(), QStringLiteral("Browse for Parlo Pro..."));
}

} // namespace
