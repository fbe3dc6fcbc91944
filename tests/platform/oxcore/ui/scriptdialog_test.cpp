/*
 * Runs scripts in the application's engine that build dialogs and lists, then checks from C++ what
 * they made, what a modal run returns and when the objects go away. Scripts leave their results in
 * global variables, which the tests read from the same engine. OxQuestions plays the user: an
 * answer queued beforehand ends the modal run, and the titles asked for are recorded. Both the
 * engine and OxQuestions outlast a single test, so the order of queueing, running and reading
 * matters.
 */
#include "oxapp.h"
#include "oxcheckbox.h"
#include "oxcombobox.h"
#include "oxdialog.h"
#include "oxquestions.h"
#include "oxscript.h"
#include "oxvgroupbox.h"

#include <QGridLayout>
#include <QPointer>
#include <QScriptEngine>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// The option dialog of a preset as its script builds it: a tab widget with
// an option page of a label and a combo in two columns and a check box, and
// a button row; accepting records the choices in g_sChosen.
const char* const kScriptDialogBuild = "var g_oDialog = new OxDialog;\n"
                                       "g_oDialog.windowTitle = \"Materials Preset (smile.kya)\";\n"
                                       "var oTabs = new OxTabWidget( g_oDialog );\n"
                                       "var oPage = new OxVGroupBox( oTabs );\n"
                                       "oPage.columns = 2;\n"
                                       "var oLabel = new OxLabel( oPage );\n"
                                       "oLabel.text = \"Surfaces :\";\n"
                                       "var g_oCombo = new OxComboBox( oPage );\n"
                                       "g_oCombo.insertItem( \"All\" ); g_oCombo.insertItem( \"Selected\" );\n"
                                       "g_oCombo.currentText = \"Selected\";\n"
                                       "var g_oCheck = new OxCheckBox( oPage );\n"
                                       "g_oCheck.text = \"Set Preferred Options on Accept\";\n"
                                       "g_oCheck.checked = true;\n"
                                       "if( oTabs.addTab( oPage, \"Options\" ) !== 0 ) throw new Error( \"tab\" );\n"
                                       "var oButtons = new OxGroupBox( g_oDialog );\n"
                                       "oButtons.flat = true;\n"
                                       "var oButtonGrid = new OxGridLayout( oButtons );\n"
                                       "var oAccept = new OxPushButton( oButtons );\n"
                                       "oAccept.text = \"&Accept\";\n"
                                       "oButtonGrid.addWidget( oAccept, 0, 2 );\n"
                                       "oButtonGrid.setColStretch( 1, 1 );\n"
                                       "var oGrid = new OxGridLayout( g_oDialog );\n"
                                       "oGrid.margin = 5; oGrid.spacing = 5;\n"
                                       "oGrid.addMultiCellWidget( oTabs, 0, 0, 0, 2 );\n"
                                       "oGrid.addMultiCellWidget( oButtons, 1, 1, 0, 2 );\n"
                                       "var g_sChosen = \"\";\n"
                                       "if( g_oDialog.exec() ) g_sChosen = g_oCombo.currentText + \" \" + g_oCheck.checked;\n";

// Queued answers and recorded questions are shared by the whole program, so they are cleared on
// both sides of each test: leftovers must neither answer a dialog here nor reach a later test.
class ScriptDialogTest : public ::testing::Test {
protected:
    void SetUp() override { OxQuestions::reset(); }
    void TearDown() override { OxQuestions::reset(); }

    // Sees top-level variables of the scripts only, and gives the value of the latest run. Check
    // that the script ran before trusting what is read here.
    static QScriptValue global(const char* name) { return oxApp->getScriptEngine()->globalObject().property(name); }
};

} // namespace

