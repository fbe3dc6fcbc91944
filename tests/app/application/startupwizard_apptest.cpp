/*
 * Walks the start-up dialogs to the tutorials in the library pane and runs one there, then takes
 * the same way with a content folder that has no tutorials. A timer answers the dialogs, because
 * the signal that opens them does not return while they are up. Each test sets its own content
 * folder before the start, and at its end clears the folders and removes the wizard setting.
 * Answers to later questions are queued before the double-click that raises them.
 */
#include "oxapp.h"
#include "oxapplicationtest.h"
#include "oxappsettings.h"
#include "oxcontentmgr.h"
#include "oxlibrarypane.h"
#include "oxmainwindow.h"
#include "oxpanemgr.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
using StartupWizardInTheWindow = oxtest::ApplicationTest;

// Clicks the button of the open modal dialog that bears `text`, once the
// handler that found it has returned (a click may open the next dialog).
bool clickLater(QWidget* dialog, const QString& text)
{
    // The text is compared with its mnemonic sign, so callers pass "&Yes" and not "Yes".
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text) {
            // The button is the timer's context object: if it is destroyed before the timer fires,
            // the click is dropped.
            QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
            return true;
        }
    return false;
}

QListWidgetItem* rowNamed(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> rows = list->findItems(text, Qt::MatchExactly);
    return rows.isEmpty() ? nullptr : rows.first();
}

// A double-click as the mouse gives it: the first press picks the row.
void doubleClick(QListWidget* list, QListWidgetItem* row)
{
    const QPoint at = list->visualItemRect(row).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The window's start, answered as the user does: Yes, then Browse All
// Tutorials; any other dialog is closed. The names of the dialogs met.
QStringList startAndBrowseAllTutorials()
{
    OxAppSettings(QStringLiteral("Wizard")).setBoolValue(QStringLiteral("DontShowStartupWizardDlg"), false);
    // Off only while the start's dialogs are met; it is switched on again before returning, so the
    // rest of the test runs unattended.
    OxQuestions::setUnattended(false);
    QStringList seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        // The timer keeps firing inside a dialog's event loop. A name already seen is skipped, so
        // a dialog that is slow to close is not clicked twice.
        if (!dialog || seen.contains(dialog->objectName()))
            return;
        seen << dialog->objectName();
        if (dialog->objectName() == QLatin1String("OxStartupQuestion"))
            clickLater(dialog, QStringLiteral("&Yes"));
        else if (dialog->objectName() == QLatin1String("OxViewTutorials"))
            clickLater(dialog, QStringLiteral("&Browse All Tutorials"));
        else
            dialog->close();
    });
    poll.start(50);
    // Closes a dialog still open after 20 seconds, so a wrong turn cannot hang the test. It
    // captures nothing because it may fire after this function has returned.
    QTimer::singleShot(20000, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    emit oxApp->setupWizardComplete();
    poll.stop();
    OxQuestions::setUnattended(true);
    return seen;
}
} // namespace

TEST_F(StartupWizardInTheWindow, theViewQuestionLeadsToTheTutorialsInTheLibraryWhereTheyRun)
{
    OxTestFolder content;
    // The script writes a line to the log, which is how the test later knows that it ran.
    content.write("Tutorials/walk.kya", "oxApp.log(\"the walk tutorial ran\");\n");
    content.write("Tutorials/TutorialsDB.xml", "<Tutorials><Tutorial><Filename>walk.kya</Filename>"
                                               "<Description>Walk</Description></Tutorial></Tutorials>");
    content.write("Tutorials/box.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    oxApp->getContentMgr()->setContentDirectories({content.path()});

    const QStringList seen = startAndBrowseAllTutorials();
    EXPECT_EQ(seen, QStringList({"OxStartupQuestion", "OxViewTutorials"}));

    auto* library = qobject_cast<OxLibraryPane*>(window->getPaneMgr()->findPane(QStringLiteral("OxLibraryPane")));
    ASSERT_NE(library, nullptr);
    wait(100);
    EXPECT_TRUE(library->isPaneShown());
    EXPECT_EQ(library->getCurrentFolder(), content.filePath("Tutorials"));
    screenshot("library");

    QListWidget* list = library->getListWidget();
    QListWidgetItem* tutorial = rowNamed(list, QStringLiteral("walk.kya"));
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->icon().isNull());
    doubleClick(list, tutorial);
    EXPECT_TRUE(oxtest::readLog().contains("the walk tutorial ran"));

    // Counted before the double-click, so the check needs only a rise and not an exact number.
    const int nodes = oxScene->getNumNodes();
    QListWidgetItem* box = rowNamed(list, QStringLiteral("box.obj"));
    ASSERT_NE(box, nullptr);
    // Accepts the dialog that loading the box brings up; it has to be queued first.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    doubleClick(list, box);
    EXPECT_GT(oxScene->getNumNodes(), nodes);
    OxQuestions::reset();
    oxApp->getContentMgr()->setContentDirectories({});
    OxAppSettings(QStringLiteral("Wizard")).removeValue(QStringLiteral("DontShowStartupWizardDlg"));
}

// Without a content folder that holds tutorials, Browse All Tutorials says how
// to add one instead of doing nothing.
TEST_F(StartupWizardInTheWindow, browsingTutorialsWithoutAContentFolderSaysHowToAddOne)
{
    OxTestFolder content;
    content.write("Props/cube.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    oxApp->getContentMgr()->setContentDirectories({content.path()});
    // Forgets earlier questions, so the count of exactly one below is this start's alone.
    OxQuestions::reset();
    startAndBrowseAllTutorials();
    const QStringList asked = OxQuestions::askedQuestions().filter(QStringLiteral("Browse All Tutorials: "));
    ASSERT_EQ(asked.size(), 1) << OxQuestions::askedQuestions().join('\n').toStdString();
    EXPECT_TRUE(asked.first().contains(QStringLiteral("Window > Library"))) << asked.first().toStdString();
    OxQuestions::reset();
    oxApp->getContentMgr()->setContentDirectories({});
    OxAppSettings(QStringLiteral("Wizard")).removeValue(QStringLiteral("DontShowStartupWizardDlg"));
}
