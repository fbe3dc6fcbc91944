// The configuration commands of the "Quillen Pro" dialog over the main
// window, as a user reaches them: the list's context menu, the buttons and
// the "Project Save Options" dialog, with pictures.
#include "oxconfigurationsaveoptionsdlg.h"
#include "oxmorphsourcelist.h"
#include "oxquillendlg.h"

#include "oxappsettings.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Answers are queued before the click that needs them. Each test starts with an empty queue and no
// remembered folder; TearDown fails a test that leaves an answer unused or meets a question it had
// no answer for.
class QuillenConfigInTheWindow : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        oxtest::MainWindowTest::SetUp();
        // The queue and the list of asked questions are static and outlive a test, so leftovers
        // would otherwise answer the first question of this one.
        OxQuestions::reset();
        OxAppSettings(QStringLiteral("QuillenPro")).removeValue(QStringLiteral("LastDirectory"));
    }
    void TearDown() override
    {
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0) << "every queued answer is asked for";
        EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
        oxtest::MainWindowTest::TearDown();
    }
    // Finds push buttons, radio buttons and check boxes alike through QAbstractButton. The ASSERT
    // leaves just this helper, so the calling test goes on after a missing button.
    static void click(QWidget* parent, const char* name)
    {
        auto* button = parent->findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_TRUE(button) << name;
        // The click is delivered synchronously: a handler that opens a modal dialog has finished
        // with it when this returns.
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // A right click on the top-level row `index` of the dialog's list.
    static void rightClickRow(OxQuillenDlg& dialog, int index)
    {
        // The item rectangle is in viewport coordinates, so the event goes to the viewport and not
        // to the list itself. The row must be laid out and visible. QTest's right click would send
        // just press and release, hence the context menu event made by hand. sendEvent returns
        // after the menu has been dealt with, so its choice must be queued first.
        OxMorphSourceList* list = dialog.sourceList();
        const QPoint at = list->visualItemRect(list->topLevelItem(index)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
    }
};

// Column 0 of the top-level rows from top to bottom; option rows below them are left out.
QStringList rowTexts(const OxMorphSourceList* list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(0);
    return texts;
}

} // namespace

TEST_F(QuillenConfigInTheWindow, aSavedProjectAndAnObjectConfigurationComeBackThroughTheButtons)
{
    OxTestFolder folder;
    const QString head = folder.write(QStringLiteral("Morphs/head.obj"), "v 0 0 0\n");
    const QString arm = folder.write(QStringLiteral("Morphs/arm.obj"), "v 0 0 0\n");
    OxQuillenDlg dialog(window, true, nullptr, nullptr);
    dialog.resize(640, 720);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    OxQuestions::queueFiles({head, arm});
    click(&dialog, "QuillenBrowseBtn");
    // The last file added goes on top: head.obj is added first, then arm.obj above it, so row 1
    // below is head.obj.
    ASSERT_EQ(rowTexts(dialog.sourceList()), (QStringList{"arm.obj", "head.obj"}));

    // "Save Object Configuration.." from the menu of the selected row.
    QTest::mouseClick(dialog.sourceList()->viewport(), Qt::LeftButton, {},
                      dialog.sourceList()->visualItemRect(dialog.sourceList()->topLevelItem(1)).center());
    ASSERT_TRUE(dialog.sourceList()->topLevelItem(1)->isSelected());
    OxQuestions::queueChoice(0);
    rightClickRow(dialog, 1);
    // The suffix is appended to the whole file name, giving head.obj.kyx. No arm.obj.kyx may
    // appear, as just the head row was selected.
    EXPECT_TRUE(QFile::exists(head + QStringLiteral(".kyx")));
    EXPECT_FALSE(QFile::exists(arm + QStringLiteral(".kyx")));

    // "Save Configuration...": the options, then the chooser; the project holds both files.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    // The chosen name has no suffix, yet set.kyx is expected on disk, so saving has to add it.
    OxQuestions::queueFile(folder.filePath(QStringLiteral("Morphs/set")));
    click(&dialog, "QuillenSaveConfigurationBtn");
    EXPECT_TRUE(OxQuestions::askedQuestions().join('\n').contains(QStringLiteral("Choose a Configuration file")));
    ASSERT_TRUE(QFile::exists(folder.filePath(QStringLiteral("Morphs/set.kyx"))));
    // The options dialog was accepted with its check box in the default, checked state, which is
    // why arm.obj.kyx now exists as well.
    EXPECT_TRUE(QFile::exists(arm + QStringLiteral(".kyx"))) << "the object configurations too";

    // Emptying the list first makes sure that the rows seen after loading come from the project.
    click(&dialog, "QuillenClearBtn");
    ASSERT_EQ(dialog.sourceList()->topLevelItemCount(), 0);
    OxQuestions::queueFiles({folder.filePath(QStringLiteral("Morphs/set.kyx"))});
    click(&dialog, "QuillenLoadConfigurationBtn");
    // Adding arm.obj and then head.obj with the last on top would turn the order round, so loading
    // has to make up for that.
    EXPECT_EQ(rowTexts(dialog.sourceList()), (QStringList{"arm.obj", "head.obj"})) << "in the saved order";
    dialog.sourceList()->expandAll();
    settle();
    oxtest::saveArtefact(dialog.grab().toImage(), QStringLiteral("quillen-loaded-project.png"));
}

