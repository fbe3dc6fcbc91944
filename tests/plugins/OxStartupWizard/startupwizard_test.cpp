/*
 * Runs OxStartupWizard against a shown main window and checks which start-up questions it asks, in
 * which order, and what it leaves in the settings and on disk. Tests place tutorial files through
 * TutorialContent and set the two "DontShow" keys before they call launchDialogs(), since the
 * wizard decides from both. A question is answered by a result queued in OxQuestions or by
 * clicking in the real dialog, and OxQuestions::askedQuestions() tells afterwards what was asked.
 * The last test leaves the wizard out and works the tutorials dialog directly.
 */
#include <gtest/gtest.h>

#include "modaldialoganswer.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxlibrarypane.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxpanemgr.h"
#include "oxquestions.h"
#include "oxstartupviewtutorialsdlg.h"
#include "oxstartupwizard.h"
#include "oxtesthelpers.h"
#include "tutorialfolder.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
// Both keys are negative: false lets the question come, true keeps it away. An absent key is a
// third state, in which nothing is asked.
const QString viewKey = QStringLiteral("DontShowStartupWizardDlg");
const QString newsKey = QStringLiteral("DontShowNewContentDlg");

class StartupWizard : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        showMainWindow();
        // The queue, the asked questions and the settings can outlive a test, so each test starts
        // with them cleared; theCheckBoxWithNoStoresDoNotShowAgain, for one, leaves the view key
        // true.
        OxQuestions::reset();
        OxAppSettings settings(QStringLiteral("Wizard"));
        settings.removeValue(viewKey);
        settings.removeValue(newsKey);
    }
    void TearDown() override
    {
        OxQuestions::reset();
        MainWindowTest::TearDown();
    }
    static void set(const QString& key, bool value) { OxAppSettings(QStringLiteral("Wizard")).setBoolValue(key, value); }
    // An absent key reads as false, so only a true result proves that something was stored.
    static bool get(const QString& key) { return OxAppSettings(QStringLiteral("Wizard")).getBoolValue(key, false); }

    OxStartupWizard wizard;
};

// The text must match exactly, the mnemonic's ampersand included: "&No" finds the button, "No"
// does not. Gives null when no button matches.
QPushButton* button(QWidget* dialog, const QString& text)
{
    for (QPushButton* candidate : dialog->findChildren<QPushButton*>())
        if (candidate->text() == text)
            return candidate;
    return nullptr;
}
} // namespace

TEST_F(StartupWizard, withBothKeysAbsentNothingIsAsked)
{
    TutorialContent content;
    // A new script is there to be announced, so the silence below comes from the missing keys and
    // not from a lack of news.
    content.write("walk.kya");
    wizard.launchDialogs();
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(content.contentFile()));
}

TEST_F(StartupWizard, theViewQuestionKeepsTheNewsQuestionAndTheContentFileForAnotherStart)
{
    TutorialContent content;
    content.write("walk.kya");
    set(viewKey, false);
    set(newsKey, false);
    // Queued before the launch, because launchDialogs() asks and takes the answer within the one
    // call.
    OxQuestions::queueDialogResult(QDialog::Rejected);
    wizard.launchDialogs();
    // Both keys allow a question, yet only one is asked. The missing content file shows that the
    // new script was not recorded either, so it is still news at the next start.
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(content.contentFile()));
}

TEST_F(StartupWizard, newContentIsRecordedBeforeTheQuestionAndNotAskedAgain)
{
    TutorialContent content;
    content.write("walk.kya");
    set(newsKey, false);
    // Set from inside the open dialog, while launchDialogs() is still running; a check after the
    // call could not tell whether the file was written before or after the question.
    bool recordedWhenAsked = false;
    const bool answered =
        oxtest::answerModalDialog([](QWidget* dialog) { return dialog->objectName() == QLatin1String("OxStartupQuestion"); },
                                  [&](QWidget* dialog) {
                                      recordedWhenAsked = QFileInfo::exists(content.contentFile());
                                      QTest::mouseClick(button(dialog, QStringLiteral("&No")), Qt::LeftButton);
                                  },
                                  [&] { wizard.launchDialogs(); });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(recordedWhenAsked);
    // Forgets the first launch, so that the list checked below can hold only questions of the
    // second.
    OxQuestions::reset();
    wizard.launchDialogs();
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
}

TEST_F(StartupWizard, theCheckBoxWithNoStoresDoNotShowAgain)
{
    TutorialContent content;
    set(viewKey, false);
    const bool answered =
        oxtest::answerModalDialog([](QWidget* dialog) { return dialog->objectName() == QLatin1String("OxStartupQuestion"); },
                                  [](QWidget* dialog) {
                                      // The box is ticked and the picture taken before the click,
                                      // which ends the dialog. The answer is No, so the stored key
                                      // comes from the box and not from a Yes.
                                      dialog->findChild<QCheckBox*>()->setChecked(true);
                                      oxtest::saveArtefact(dialog->grab().toImage(), QStringLiteral("startup-view-question"));
                                      QTest::mouseClick(button(dialog, QStringLiteral("&No")), Qt::LeftButton);
                                  },
                                  [&] { wizard.launchDialogs(); });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(get(viewKey));
}

TEST_F(StartupWizard, withoutAMainWindowItWarns)
{
    oxApp->destroyInterface();
    // The window went with the interface, so the fixture's pointer must not be left pointing at
    // it.
    window = nullptr;
    set(viewKey, false);
    // The view key is false, so there is a question to ask and only the missing window can hold it
    // back.
    wizard.launchDialogs();
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
    EXPECT_TRUE(oxtest::readLog().contains("OxStartupWizard Error - The main window has not been created yet."));
}

TEST_F(StartupWizard, aDoubleClickedTutorialRunsAndBrowseShowsTheFolderInTheLibrary)
{
    TutorialContent content;
    // The script writes a line to the log, which is the proof that it ran and was not merely
    // selected.
    content.write("walk.kya", "oxApp.log(\"the walk tutorial ran\");\n");
    content.write("TutorialsDB.xml",
                  "<Tutorials><Tutorial><Filename>walk.kya</Filename><Description>Walk</Description></Tutorial></Tutorials>");
    OxStartupViewTutorialsDlg tutorials(window);
    ASSERT_EQ(tutorials.getListBox()->count(), 1);
    EXPECT_EQ(tutorials.getListBox()->item(0)->text(), "Walk");
    QListWidgetItem* row = tutorials.getListBox()->item(0);
    // The signal is emitted directly, so the test needs neither a shown dialog nor the position of
    // the row.
    emit tutorials.getListBox()->itemDoubleClicked(row);
    EXPECT_TRUE(oxtest::readLog().contains("the walk tutorial ran"));

    tutorials.accept();
    // The cast gives null both for a missing pane and for one of another type, so the one
    // assertion below covers both.
    auto* library = qobject_cast<OxLibraryPane*>(window->getPaneMgr()->findPane(QStringLiteral("OxLibraryPane")));
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(library->isPaneShown());
    EXPECT_EQ(library->getCurrentFolder(), content.tutorialsPath());
}
