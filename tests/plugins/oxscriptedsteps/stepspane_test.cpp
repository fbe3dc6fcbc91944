// The Steps pane through its script interface, its clicks, its page, the
// signal scripts and the step script of a restored layout.
#include "oxapp.h"
#include "oxmainwindowtest.h"
#include "oxnode.h"
#include "oxscene.h"
#include "oxscriptedbuttonwgt.h"
#include "oxscriptedstepspane.h"
#include "oxskeleton.h"
#include "oxstepbutton.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScriptEngine>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets a new pane, but the scene and the script engine belong to the application and are
// shared, so SetUp() has to undo what an earlier test left in them.
class StepsPane : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        // Setting an invalid value removes the property, so a script that tests "typeof calls"
        // sees it as undefined.
        global().setProperty(QStringLiteral("ran"), QScriptValue());
        global().setProperty(QStringLiteral("calls"), QScriptValue());
        pane.show();
    }
    // Runs before the members are destroyed, so the pane still exists while the scene drops its
    // nodes.
    void TearDown() override { oxScene->clear(); }

    static QScriptValue global() { return oxApp->getScriptEngine()->globalObject(); }
    // Converts numbers too, so a script's "ran = 9" is compared as the text "9".
    static QString globalText(const char* name) { return global().property(QLatin1String(name)).toString(); }
    // Runs `code` with the pane as the global "Pane", as a script of the user would reach it.
    void script(const QString& code) { OxScriptedStepsPane::evalScript(code, {QStringLiteral("Pane")}, {&pane}); }
    // Returns the path of the new file, ready to be set as one of the pane's scripts.
    QString writeScript(const QString& name, const QByteArray& code) { return folder.write(name, code); }

    OxTestFolder folder;
    OxScriptedStepsPane pane;
};

TEST_F(StepsPane, ScriptsAddStepsWithTwoToFiveArgumentsAndReadThemBack)
{
    oxtest::WarningCatcher warnings;
    // The last call inserts at index 0, so the order becomes five, two, three, four. Its type 7 is
    // no known type and ends up as File, as does the type left out in the first call.
    script(QStringLiteral("Pane.addStep('two', 'two.kya');"
                          "Pane.addStep('three', 'ran = 3', 1);"
                          "Pane.addStep('four', 'OxNewAction', 2, true);"
                          "Pane.addStep('five', 'five.kya', 7, false, 0);"));
    // Even the unknown type must pass without a warning.
    EXPECT_TRUE(warnings.warnings().isEmpty()) << warnings.warnings().join('\n').toStdString();
    ASSERT_EQ(pane.getNumSteps(), 4);
    // Listed in the order of the pane, not in that of the calls.
    const struct {
        const char* label;
        const char* source;
        int type;
        bool separator;
    } expected[] = {{"five", "five.kya", OxScriptedStepsPane::File, false},
                    {"two", "two.kya", OxScriptedStepsPane::File, false},
                    {"three", "ran = 3", OxScriptedStepsPane::Code, false},
                    {"four", "OxNewAction", OxScriptedStepsPane::Action, true}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].label);
        const OxScriptStep& step = pane.getButtonList()->steps().at(i);
        EXPECT_EQ(pane.getLabel(i), QLatin1String(expected[i].label));
        EXPECT_EQ(pane.getScript(i), QLatin1String(expected[i].source));
        EXPECT_EQ(step.type, expected[i].type);
        EXPECT_EQ(step.seperatorBefore, expected[i].separator);
        // Fatal, because the next lines use the button.
        ASSERT_NE(pane.getButton(i), nullptr);
        EXPECT_EQ(pane.getButton(i)->objectName(), QStringLiteral("btn_") + QLatin1String(expected[i].label));
        EXPECT_EQ(pane.getButton(i)->getButtonTextFormat(), int(Qt::AlignLeft | Qt::AlignVCenter));
    }
    // One below the first index, one past the last and one far beyond: all must give empty results
    // and no button.
    for (int index : {-1, 4, 100}) {
        EXPECT_EQ(pane.getLabel(index), QString());
        EXPECT_EQ(pane.getScript(index), QString());
        EXPECT_EQ(pane.getButton(index), nullptr);
    }
    EXPECT_EQ(pane.getStep(QStringLiteral("three")), 2);
    EXPECT_EQ(pane.getStep(QStringLiteral("none")), -1);
    // The argument 'x' must not come back once a script has been set.
    script(QStringLiteral("Pane.setNodeAddScript('added.kya'); ran = Pane.getNodeAddScript('x');"));
    EXPECT_EQ(globalText("ran"), QStringLiteral("added.kya"));
}