// A damaged configuration chosen with the button: one load error each, the
// list and the scene as they were.
TEST_F(QuillenConfigInTheWindow, aDamagedConfigurationGivesOneLoadErrorAndChangesNothing)
{
    OxTestFolder folder;
    const QString head = folder.write(QStringLiteral("Morphs/head.obj"), "v 0 0 0\n");
    OxQuillenDlg dialog(window, true, nullptr, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    OxQuestions::queueFiles({head});
    click(&dialog, "QuillenBrowseBtn");
    const QStringList rows = rowTexts(dialog.sourceList());
    ASSERT_EQ(rows, QStringList{"head.obj"});
    // Taken after the file is in the list, as the state that each failed load must leave behind.
    const int nodes = oxScene->getNumNodes();
    // The first content is well-formed, with as many closing as opening tags, so its depth is the
    // sole reason to refuse it. The second breaks off inside a tag.
    const struct {
        const char* what;
        QByteArray content;
    } damaged[] = {
        // Qt's DOM overflowed the stack on this nesting.
        {"nested 100,000 deep", "<OxaQuillenPro><FileType Type=\"Object\">" + QByteArray("<a>").repeated(100000) +
                                    QByteArray("</a>").repeated(100000) + "</FileType></OxaQuillenPro>"},
        {"cut short", "<OxaQuillenPro><FileType Type=\"Project\"><Object Pa"},
    };
    for (const auto& entry : damaged) {
        SCOPED_TRACE(entry.what);
        // Asked questions pile up; without a reset in each pass the second one would count two
        // load errors instead of one.
        OxQuestions::reset();
        OxQuestions::queueFiles({folder.write(QStringLiteral("damaged.kyx"), entry.content)});
        // Answers the error box that follows the chooser.
        OxQuestions::queueButton(QMessageBox::Ok);
        click(&dialog, "QuillenLoadConfigurationBtn");
        EXPECT_EQ(
            OxQuestions::askedQuestions().filter(QStringLiteral("Load Error: Error: Document could not set as xml.")).size(), 1)
            << OxQuestions::askedQuestions().join('\n').toStdString();
        EXPECT_EQ(rowTexts(dialog.sourceList()), rows);
        EXPECT_EQ(oxScene->getNumNodes(), nodes);
    }
    oxtest::saveArtefact(dialog.grab().toImage(), QStringLiteral("quillen-damaged-configuration.png"));
}

TEST_F(QuillenConfigInTheWindow, theSaveOptionsTakeTheUsersChoicesOnlyWhenAccepted)
{
    // Both passes make the same clicks, so the closing button alone decides whether they count.
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        OxConfigurationSaveOptionsDlg options(window);
        EXPECT_EQ(options.objectName(), QStringLiteral("Configuration Save Options"));
        EXPECT_EQ(options.windowTitle(), QStringLiteral("Project Save Options"));
        options.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
        auto* relative = options.findChild<QRadioButton*>(QStringLiteral("QuillenRelativePathButton"));
        auto* saveObjects = options.findChild<QCheckBox*>(QStringLiteral("QuillenSaveObjectConfigurationCheckBox"));
        ASSERT_TRUE(relative && saveObjects);
        EXPECT_TRUE(relative->isChecked() && saveObjects->isChecked());
        click(&options, "QuillenAbsolutePathButton");
        click(&options, "QuillenSaveObjectConfigurationCheckBox");
        EXPECT_FALSE(relative->isChecked()) << "the radio buttons exclude each other";
        EXPECT_FALSE(saveObjects->isChecked());
        // Clicking a radio button that is already chosen leaves it chosen. The check box must not
        // react, which it would if it shared their exclusive group.
        click(&options, "QuillenAbsolutePathButton");
        EXPECT_FALSE(saveObjects->isChecked()) << "the check box stands outside the radio buttons";
        if (accept)
            oxtest::saveArtefact(options.grab().toImage(), QStringLiteral("quillen-save-options.png"));
        QTest::mouseClick(accept ? options.getAcceptButton() : options.getCancelButton(), Qt::LeftButton);
        EXPECT_EQ(options.accepted(), accept);
        // Both options start as true and the clicks turn both off. Accepting gives false and
        // false; cancelling gives true and true, although the widgets still show the changed
        // state.
        EXPECT_EQ(options.relativePaths(), !accept);
        EXPECT_EQ(options.saveObjectConfigurations(), !accept);
    }
}