TEST_F(ScriptDialogTest, theDialogIsBuiltInPlaceAndItsModalRunTakesTheQueuedAnswer)
{
    struct Case {
        int answer;
        const char* chosen;
    };
    // Each round runs the whole script again and replaces its globals, so the checks after the
    // loop look at the dialog of the second, rejected round. That run leaves g_sChosen as the
    // script first set it.
    for (const Case& c : {Case{QDialog::Accepted, "Selected true"}, Case{QDialog::Rejected, ""}}) {
        // Has to come before execute(), because the script calls exec() itself and would find no
        // answer otherwise.
        OxQuestions::queueDialogResult(c.answer);
        OxScript script(QString::fromLatin1(kScriptDialogBuild));
        ASSERT_TRUE(script.execute()) << script.getError().toStdString();
        EXPECT_EQ(global("g_sChosen").toString(), QLatin1String(c.chosen));
        // A dialog is recorded under its window title.
        EXPECT_EQ(OxQuestions::askedQuestions().last(), QStringLiteral("Materials Preset (smile.kya)"));
        EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty());
    }
    auto* dialog = qobject_cast<OxDialog*>(global("g_oDialog").toQObject());
    ASSERT_NE(dialog, nullptr);
    // The script's addTab() returned 0 for this page, or it would have thrown, so the page is
    // found at index 0.
    auto* page = qobject_cast<OxVGroupBox*>(dialog->findChild<QTabWidget*>()->widget(0));
    ASSERT_NE(page, nullptr);
    auto* grid = qobject_cast<QGridLayout*>(page->layout());
    ASSERT_NE(grid, nullptr);
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(qobject_cast<QWidget*>(global("g_oCombo").toQObject())), &row, &column, &rowSpan,
                          &columnSpan);
    // Two columns fill from left to right: the label takes column 0 and the combo column 1 of row
    // 0, then the check box wraps to column 0 of row 1. QPoint holds the column as x and the row
    // as y.
    EXPECT_EQ(QPoint(column, row), QPoint(1, 0));
    grid->getItemPosition(grid->indexOf(qobject_cast<QWidget*>(global("g_oCheck").toQObject())), &row, &column, &rowSpan,
                          &columnSpan);
    EXPECT_EQ(QPoint(column, row), QPoint(0, 1));
    // The dialog without parent belongs to the script; its widgets go with it.
    QPointer<OxCheckBox> check = qobject_cast<OxCheckBox*>(global("g_oCheck").toQObject());
    // A global that still names the dialog or one of its parts could keep it alive, so all of them
    // are cleared before the collection.
    OxScript forget(QStringLiteral("g_oDialog = null; g_oCheck = null; g_oCombo = null; oPage = null; oTabs = null;\n"
                                   "oLabel = null; oButtons = null; oButtonGrid = null; oAccept = null; oGrid = null;\n"));
    ASSERT_TRUE(forget.execute());
    // Asked for explicitly, as the engine otherwise collects at a time of its own choosing.
    oxApp->getScriptEngine()->collectGarbage();
    EXPECT_TRUE(check.isNull());
}

TEST_F(ScriptDialogTest, anUnansweredDialogIsRejectedInAnUnattendedRun)
{
    // No answer is queued, so the run must reject the dialog instead of waiting for a user, and
    // note the question as unexpected.
    OxQuestions::setUnattended(true);
    OxScript script(QString::fromLatin1(kScriptDialogBuild));
    EXPECT_TRUE(script.execute()) << script.getError().toStdString();
    EXPECT_EQ(global("g_sChosen").toString(), QString());
    EXPECT_EQ(OxQuestions::unexpectedQuestions().size(), 1);
    // Reached even after a failed check, as the checks above are EXPECTs, which do not leave the
    // test.
    OxQuestions::setUnattended(false);
}

TEST_F(ScriptDialogTest, checkRowsOfAListFollowTheirControllerAndOutliveNoList)
{
    // Switching the controller on switches on both rows below it, including the one made without a
    // type. The states then read two children under "Figure" and one row in the list. With "Lips"
    // off again the controller's state is 1. A null parent and the type 7 must each throw, which
    // is what adds the two words to g_sErrors.
    OxScript script(
        QStringLiteral("var g_oList = new OxListView( new OxDialog );\n"
                       "g_oList.addColumn( \"Surfaces\" );\n"
                       "var g_oAll = new OxCheckListItem( g_oList, \"Figure\", OxCheckListItem.CheckBoxController );\n"
                       "var oSkin = new OxCheckListItem( g_oAll, \"Skin\", OxCheckListItem.CheckBox );\n"
                       "var g_oLips = new OxCheckListItem( g_oAll, \"Lips\" );\n"
                       "g_oAll.on = true;\n"
                       "var g_sStates = [ oSkin.on, g_oLips.on, g_oAll.childCount(), g_oList.childCount() ].join( \" \" );\n"
                       "g_oLips.on = false;\n"
                       "g_sStates += \" \" + g_oAll.state + \" \" + g_oLips.text;\n"
                       "var g_sErrors = \"\";\n"
                       "try{ new OxCheckListItem( null, \"x\" ); }catch( e ){ g_sErrors += \"noparent \"; }\n"
                       "try{ new OxCheckListItem( g_oList, \"x\", 7 ); }catch( e ){ g_sErrors += \"badtype\"; }\n"));
    ASSERT_TRUE(script.execute()) << script.getError().toStdString();
    EXPECT_EQ(global("g_sStates").toString(), QStringLiteral("true true 2 1 1 Lips"));
    EXPECT_EQ(global("g_sErrors").toString(), QStringLiteral("noparent badtype"));

    // The list's dialog has no variable of its own, so it is reached through the list's parent.
    // Deleting it takes the list along, while the script still holds the rows.
    delete global("g_oList").toQObject()->parent();
    // Rows left behind must answer as off and without text, and refuse new children. The error
    // "made" marks a child that was created after all; it alone is thrown again, while any other
    // error is the expected refusal.
    OxScript afterList(QStringLiteral("if( g_oLips.text !== \"\" || g_oAll.on ) throw new Error( \"row after its list\" );\n"
                                      "try{ new OxCheckListItem( g_oAll, \"x\" ); throw new Error( \"made\" ); }\n"
                                      "catch( e ){ if( e.message === \"made\" ) throw e; }\n"));
    EXPECT_TRUE(afterList.execute()) << afterList.getError().toStdString();
}
