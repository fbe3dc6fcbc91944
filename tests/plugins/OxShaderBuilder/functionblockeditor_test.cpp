/*
 * Opens the function block editor on small networks, works its fields and buttons as a user would,
 * and checks both the block it was opened on and the working copy the dialog edits. Message boxes
 * are answered from a queue in OxQuestions, which also records their texts, so an answer has to be
 * queued before the step that asks; 0 agrees and 1 declines. accept() carries the working copy
 * over to the block, which is why loops over accepted edits rebuild or restore the block between
 * rounds.
 */
#include "blockeditortest.h"
#include "oxfunctionparameterdlg.h"
#include "oxquestions.h"
#include "oxtesthelpers.h"
#include "tmyftextedit.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Dialog = OxFunctionParameterDlg;

using namespace blockeditortest;

// The network runs from src through fn to sink: output s feeds alpha and beta, Result feeds r and
// o1 feeds p, while gamma and o2 stay free. The tests rely on this order of the ports, since port
// numbers and list positions follow from it.
class FunctionBlockEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        OxQuestions::reset();
        source = std::make_unique<TShaderBlock>(QStringLiteral("src"), 0, 0, BlockKind::Function, QString(), true);
        TShaderOutput* feed = addOutput(source.get(), "s", 0);
        function = std::make_unique<TShaderBlock>(QStringLiteral("fn"), 100, 0, BlockKind::Function, QString(), true);
        TShaderOutput* result = addOutput(function.get(), "Result", 0);
        feed->connectInput(addInput(function.get(), "alpha"));
        feed->connectInput(addInput(function.get(), "beta"));
        addInput(function.get(), "gamma");
        TShaderOutput* first = addOutput(function.get(), "o1");
        addOutput(function.get(), "o2");
        // The body names ports by number: %1% is alpha, the first input.
        function->initializeCode = QStringLiteral("Result = %1%;");
        sink = std::make_unique<TShaderBlock>(QStringLiteral("sink"), 200, 0, BlockKind::Function, QString(), true);
        result->connectInput(addInput(sink.get(), "r"));
        first->connectInput(addInput(sink.get(), "p"));
    }
    void TearDown() override { OxQuestions::reset(); }

    std::unique_ptr<TShaderBlock> source;
    std::unique_ptr<TShaderBlock> function;
    std::unique_ptr<TShaderBlock> sink;
};