TEST_F(StepsPane, SetStepChangesTheTextButNotTheNameAndTheSecondOfTwoEqualLabelsStays)
{
    // Leaves the labels renamed, b, b, c. The object name is fixed when the step is added, so code
    // that finds the button as "btn_a" still does after the change of label.
    script(QStringLiteral("Pane.addStep('a', 'a.kya'); Pane.addStep('b', 'b.kya'); Pane.addStep('b', 'b2.kya');"
                          "Pane.addStep('c', 'c.kya'); Pane.setStep(0, 'renamed', 'ran = 1', 1);"));
    EXPECT_EQ(pane.getButton(0)->text(), QStringLiteral("renamed"));
    EXPECT_EQ(pane.getButton(0)->objectName(), QStringLiteral("btn_a"));
    EXPECT_EQ(pane.getButtonList()->steps().at(0).type, int(OxScriptedStepsPane::Code));
    // Removes the first match alone: renamed, b, c remain, and the b that is left is the one with
    // b2.kya.
    pane.removeStepByLabel(QStringLiteral("b"));
    ASSERT_EQ(pane.getNumSteps(), 3);
    EXPECT_EQ(pane.getScript(1), QStringLiteral("b2.kya"));
    // An index past the end is ignored, so the next call still finds three steps and removes
    // "renamed".
    pane.removeStep(7);
    pane.removeStep(0);
    EXPECT_EQ(pane.getLabel(0), QStringLiteral("b"));
    pane.clearAllSteps();
    EXPECT_EQ(pane.getNumSteps(), 0);
}

TEST_F(StepsPane, AClickRunsTheButtonsOwnStepEvenOneThatReplacesAllSteps)
{
    script(QStringLiteral("Pane.addStep('first', 'ran = \"first\"', 1);"));
    OxStepButton* first = pane.getButton(0);
    // Pushes the first step from index 0 to 1. A button that remembered its index from when it was
    // made would now run "inserted".
    script(QStringLiteral("Pane.addStep('inserted', 'ran = \"inserted\"', 1, false, 0);"));
    // The same button object has moved; it was not built anew.
    ASSERT_EQ(pane.getButton(1), first);
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(globalText("ran"), QStringLiteral("first"));

    // The clicked step's source was copied before its code removed it.
    script(QStringLiteral("Pane.addStep('replace', 'Pane.clearAllSteps(); Pane.addStep(\"new\", \"ran = 9\", 1);"
                          " ran = \"replaced\"', 1);"));
    // Kept for the failure message, since the step itself is gone after the click.
    const QString replaceCode = pane.getScript(2);
    OxScriptedStepsPane::evalScript(QStringLiteral("void 0"));
    OxStepButton* replace = pane.getButton(2);
    // The clicked code names Pane, and a click does not go through script(), so the test sets the
    // global itself.
    global().setProperty(QStringLiteral("Pane"), oxApp->getScriptEngine()->newQObject(&pane));
    QTest::mouseClick(replace, Qt::LeftButton);
    // The assignment stands after clearAllSteps() in the step's code, so this value proves that
    // the code ran to its end although it had removed its own step.
    EXPECT_EQ(globalText("ran"), QStringLiteral("replaced")) << replaceCode.toStdString();
    ASSERT_EQ(pane.getNumSteps(), 1);
    // The button made during the click must work as well.
    QTest::mouseClick(pane.getButton(0), Qt::LeftButton);
    EXPECT_EQ(globalText("ran"), QStringLiteral("9"));
}

TEST_F(StepsPane, ThePageIsAsHighAsItsButtonsAndSeparators)
{
    script(QStringLiteral("Pane.addStep('one', 'a', 1); Pane.addStep('two', 'b', 1, true);"
                          "Pane.addStep('three', 'c', 1); Pane.addStep('four', 'd', 1, true);"));
    int expected = 0;
    // Each step takes its button's height plus 3, and 9 more with a separator before it. For these
    // four steps with two separators that is the four button heights plus 4 * 3 + 2 * 9 = 30.
    for (int i = 0; i < 4; ++i)
        expected += (pane.getButtonList()->steps().at(i).seperatorBefore ? 9 : 0) + pane.getButton(i)->sizeHint().height() + 3;
    ASSERT_NE(pane.getButtonList()->getPageBox(), nullptr);
    EXPECT_EQ(pane.getButtonList()->getPageBox()->height(), expected);
    pane.resize(240, 300);
    // Lets the resize take effect before the picture is taken; the picture is saved, not compared.
    QCoreApplication::processEvents();
    oxtest::saveArtefact(pane.grab().toImage(), QStringLiteral("StepsPane.four-steps.png"));
}

