/*
 * Puts questions through message boxes, input boxes, file dialogs and modal dialogs, and checks
 * that each is answered from the queue in OxQuestions instead of by a user. With an empty queue
 * the caller gets a fallback and the question is listed as unexpected; a queued answer that does
 * not fit also gives the fallback, but is not listed. Queue and lists are shared by the whole
 * program, so the fixture resets them around each test and the table tests do so again for each
 * row. The headless tests start a process of their own and judge it by its output and log.
 */
#include "oxquestions.h"

#include "oxapp.h"
#include "oxbasicdialog.h"
#include "oxfiledialog.h"
#include "oxinputbox.h"
#include "oxmessagebox.h"
#include "oxtestfiles.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace {

class QuestionsTest : public ::testing::Test {
protected:
    // No test here calls setUnattended(): after reset() alone, a question that finds the queue
    // empty is expected to return without a dialog.
    void SetUp() override { OxQuestions::reset(); }
    void TearDown() override { OxQuestions::reset(); }
};

// When queue is false, queued is ignored and holds NoButton. In the table below those are exactly
// the rows where unexpected is true.
struct MessageCase {
    const char* label;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    bool queue;
    QMessageBox::StandardButton queued;
    QMessageBox::StandardButton expected;
    bool unexpected;
};

TEST_F(QuestionsTest, MessageBoxesTakeQueuedAnswersOrTheirDefault)
{
    // The fallback is the default button if there is one. Without one, the rows expect the button
    // that commits to the least: Cancel from Save, Discard and Cancel, No from Yes and No, and Ok
    // where it stands alone.
    const MessageCase cases[] = {
        {"queued Yes", QMessageBox::Yes | QMessageBox::No, QMessageBox::No, true, QMessageBox::Yes, QMessageBox::Yes, false},
        {"queued Cancel", QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save, true,
         QMessageBox::Cancel, QMessageBox::Cancel, false},
        {"queued button not offered falls back", QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, true, QMessageBox::Save,
         QMessageBox::Yes, false},
        {"unattended takes the default", QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, false, QMessageBox::NoButton,
         QMessageBox::Yes, true},
        {"unattended without default cancels", QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
         QMessageBox::NoButton, false, QMessageBox::NoButton, QMessageBox::Cancel, true},
        {"unattended without default says No", QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, false,
         QMessageBox::NoButton, QMessageBox::No, true},
        {"unattended Ok only", QMessageBox::Ok, QMessageBox::NoButton, false, QMessageBox::NoButton, QMessageBox::Ok, true},
    };
    for (const MessageCase& test : cases) {
        // Without this the lists would grow from row to row, and the second row would already find
        // two asked questions instead of one.
        OxQuestions::reset();
        if (test.queue)
            OxQuestions::queueButton(test.queued);
        const auto answer =
            OxMessageBox::question(nullptr, QStringLiteral("Title"), QLatin1String(test.label), test.buttons, test.defaultButton);
        EXPECT_EQ(answer, test.expected) << test.label;
        EXPECT_EQ(OxQuestions::unexpectedQuestions().size(), test.unexpected ? 1 : 0) << test.label;
        // A question is recorded as title, colon and text. The row's label serves as the text, so
        // the first row gives "Title: queued Yes".
        EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(QStringLiteral("Title: ") + QLatin1String(test.label)));
    }
}