// A connection survives a new variable, caption or label, but not a new type or direction, nor a
// deletion followed by a new port of the same name. The loop calls SetUp itself for each case,
// because accept() changes the fixture's block.
TEST_F(FunctionBlockEditor, okKeepsTheConnectionsOfPortsThatKeptIdentityAndType)
{
    struct Case {
        const char* name;
        std::function<void(Dialog&)> edit;
        QList<int> answers; // the choices of the boxes, in order
        QString variable;   // the port looked at afterwards
        bool connected;
    };
    const QList<Case> cases{
        {"rename input",
         [](Dialog& d) {
             selectRow(d, "alpha");
             d.fname->setText("alpha2");
             d.fcaption->setText("Alpha2");
             d.flabel->setText("A");
         },
         {},
         "alpha2",
         true},
        {"rename output",
         [](Dialog& d) {
             selectRow(d, "o1");
             d.fname->setText("first");
             d.frequired->setChecked(true);
         },
         {},
         "first",
         true},
        {"new input type", [](Dialog& d) { selectRow(d, "alpha"), d.ftype->setCurrentText("color"); }, {0}, "alpha", false},
        {"new output type", [](Dialog& d) { selectRow(d, "o1"), d.ftype->setCurrentText("point"); }, {0}, "o1", false},
        {"delete and recreate",
         [](Dialog& d) {
             selectRow(d, "alpha");
             d.doDelete();
             // The new port gets the variable and caption of the deleted one, yet it is another
             // port, so the link to s must not come back.
             d.fname->setText("alpha");
             d.fcaption->setText("alpha");
             d.doNew();
         },
         {0},
         "alpha",
         false},
        {"input becomes output",
         [](Dialog& d) { selectRow(d, "alpha"), d.fclass->setCurrentText("output"); },
         {0},
         "alpha",
         false},
        {"new result type", [](Dialog& d) { d.fresult->setCurrentText("color"); }, {0}, "Result", false},
    };
    for (const Case& c : cases) {
        SetUp();
        // Queued after SetUp, because SetUp resets OxQuestions and would drop the answers.
        for (int answer : c.answers)
            OxQuestions::queueChoice(answer);
        {
            // The inner scope destroys the dialog before the block is looked at, so the checks
            // below see what accept() left behind and nothing that needs the dialog alive.
            Dialog dialog(function.get(), nullptr);
            c.edit(dialog);
            dialog.accept();
            EXPECT_TRUE(dialog.isAccepted()) << c.name;
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.name;
        }
        // Both counts matter: an answer left over means that an expected box did not appear, and
        // more questions than answers mean that an unexpected one did. The two renames expect no
        // box, the other cases exactly one.
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0) << c.name;
        EXPECT_EQ(OxQuestions::askedQuestions().size(), c.answers.size()) << c.name;
        // findPort looks through inputs and outputs alike, so alpha is found even after it has
        // become an output.
        const TShaderInOutBase* port = findPort(function.get(), c.variable);
        ASSERT_NE(port, nullptr) << c.name;
        EXPECT_EQ(isConnected(port), c.connected) << c.name;
        // The untouched ports keep their connections whatever happened to the others.
        EXPECT_TRUE(isConnected(findPort(function.get(), "beta"))) << c.name;
        // Every connection left runs between ports of the network's blocks.
        for (const TShaderInput* input : qAsConst(function->inputs))
            if (input->connectedOutput)
                EXPECT_TRUE(input->connectedOutput->connectedInputs.contains(const_cast<TShaderInput*>(input))) << c.name;
        // contains() compares addresses, so a sink input that still points at a replaced output
        // fails here without that output being read.
        for (const TShaderInput* input : qAsConst(sink->inputs))
            if (input->connectedOutput)
                EXPECT_TRUE(function->outputs.contains(input->connectedOutput)) << c.name;
    }
}

// The dialog opens with the first row, alpha, shown, so the cases edit it without selecting it. A
// refusal at OK must leave the dialog unaccepted, the typed fields as they are and the working
// copy without them.
TEST_F(FunctionBlockEditor, aRefusedNameOrANoAtOkKeepsTheDialogOpenWithItsEdits)
{
    struct Case {
        const char* name;
        std::function<void(Dialog&)> edit;
        QList<int> answers;
        QString expectedQuestion;
    };
    const QList<Case> cases{
        {"refused variable",
         [](Dialog& d) { d.fname->setText("Result"); },
         {},
         "Parameter Error: The value \"Result\" for property \"Variable Name\" is invalid! Please use a different name"},
        {"no to the type question",
         [](Dialog& d) { d.ftype->setCurrentText("color"); },
         {1},
         "Type Change: Changing type of input \"alpha\" will disconnect all active connections. Are you sure?"},
        {"no to the direction question",
         [](Dialog& d) { d.fclass->setCurrentText("output"); },
         {1},
         "Input/Output Change: Changing input/output type of parameter \"alpha\" will disconnect all active connections. "
         "Are you sure?"},
    };
    for (const Case& c : cases) {
        SetUp();
        for (int answer : c.answers)
            OxQuestions::queueChoice(answer);
        // The dialog lives until the end of the round and so is gone before the next SetUp deletes
        // the block it was opened on.
        Dialog dialog(function.get(), nullptr);
        // A second edit, valid by itself, that comes along in each case: when the other edit is
        // turned down, it must neither vanish from the form nor reach the working copy. The
        // questions still call the port "alpha", its name before this edit.
        dialog.fcaption->setText("edited");
        c.edit(dialog);
        dialog.accept();
        EXPECT_FALSE(dialog.isAccepted()) << c.name;
        EXPECT_EQ(OxQuestions::askedQuestions(), QStringList{c.expectedQuestion}) << c.name;
        EXPECT_EQ(dialog.fcaption->text(), QStringLiteral("edited")) << c.name;
        EXPECT_TRUE(dialog.fieldsDiffer()) << c.name;
        EXPECT_EQ(dialog.workBlock()->inputs.at(0)->getName(), QStringLiteral("alpha")) << c.name;
    }
}