TEST_F(StepsPane, ScriptsReportTheirFailuresAndGoodCodeReportsNothing)
{
    const struct {
        const char* name;
        bool code;
        const char* source;
        const char* warning; // empty: none at all
        // Whether the text of the thrown error must reach the application's log, apart from the
        // warning.
        bool logsError;
    } cases[] = {
        {"a missing file", false, "/no/such/step.kya", "Invalid script file name passed to OxScriptedStepsPane::executeScript().",
         false},
        {"failing code", true, "throw new Error('step failed')",
         "Error executing script file in OxScriptedStepsPane::evalScript():", true},
        {"good code", true, "var fine = 1;", "", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The log is shared and keeps growing, so its length is noted here and just the part after
        // it is examined.
        const int logBefore = oxtest::readLog().size();
        QStringList caught;
        {
            // The catcher lives in this inner block, so the warnings are copied out before it
            // goes.
            oxtest::WarningCatcher warnings;
            row.code ? OxScriptedStepsPane::evalScript(QLatin1String(row.source))
                     : OxScriptedStepsPane::executeScript(QLatin1String(row.source));
            caught = warnings.warnings();
        }
        const QString logged = oxtest::readLog().mid(logBefore);
        // Tests the first character, which is the terminating zero for an empty text.
        if (*row.warning)
            EXPECT_EQ(caught, QStringList(QLatin1String(row.warning)));
        else
            EXPECT_TRUE(caught.isEmpty()) << caught.join('\n').toStdString();
        EXPECT_EQ(logged.contains(QStringLiteral("step failed")), row.logsError) << logged.toStdString();
        // Complete silence is required of good code alone; for the other rows the check above
        // looks for the error text and nothing else.
        if (!*row.warning)
            EXPECT_TRUE(logged.isEmpty()) << logged.toStdString();
    }
    // A file that fails names itself.
    const QString failing = writeScript(QStringLiteral("failing.kya"), "throw new Error('file failed');");
    oxtest::WarningCatcher warnings;
    OxScriptedStepsPane::executeScript(failing);
    EXPECT_EQ(
        warnings.warnings(),
        QStringList(QStringLiteral("Error executing script file: %1 in OxScriptedStepsPane::executeScript():").arg(failing)));
}

// Three selection changes in one turn of the event loop run the script once,
// with the last node; a pending node deleted before that reaches it as null.
TEST_F(StepsPane, SelectionChangesOfOneTurnRunTheScriptOnceWithTheLatestNode)
{
    // The first run finds no "calls" and starts it at 1. The test on Node lets the script report a
    // null node instead of failing on getName().
    const QString counter =
        writeScript(QStringLiteral("selected.kya"),
                    "calls = typeof calls == 'number' ? calls + 1 : 1; ran = Node ? Node.getName() : 'null';");
    pane.setSelectionChangeScript(counter);
    QList<OxNode*> nodes;
    for (const char* name : {"A", "B", "C"}) {
        nodes << new OxNode(QLatin1String(name));
        oxScene->addNode(nodes.last());
    }
    // All three changes come before the event loop gets a turn, so a script run for each of them
    // would count to 3 below.
    for (OxNode* node : nodes)
        oxScene->setPrimarySelection(node);
    QCoreApplication::processEvents();
    EXPECT_EQ(global().property(QStringLiteral("calls")).toInt32(), 1);
    EXPECT_EQ(globalText("ran"), QStringLiteral("C"));

    // Deleted while its event waits.
    oxScene->setPrimarySelection(nodes[0]);
    // The waiting run is not dropped: the count still rises to 2, but the script must get null and
    // not the deleted node.
    delete nodes[0];
    QCoreApplication::processEvents();
    EXPECT_EQ(global().property(QStringLiteral("calls")).toInt32(), 2);
    EXPECT_EQ(globalText("ran"), QStringLiteral("null"));
}

// During a load the added nodes wait; after it the node-add scripts run, then
// the skeleton-add scripts. A node removed during the load gets none.
TEST_F(StepsPane, ALoadRunsTheNodeScriptsThenTheFigureScriptsAfterItEnds)
{
    // Both scripts append to this one array, so it records the order across the two kinds.
    global().setProperty(QStringLiteral("order"), oxApp->getScriptEngine()->newArray());
    pane.setNodeAddScript(writeScript(QStringLiteral("node.kya"), "order.push('node ' + Node.getName());"));
    pane.setSkeletonAddScript(writeScript(QStringLiteral("figure.kya"), "order.push('figure ' + Node.getName());"));
    // The signals are emitted by hand to stand for a load, which puts the additions below between
    // its start and its end.
    emit oxScene->sceneLoadStarting();
    // Figures and prop are added in turn, so running the scripts node by node would give a
    // different order from the one expected. A skeleton is a node too and gets both scripts.
    auto* first = new OxSkeleton(QStringLiteral("Figure1"));
    oxScene->addNode(first);
    auto* prop = new OxNode(QStringLiteral("Prop"));
    oxScene->addNode(prop);
    auto* gone = new OxNode(QStringLiteral("Gone"));
    oxScene->addNode(gone);
    auto* second = new OxSkeleton(QStringLiteral("Figure2"));
    oxScene->addNode(second);
    // Taken out of the scene first, after which the test deletes it itself.
    oxScene->removeNode(gone);
    delete gone;
    // No script may have run yet, for either kind.
    EXPECT_EQ(global().property(QStringLiteral("order")).property(QStringLiteral("length")).toInt32(), 0);
    emit oxScene->sceneLoaded();
    // Read straight after the signal, with no turn of the event loop, so the scripts must have run
    // while it was being handled. The array turns into text joined by commas.
    EXPECT_EQ(global().property(QStringLiteral("order")).toString(),
              QStringLiteral("node Figure1,node Prop,node Figure2,figure Figure1,figure Figure2"));
}

} // namespace