TEST_F(QuestionsTest, BoxesWithTheirOwnButtonTextsAnswerWithAnIndex)
{
    // Answers are positions in this list: 0 is Right, 1 is Left and 2 is Cancel. An escapeIndex of
    // -1 means that no button stands for escape.
    const QStringList buttons = {QStringLiteral("&Right"), QStringLiteral("&Left"), QStringLiteral("&Cancel")};
    const struct {
        const char* label;
        OxAnswer queued; // Text kind: nothing queued
        int escapeIndex;
        int expected;
        bool unexpected;
    } cases[] = {
        {"queued choice", OxAnswer::choice(1), 2, 1, false},
        {"queued cancel takes the escape button", OxAnswer::cancel(), 2, 2, false},
        {"queued cancel without escape takes the default", OxAnswer::cancel(), -1, 0, false},
        {"choice out of range falls back to the default", OxAnswer::choice(7), 2, 0, false},
        {"unattended takes the default", OxAnswer::text(QString()), 2, 0, true},
    };
    for (const auto& test : cases) {
        OxQuestions::reset();
        if (test.queued.kind != OxAnswer::Text)
            OxQuestions::queue(test.queued);
        // The default is index 0. A queued choice of 7 lies beyond the three buttons and ends
        // there too, while a queued cancel gives 2 if escape has a button and 0 if not.
        EXPECT_EQ(OxMessageBox::askChoice(QMessageBox::Question, nullptr, QStringLiteral("Hand"), QLatin1String(test.label),
                                          buttons, 0, test.escapeIndex),
                  test.expected)
            << test.label;
        EXPECT_EQ(OxQuestions::unexpectedQuestions().size(), test.unexpected ? 1 : 0) << test.label;
    }
}