TEST_F(FunctionBlockEditor, portNumbersAndTheirMarkers)
{
    Dialog dialog(function.get(), nullptr);
    // Result has no row and no number. Inputs are counted first and outputs after them, which
    // makes o1 number 4 although it is the second entry in the block's outputs.
    EXPECT_EQ(column(dialog, 0), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(column(dialog, 3), (QStringList{"alpha", "beta", "gamma", "o1", "o2"}));
    EXPECT_EQ(column(dialog, 2).at(3), QStringLiteral("output float"));
    // The caller owns the menu, which has to live until the actions below have been triggered.
    std::unique_ptr<QMenu> menu(dialog.fcode->createPortMenu());
    QMenu* inputs = nullptr;
    QMenu* outputs = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == QLatin1String("Insert Input"))
            inputs = action->menu();
        if (action->text() == QLatin1String("Insert Output"))
            outputs = action->menu();
    }
    // Stops the test here if a submenu is absent, before its null pointer would be used.
    ASSERT_TRUE(inputs && outputs);
    ASSERT_EQ(inputs->actions().size(), 3);
    ASSERT_EQ(outputs->actions().size(), 2);
    EXPECT_EQ(outputs->actions().at(0)->text(), QStringLiteral("o1 (o1)"));
    dialog.fcode->clear();
    // o1 is the first entry of its submenu but port 4, and beta is the second entry of the other
    // and port 2, so the two triggers around the blank give "%4% %2%".
    outputs->actions().at(0)->trigger();
    dialog.fcode->insertPlainText(" ");
    inputs->actions().at(1)->trigger();
    EXPECT_EQ(dialog.fcode->toPlainText(), QStringLiteral("%4% %2%"));

    // Deleting input 2 renumbers the ports after it; the body is left as it is.
    dialog.fcode->setPlainText(dialog.workBlock()->initializeCode);
    // The body has just been set back to the applied code, so leaving the first row has no pending
    // edit to ask about and this answer is left for the deletion.
    OxQuestions::queueChoice(0);
    selectRow(dialog, "beta");
    dialog.doDelete();
    // gamma moves from 3 to 2, o1 from 4 to 3 and o2 from 5 to 4. A %4% in the body, which meant
    // o1 until now, would mean o2 from here on; %1% still means alpha.
    EXPECT_EQ(column(dialog, 0), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(column(dialog, 3), (QStringList{"alpha", "gamma", "o1", "o2"}));
    EXPECT_EQ(dialog.workBlock()->initializeCode, QStringLiteral("Result = %1%;"));
}

// A taken output variable gets a number appended until it is free: with x and x1 present the new
// one is x2, and if an input already holds x2 it is x3, so both directions count. In the last case
// the shown port x is an input, and there the taken name is refused with a box instead.
TEST_F(FunctionBlockEditor, newMakesAUniqueVariableAndTakesTheShownValues)
{
    struct Case {
        QStringList outputs;
        QStringList inputs;
        QString expected; // empty: refused
    };
    const QList<Case> cases{
        {{"x", "x1"}, {}, "x2"},
        {{"x", "x1"}, {"x2"}, "x3"},
        {{"x"}, {}, "x1"},
        {{"y"}, {"x"}, QString()},
    };
    for (const Case& c : cases) {
        // Each case builds its own block instead of using the fixture's, so only the record of
        // boxes has to be cleared between rounds.
        OxQuestions::reset();
        TShaderBlock block(QStringLiteral("b"), 0, 0, BlockKind::Function, QString(), true);
        addOutput(&block, "Result", 0);
        for (const QString& variable : c.inputs)
            addInput(&block, variable.toLatin1().constData());
        for (const QString& variable : c.outputs)
            addOutput(&block, variable.toLatin1().constData());
        Dialog dialog(&block, nullptr);
        selectRow(dialog, "x");
        dialog.fdefault->setText("0.5"); // unapplied: goes to the new port only
        const int before = dialog.m_propertiesLV->topLevelItemCount();
        dialog.doNew();
        if (c.expected.isEmpty()) {
            EXPECT_EQ(dialog.m_propertiesLV->topLevelItemCount(), before);
            // The assertion guards the index in the next check.
            ASSERT_EQ(OxQuestions::askedQuestions().size(), 1);
            EXPECT_TRUE(OxQuestions::askedQuestions()[0].contains("already exists")) << c.expected.toStdString();
            continue;
        }
        EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
        // doNew() acts on the working copy at once. No OK is given in this test, so the port is
        // looked for there and not in the block itself.
        TShaderInOutBase* made = findPort(dialog.workBlock(), c.expected);
        ASSERT_NE(made, nullptr) << c.expected.toStdString();
        EXPECT_NE(dynamic_cast<TShaderOutput*>(made), nullptr);
        EXPECT_EQ(made->getDefaultValue(), QStringLiteral("0.5"));
        // The port that was shown keeps its old default, since the typed 0.5 went to the new port
        // alone. The next check rules out that x had 0.5 from the start.
        EXPECT_EQ(findPort(dialog.workBlock(), "x")->getDefaultValue(), findPort(&block, "x")->getDefaultValue());
        EXPECT_NE(findPort(&block, "x")->getDefaultValue(), QStringLiteral("0.5"));
        // After doNew() the form shows the new port.
        EXPECT_EQ(dialog.fname->text(), c.expected);
    }
}

// Result is not listed as a parameter, so a block that has nothing else gives an empty list. The
// port fields then show fallback values, and accept() must not take these for a port to check or
// create.
TEST_F(FunctionBlockEditor, aBlockWithoutParametersEditsOnlyItsBlockTexts)
{
    TShaderBlock block(QStringLiteral("b"), 0, 0, BlockKind::Function, QString(), true);
    TShaderOutput* result = addOutput(&block, "Result", 0);
    // The extra input goes behind r and p in the fixture's sink, which is why last() finds it
    // below.
    result->connectInput(addInput(sink.get(), "q"));
    {
        Dialog dialog(&block, nullptr);
        EXPECT_EQ(dialog.m_propertiesLV->topLevelItemCount(), 0);
        EXPECT_FALSE(dialog.fremove->isEnabled());
        EXPECT_TRUE(dialog.fname->text().isEmpty() && dialog.fcaption->text().isEmpty());
        EXPECT_EQ(dialog.fclass->currentText(), QStringLiteral("default"));
        EXPECT_EQ(dialog.ftype->currentText(), QStringLiteral("float"));
        dialog.fresult->setCurrentText("void");
        dialog.freqblocks->setText("OXCLAMP_FUNC");
        dialog.fcode->setPlainText("return 1;");
        dialog.accept();
        EXPECT_TRUE(dialog.isAccepted());
    }
    // No box appears although Result loses its connection; in the first test, a new result type
    // for a block with parameters does ask.
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
    ASSERT_EQ(block.outputs.size(), 1);
    EXPECT_EQ(block.outputs[0]->type, 0);
    EXPECT_FALSE(isConnected(block.outputs[0])); // the type changed at OK
    EXPECT_EQ(sink->inputs.last()->connectedOutput, nullptr);
    EXPECT_EQ(block.requiredBlocks, QStringLiteral("OXCLAMP_FUNC"));
    EXPECT_EQ(block.initializeCode, QStringLiteral("return 1;"));
    Dialog again(&block, nullptr);
    // "void" was stored as type 0, and type 0 is shown as "unknown" when the block is opened
    // again. That display alone must not count as an edit.
    EXPECT_EQ(again.fresult->currentText(), QStringLiteral("unknown"));
    EXPECT_FALSE(again.fieldsDiffer());
}