TEST_F(QuestionsTest, AnswersAreTakenInOrder)
{
    OxQuestions::queueButton(QMessageBox::Ok);
    OxQuestions::queueText(QStringLiteral("Bob"));
    OxQuestions::queueFile(QStringLiteral("/tmp/a.obj"));
    // The first answer queued is the first one taken, so the three calls below have to come in the
    // order of their answers: button, text, file.
    EXPECT_EQ(OxQuestions::pendingAnswers(), 3);
    EXPECT_EQ(OxMessageBox::information(nullptr, QStringLiteral("Note"), QStringLiteral("Done")), QMessageBox::Ok);
    bool ok = false;
    EXPECT_EQ(OxInputBox::getText(nullptr, QStringLiteral("Name"), QStringLiteral("Figure name:"), QString(), &ok),
              QStringLiteral("Bob"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(OxFileDialog::getOpenFileName(nullptr, QStringLiteral("Import")), QStringLiteral("/tmp/a.obj"));
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty());
}

TEST_F(QuestionsTest, InputBoxesConvertAndCheckTheQueuedText)
{
    bool ok = true;
    // Spaces around the number are ignored, so " 12 " is read as 12.
    OxQuestions::queueText(QStringLiteral(" 12 "));
    EXPECT_EQ(OxInputBox::getInt(nullptr, QStringLiteral("Frames"), QStringLiteral("Count:"), 5, 0, 100, 1, &ok), 12);
    EXPECT_TRUE(ok);
    OxQuestions::queueText(QStringLiteral("500"));
    // 500 lies outside 0 to 100. It is not cut down to 100: the call returns its start value 5 and
    // sets ok to false.
    EXPECT_EQ(OxInputBox::getInt(nullptr, QStringLiteral("Frames"), QStringLiteral("Count:"), 5, 0, 100, 1, &ok), 5);
    EXPECT_FALSE(ok) << "out of range";
    OxQuestions::queueText(QStringLiteral("many"));
    EXPECT_EQ(OxInputBox::getDouble(nullptr, QStringLiteral("Scale"), QStringLiteral("Scale:"), 1.5, 0, 10, 2, &ok), 1.5);
    EXPECT_FALSE(ok) << "not a number";
    const QStringList items{QStringLiteral("Low"), QStringLiteral("High")};
    OxQuestions::queueText(QStringLiteral("High"));
    EXPECT_EQ(OxInputBox::getItem(nullptr, QStringLiteral("Quality"), QStringLiteral("Level:"), items, 0, false, &ok),
              QStringLiteral("High"));
    EXPECT_TRUE(ok);
    OxQuestions::queueText(QStringLiteral("Ultra"));
    // The list is not editable, so a text that is not in it gives the item at the current index 0,
    // "Low".
    EXPECT_EQ(OxInputBox::getItem(nullptr, QStringLiteral("Quality"), QStringLiteral("Level:"), items, 0, false, &ok),
              QStringLiteral("Low"));
    EXPECT_FALSE(ok) << "not an item";
    OxQuestions::queueCancel();
    // A cancelled box returns the text it started with, so only ok tells a cancel from a user who
    // accepted "Old" unchanged.
    EXPECT_EQ(OxInputBox::getText(nullptr, QStringLiteral("Name"), QStringLiteral("Name:"), QStringLiteral("Old"), &ok),
              QStringLiteral("Old"));
    EXPECT_FALSE(ok);
}

TEST_F(QuestionsTest, FileDialogsGiveQueuedFilesOrNothing)
{
    OxQuestions::queueFiles({QStringLiteral("/a.png"), QStringLiteral("/b.png")});
    EXPECT_EQ(OxFileDialog::getOpenFileNames(nullptr, QStringLiteral("Images")).size(), 2);
    OxQuestions::queueFiles({QStringLiteral("/a.png"), QStringLiteral("/b.png")});
    // A dialog for a single name takes the first of the two files, and the second goes with it:
    // both were one answer. That is why the folder dialog on the next line finds the queue empty.
    EXPECT_EQ(OxFileDialog::getSaveFileName(nullptr, QStringLiteral("Save")), QStringLiteral("/a.png"));
    EXPECT_TRUE(OxFileDialog::getExistingDirectory(nullptr, QStringLiteral("Folder")).isEmpty());
    // File dialogs are recorded by their caption alone, without a colon or text.
    EXPECT_EQ(OxQuestions::unexpectedQuestions(), QStringList(QStringLiteral("Folder")));
}

// Counts the calls of apply(), so the test can tell whether exec() reached it. The window title is
// the name under which an unanswered dialog is listed.
class ApplyingDialog : public OxBasicDialog {
public:
    ApplyingDialog() : OxBasicDialog(nullptr, QStringLiteral("ApplyingDialog")) { setWindowTitle(QStringLiteral("Options")); }
    int applied = 0;

protected:
    void apply() override { ++applied; }
};

TEST_F(QuestionsTest, ModalDialogsRunThroughTheSeam)
{
    ApplyingDialog dialog;
    OxQuestions::queueDialogResult(QDialog::Accepted);
    // A queued Accepted has to run apply() just as a real OK would; returning the result code
    // alone would leave applied at 0.
    EXPECT_EQ(dialog.exec(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.applied, 1);
    OxQuestions::queueDialogResult(QDialog::Rejected);
    EXPECT_EQ(dialog.exec(), int(QDialog::Rejected));
    EXPECT_EQ(dialog.applied, 1);
    // Unattended and unanswered: rejected, never shown.
    EXPECT_EQ(dialog.exec(), int(QDialog::Rejected));
    EXPECT_EQ(dialog.applied, 1);
    // Three runs leave one entry: the first two found an answer in the queue.
    EXPECT_EQ(OxQuestions::unexpectedQuestions(), QStringList(QStringLiteral("Options")));
}

TEST_F(QuestionsTest, QuestionOffTheGuiThreadIsAnsweredWithoutADialog)
{
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    // The worker writes to a local of this test by reference, which is sound only because join()
    // comes before the read and before the variable goes.
    std::thread worker([&answer] {
        answer = OxMessageBox::question(nullptr, QStringLiteral("Render"), QStringLiteral("Stop?"),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    });
    // The main thread is blocked here and handles no events, so a question that waited for it to
    // show a dialog would never return.
    worker.join();
    EXPECT_EQ(answer, QMessageBox::No);
    EXPECT_EQ(OxQuestions::unexpectedQuestions().size(), 1);
}

TEST_F(QuestionsTest, UnexpectedQuestionIsLogged)
{
    OxMessageBox::warning(nullptr, QStringLiteral("Missing Texture"), QStringLiteral("skin.jpg was not found"));
    // The log is read right after the warning, so the line has to be in the file by the time
    // warning() returns. Other tests write there as well, hence the search for one sentence.
    QFile log(oxApp->getLogFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(
        text.contains(QStringLiteral("Unexpected question in an unattended run: \"Missing Texture: skin.jpg was not found\"")))
        << text.toStdString();
}

// Runs `script` in a headless Nuvora; gives its output and the log it wrote.
oxtest::ProcessResult runHeadlessScript(const QByteArray& script, QString& log)
{
    // Script, settings and log share one directory made for this run, so a run sees nothing left
    // by another.
    QTemporaryDir appData;
    const QString path = appData.filePath(QStringLiteral("ask.kya"));
    oxtest::writeFileBytes(path, script);
    const oxtest::ProcessResult result = oxtest::runNuvora({QStringLiteral("--headless"), path}, appData.path());
    // The directory is deleted when this function returns, so the log has to be copied out before
    // that.
    log = QString::fromUtf8(oxtest::fileBytes(appData.filePath(QStringLiteral("log.txt"))));
    return result;
}

// A headless run answers a question from the queue a script fills, or logs
// it as unexpected and goes on; presets write the four-argument form (text,
// title, then the buttons).
TEST(HeadlessRunTest, QuestionsTakeTheQueuedAnswerOrAreLoggedAndTheScriptGoesOn)
{
    // NotChecked is for the row whose output already names the unexpected question; its log is
    // left alone.
    enum class Logged { Unexpected, Nothing, NotChecked };
    // Scripts see buttons as numbers: 0x4000 is 16384, the value of Yes, so the second row expects
    // "answer 16384 left 0". The four-argument form returns a position instead, and its only named
    // button "OK" is 0.
    const struct {
        const char* what;
        const char* script;
        QString output;
        Logged logged;
    } cases[] = {
        {"an unexpected question",
         "var answer = MessageBox.question(\"Overwrite\", \"Replace the saved scene?\");\n"
         "print(\"answer \" + answer);\n",
         QStringLiteral("answer %1").arg(int(QMessageBox::No)), Logged::Unexpected},
        {"a queued answer",
         "OxQuestions.queueButton(0x4000);\n"
         "var answer = MessageBox.question(\"Overwrite\", \"Replace the saved scene?\");\n"
         "print(\"answer \" + answer + \" left \" + OxQuestions.pendingAnswers());\n",
         QStringLiteral("answer %1 left 0").arg(int(QMessageBox::Yes)), Logged::Nothing},
        {"the four-argument warning takes the text first",
         "var answer = MessageBox.warning(\"Select an item first.\", \"Selection Error\", \"OK\", \"\");\n"
         "print(\"answer \" + answer + \" asked \" + OxQuestions.unexpectedQuestions());\n",
         QStringLiteral("answer 0 asked Selection Error: Select an item first."), Logged::NotChecked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString log;
        const oxtest::ProcessResult result = runHeadlessScript(c.script, log);
        // A script stopped by its question would not get as far as print(), so exit code and
        // output together show that it ran on.
        EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
        EXPECT_TRUE(result.output.contains(c.output)) << result.output.toStdString();
        // The log must contain the phrase in the first row and must not contain it in the second.
        if (c.logged != Logged::NotChecked)
            EXPECT_EQ(log.contains(QStringLiteral("Unexpected question")), c.logged == Logged::Unexpected) << log.toStdString();
    }
}

} // namespace

// A box shows its text flowed: a break within a sentence becomes a space,
// breaks after a sentence and blank lines stay.
TEST(MessageBoxText, LineBreaksWithinASentenceFlow)
{
    // A space before the break does not add to the new one: "find your \ninstallation" gets a
    // single space. The break before the indented line after "Found:" stays, as do those at the
    // very start and end. In "First.\n\nIf you have\nit, browse." the blank line is kept and only
    // the third break becomes a space.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Please check your selection\nand the settings.", "Please check your selection and the settings."},
        {"find your \ninstallation", "find your installation"},
        {"too extreme.\nTry again.", "too extreme.\nTry again."},
        {"Are you sure?\nYes.", "Are you sure?\nYes."},
        {"Found:\n a, b", "Found:\n a, b"},
        {"First.\n\nIf you have\nit, browse.", "First.\n\nIf you have it, browse."},
        {"\nleading and trailing\n", "\nleading and trailing\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OxMessageBox::flowed(QLatin1String(c.text)).toStdString(), c.shown) << c.text;
}