// A label equal to the old name, "alpha", turns into "beta" along with it. "Alpha" differs only in
// case and stays, so the comparison is case-sensitive.
TEST_F(FunctionBlockEditor, theLabelFollowsARenameOnlyWhenItWasTheName)
{
    struct Case {
        const char* label;
        const char* expected;
    };
    for (const Case& c : {Case{"alpha", "beta"}, Case{"Alpha", "Alpha"}}) {
        // Set before the dialog is made, because the dialog works on a copy taken from the block
        // at that time.
        function->inputs[0]->label = QLatin1String(c.label);
        {
            Dialog dialog(function.get(), nullptr);
            dialog.fcaption->setText("beta");
            dialog.accept();
        }
        EXPECT_EQ(function->inputs[0]->getName(), QStringLiteral("beta"));
        EXPECT_EQ(function->inputs[0]->label, QLatin1String(c.expected));
        // This loop does not call SetUp, so the name is put back by hand for the next case, which
        // starts from "alpha" again.
        function->inputs[0]->name = QStringLiteral("alpha");
    }
}

// reject() asks about edits that are still pending. Agreeing applies them, but only to the working
// copy, which goes away with the dialog; the block would get them through accept() alone.
TEST_F(FunctionBlockEditor, cancelAfterApplyLeavesTheBlockAsItWas)
{
    OxQuestions::queueChoice(0);
    {
        Dialog dialog(function.get(), nullptr);
        dialog.fcaption->setText("changed");
        dialog.fcode->setPlainText("changed");
        dialog.reject();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        // Has to be checked inside the scope, while the dialog and its working copy still exist.
        EXPECT_EQ(dialog.workBlock()->inputs[0]->getName(), QStringLiteral("changed"));
    }
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList{"Values Modified: Apply your changes?"});
    EXPECT_EQ(function->inputs[0]->getName(), QStringLiteral("alpha"));
    EXPECT_EQ(function->initializeCode, QStringLiteral("Result = %1%;"));
    EXPECT_TRUE(isConnected(function->inputs[0]));
}

TEST_F(FunctionBlockEditor, theFormHasItsNamedPartsAndIsShown)
{
    Dialog dialog(function.get(), nullptr);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("OxShaderFunctionDlg"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Shader Builder : Function Block Editor (fn)"));
    EXPECT_GE(dialog.width(), 562);
    EXPECT_GE(dialog.height(), 575);
    // Widgets are looked up by object name, so renaming one breaks this test even when the form
    // looks the same.
    for (const char* name :
         {"m_divider", "layout7", "codeLyt", "m_propertiesLV", "shaderAttribs", "fnew", "fremove", "freqblocks", "fresult",
          "fcode", "fclass", "ftype", "fname", "frequired", "fcaption", "flabel", "fdefault"})
        EXPECT_NE(dialog.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(dialog.fresult->count(), 9);
    EXPECT_EQ(dialog.fname->whatsThis(), QStringLiteral("RSL parameter name of the input."));
    // Shown first, so that the form is laid out before it is grabbed. The picture is only saved
    // and not compared with anything.
    dialog.show();
    oxtest::saveArtefact(dialog.grab().toImage(), QStringLiteral("FunctionBlockEditor.dialog.png"));
}

} // namespace
