// The render-time block editor: its list, fields, questions and the
// write-back of an accepted or cancelled run.
#include "oxquestions.h"
#include "oxrendertimescriptdlg.h"
#include "tmyftextedit.h"
#include "trendertimeblock.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QValidator>
#include <gtest/gtest.h>

namespace {

// Each test opens the dialog on a block, drives its widgets directly and queues the answers to its
// questions in OxQuestions before the call that asks them.
class RenderTimeEditor : public ::testing::Test {
protected:
    void SetUp() override { OxQuestions::reset(); }
    void TearDown() override
    {
        // An answer left in the queue means that the dialog asked fewer questions than the test
        // expected, so it counts as a failure; the reset then keeps it out of the next test.
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
        OxQuestions::reset();
    }

    // Fills the fields the way the user would, then presses New.
    static void addPort(OxRenderTimeScriptDlg& dialog, bool attribute, const QString& type, const QString& label,
                        const QString& name = QString(), const QString& token = QString())
    {
        dialog.fclass->setCurrentIndex(attribute ? 1 : 0);
        // QComboBox emits activated() for a user's choice but not for setCurrentIndex, so
        // classChanged is called by hand with the index just set.
        dialog.classChanged(attribute ? 1 : 0);
        dialog.ftype->setCurrentText(type);
        dialog.flabel->setText(label);
        dialog.fattribute->setText(name);
        dialog.fname->setText(token);
        dialog.fnew->click();
    }
    // Rows count from 0 here, while the number shown in column 0 starts at 1.
    static QString column(const OxRenderTimeScriptDlg& dialog, int row, int column)
    {
        return dialog.m_propertiesLV->topLevelItem(row)->text(column);
    }

    // A member of the fixture, so each test gets a new block; the dialogs are locals of the test
    // bodies and are destroyed before the block they edit.
    TRenderTimeBlock block{QStringLiteral("rt"), 0, 0};
};

TEST_F(RenderTimeEditor, AFreshBlockShowsNothingButTheScript)
{
    OxRenderTimeScriptDlg dialog(&block, nullptr);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("OxShaderRenderTimeDlg"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Shader Builder : RenderTime Script Editor"));
    EXPECT_EQ(dialog.m_propertiesLV->topLevelItemCount(), 0);
    EXPECT_EQ(dialog.m_propertiesLV->columnCount(), 6);
    EXPECT_EQ(dialog.fclass->currentText(), QStringLiteral("Token (in/out)"));
    EXPECT_EQ(dialog.ftype->currentText(), QStringLiteral("float"));
    EXPECT_EQ(dialog.ftype->count(), 9);
    EXPECT_TRUE(dialog.fname->text().isEmpty() && dialog.fattribute->text().isEmpty() && dialog.flabel->text().isEmpty());
    // With no port there is no row to remove; the button is expected to be enabled once ports are
    // listed, as the next test checks.
    EXPECT_FALSE(dialog.fremove->isEnabled());
    EXPECT_FALSE(dialog.shaderAttribs_2->isEnabled());
    // The script field shows initializeCode, which a new render-time block already fills with a
    // default, hence the check below that it is not empty.
    EXPECT_EQ(dialog.fscript->toPlainText(), block.initializeCode);
    EXPECT_FALSE(dialog.fscript->toPlainText().isEmpty());
    // Size is checked as a lower bound, since fonts and widget style may make the dialog larger.
    EXPECT_GE(dialog.width(), 562);
    EXPECT_GE(dialog.height(), 575);
    EXPECT_FALSE(dialog.fnew->whatsThis().isEmpty());
}

// Adds one token and one attribute and compares the rows of the list with the ports that the work
// block got for them.
TEST_F(RenderTimeEditor, NewPortsAreNumberedTokensFirstAndIntIsAPercentFloat)
{
    OxRenderTimeScriptDlg dialog(&block, nullptr);
    addPort(dialog, false, QStringLiteral("int"), QStringLiteral("Samples"));
    ASSERT_EQ(dialog.m_propertiesLV->topLevelItemCount(), 1);
    EXPECT_EQ(column(dialog, 0, 0), QStringLiteral("1"));
    // Column 1 joins type and class in one text; only its two ends are compared, so the spacing
    // between them is free.
    EXPECT_TRUE(column(dialog, 0, 1).startsWith(QStringLiteral("int"))) << column(dialog, 0, 1).toStdString();
    EXPECT_TRUE(column(dialog, 0, 1).endsWith(QStringLiteral(" Token (in/out)")));
    // New ports go into the dialog's work block, while `block` stays without inputs until the end
    // of this test.
    TShaderBlock* work = dialog.workBlock();
    ASSERT_EQ(work->inputs.size(), 1);
    // "int" has no type of its own in the port: it is kept as RslType::Float with the Percent
    // flag, and that flag is what tells it from "float".
    EXPECT_EQ(work->inputs[0]->type, RslType::Float);
    EXPECT_TRUE(work->inputs[0]->hasFlag(PortFlag::Percent));
    EXPECT_TRUE(work->inputs[0]->getName().isEmpty() && work->inputs[0]->getVariable().isEmpty());

    addPort(dialog, true, QStringLiteral("color"), QStringLiteral("Tint"), QStringLiteral("tint"), QStringLiteral("color Cs"));
    ASSERT_EQ(dialog.m_propertiesLV->topLevelItemCount(), 2);
    // Numbering runs on from the tokens to the attributes instead of starting again for each
    // class.
    EXPECT_EQ(column(dialog, 1, 0), QStringLiteral("2"));
    EXPECT_TRUE(column(dialog, 1, 1).endsWith(QStringLiteral(" Attribute (out)")));
    EXPECT_EQ(column(dialog, 1, 3), QStringLiteral("tint"));
    EXPECT_EQ(column(dialog, 1, 4), QStringLiteral("color Cs"));
    // Two outputs after adding one attribute: output 0 is the Script output that every render-time
    // block starts with, so user attributes begin at index 1.
    ASSERT_EQ(work->outputs.size(), 2);
    EXPECT_EQ(work->outputs[1]->type, RslType::Color);
    EXPECT_TRUE(work->outputs[1]->hasFlag(PortFlag::OutputArgument));
    EXPECT_TRUE(dialog.fremove->isEnabled());

    // The block itself changes only when an accepted dialog goes.
    EXPECT_TRUE(block.inputs.isEmpty());
    dialog.accept();
    EXPECT_TRUE(dialog.isAccepted());
}

TEST_F(RenderTimeEditor, TheTokenValidatorTakesOneInnerBlankAndNoLeadingDigit)
{
    OxRenderTimeScriptDlg dialog(&block, nullptr);
    const QValidator* token = dialog.fname->validator();
    const QValidator* attribute = dialog.fattribute->validator();
    ASSERT_NE(token, nullptr);
    ASSERT_NE(attribute, nullptr);
    // Each row holds a text, the validator to ask and whether it must refuse the text. A type
    // alone passes, as does a type with a name after one blank; "float  depth" fails on its second
    // blank. The attribute validator takes no blank at all, so "bias x" is refused there although
    // its shape would suit a token.
    const struct {
        const char* text;
        const QValidator* validator;
        bool refused;
    } cases[] = {{"float depth", token, false},  {"float", token, false},
                 {"float depth x", token, true}, {"float  depth", token, true},
                 {"2depth", token, true},        {" depth", token, true},
                 {"depth;", token, true},        {"shadow_bias2", attribute, false},
                 {"bias x", attribute, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString text = QLatin1String(c.text);
        // validate() takes text and position by reference and may change both, so each case works
        // on copies of its own.
        int position = text.size();
        // Only Invalid counts as refused. Intermediate, the state for text that is not finished
        // yet, is treated like Acceptable, because the user can still type on.
        EXPECT_EQ(c.validator->validate(text, position) == QValidator::Invalid, c.refused);
    }
}

// Turns a connected token into an attribute. An attribute is an output and cannot keep the feeding
// connection, so the dialog has to ask before it drops it.
TEST_F(RenderTimeEditor, AClassSwitchAskedAndAnsweredYesDropsTheConnectionsAtOk)
{
    TShaderBlock source(QStringLiteral("src"), 0, 0, BlockKind::Function, QString(), true);
    // This output belongs to another block and feeds the token, which gives the class switch a
    // connection to lose.
    TShaderOutput* feeder = source.addOutput(0, QStringLiteral("v"), RslType::Float, 0, QString());
    TShaderInput* token = block.addInput(QString(), RslType::Float, PortFlag::MacroVariable);
    token->label = QStringLiteral("Depth");
    feeder->connectInput(token);
    {
        // The dialog lives in an inner scope because accepted edits reach the block when the
        // dialog is destroyed; checked inside the scope, the block would still hold the old token.
        OxRenderTimeScriptDlg dialog(&block, nullptr);
        dialog.fclass->setCurrentIndex(1);
        dialog.classChanged(1);
        dialog.fattribute->setText(QStringLiteral("depth"));
        dialog.fname->setText(QStringLiteral("float depth"));
        OxQuestions::queueChoice(0); // "Yes"
        dialog.accept();
        EXPECT_TRUE(dialog.isAccepted());
        // Exactly one such question: the switch must not be asked about again during the
        // write-back.
        EXPECT_TRUE(OxQuestions::askedQuestions().filter(QStringLiteral("Input/Output Change")).size() == 1)
            << OxQuestions::askedQuestions().join('\n').toStdString();
        EXPECT_TRUE(dialog.modified());
    }
    // The port has moved from the inputs to the outputs, where it stands at index 1 behind the
    // Script output.
    EXPECT_TRUE(block.inputs.isEmpty());
    ASSERT_EQ(block.outputs.size(), 2);
    EXPECT_EQ(block.outputs[1]->getName(), QStringLiteral("depth"));
    // The feeder's own list must be cleared as well, or it would go on pointing at an input that
    // the block no longer has.
    EXPECT_TRUE(feeder->connectedInputs.isEmpty());
}

// A connected int token whose label alone changes is asked nothing about its type.
TEST_F(RenderTimeEditor, OnlyATypeChangeAsksAboutTheConnections)
{
    TShaderBlock source(QStringLiteral("src"), 0, 0, BlockKind::Function, QString(), true);
    TShaderOutput* feeder = source.addOutput(0, QStringLiteral("v"), RslType::Float, 0, QString());
    // A float token with the Percent flag is what the editor shows as "int", which the first check
    // on the dialog confirms.
    TShaderInput* token = block.addInput(QString(), RslType::Float, PortFlag::MacroVariable | PortFlag::Percent);
    token->label = QStringLiteral("Samples");
    feeder->connectInput(token);
    {
        OxRenderTimeScriptDlg dialog(&block, nullptr);
        EXPECT_EQ(dialog.ftype->currentText(), QStringLiteral("int"));
        dialog.flabel->setText(QStringLiteral("Rays"));
        dialog.accept();
        EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty()) << OxQuestions::askedQuestions().join('\n').toStdString();
    }
    // The new label has arrived and the connection is still there, so the write-back must carry
    // over the link to the feeder and not just the port's texts.
    ASSERT_EQ(block.inputs.size(), 1);
    EXPECT_EQ(block.inputs[0]->label, QStringLiteral("Rays"));
    EXPECT_EQ(block.inputs[0]->connectedOutput, feeder);
    {
        OxRenderTimeScriptDlg dialog(&block, nullptr);
        // The type is edited once only. After "No" the edit stays in the field, so the second
        // accept() asks the same question again, which gives the count of 2 below.
        dialog.ftype->setCurrentText(QStringLiteral("color"));
        OxQuestions::queueChoice(1); // "No": the dialog stays with its edit
        dialog.accept();
        EXPECT_FALSE(dialog.isAccepted());
        OxQuestions::queueChoice(0); // "Yes"
        dialog.accept();
        EXPECT_TRUE(dialog.isAccepted());
        EXPECT_EQ(OxQuestions::askedQuestions().filter(QStringLiteral("Type Change")).size(), 2);
    }
    // Going from "int" to "color" changes the type and must also clear Percent, which belonged to
    // the int; the link is gone at both ends.
    EXPECT_EQ(block.inputs[0]->type, RslType::Color);
    EXPECT_FALSE(block.inputs[0]->hasFlag(PortFlag::Percent));
    EXPECT_EQ(block.inputs[0]->connectedOutput, nullptr);
    EXPECT_TRUE(feeder->connectedInputs.isEmpty());
}

// Leaves three edits behind, a new port, a script text and a changed label, and then cancels. The
// answer to the question decides about them together.
TEST_F(RenderTimeEditor, CancelAppliesEveryEditWithApplyAndNoneWithDiscard)
{
    const struct {
        int answer; // 0 "Apply", 1 "Discard"
        bool reaches;
    } cases[] = {{0, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Each case gets its own block, since the edits applied in the first case would otherwise
        // still be there in the second.
        TRenderTimeBlock edited(QStringLiteral("rt"), 0, 0);
        bool modified = false;
        {
            OxRenderTimeScriptDlg dialog(&edited, nullptr);
            addPort(dialog, false, QStringLiteral("float"), QStringLiteral("First"));
            dialog.fscript->setPlainText(QStringLiteral("// edited"));
            // Typed after New was pressed, so this label is only in the field when reject() comes.
            // With "Apply" the port must end up as "Renamed"; "First" would mean that the pending
            // field was lost.
            dialog.flabel->setText(QStringLiteral("Renamed"));
            OxQuestions::queueChoice(c.answer);
            dialog.reject();
            // Read while the dialog still exists; the block itself can only be judged after the
            // scope has ended.
            modified = dialog.modified();
        }
        EXPECT_EQ(modified, c.reaches);
        EXPECT_EQ(edited.inputs.size(), c.reaches ? 1 : 0);
        if (c.reaches) {
            EXPECT_EQ(edited.inputs[0]->label, QStringLiteral("Renamed"));
            EXPECT_EQ(edited.initializeCode, QStringLiteral("// edited"));
        } else {
            // After "Discard" the block still has the default script it was built with.
            EXPECT_NE(edited.initializeCode, QStringLiteral("// edited"));
        }
    }
}

// Moving to another row asks to apply; an applied class switch rebuilds the
// list, and the row chosen is still the one shown.
TEST_F(RenderTimeEditor, ARowChangeAppliesTheEditsOfTheRowLeft)
{
    // Both ports start as tokens; the dialog opens on the first of them, so the field edits below
    // belong to "First".
    for (const char* label : {"First", "Second"})
        block.addInput(QString(), RslType::Float, PortFlag::MacroVariable)->label = QLatin1String(label);
    OxRenderTimeScriptDlg dialog(&block, nullptr);
    ASSERT_EQ(dialog.m_propertiesLV->topLevelItemCount(), 2);
    dialog.fclass->setCurrentIndex(1);
    dialog.classChanged(1);
    dialog.fattribute->setText(QStringLiteral("first"));
    dialog.fname->setText(QStringLiteral("float first"));
    // Answers are taken in the order they were queued: leaving the row asks first, and applying
    // its edits then brings up the class switch.
    OxQuestions::queueChoice(0); // "Apply"
    OxQuestions::queueChoice(0); // "Yes" to the class switch
    dialog.m_propertiesLV->setCurrentItem(dialog.m_propertiesLV->topLevelItem(1));
    // "Second" is the only input left, and "first" stands behind the Script output as outputs[1].
    EXPECT_EQ(dialog.workBlock()->inputs.size(), 1);
    ASSERT_EQ(dialog.workBlock()->outputs.size(), 2);
    EXPECT_EQ(dialog.workBlock()->outputs[1]->getName(), QStringLiteral("first"));
    EXPECT_EQ(dialog.flabel->text(), QStringLiteral("Second"));
    // Tokens are listed before attributes, so "Second" moves up from row 1 to row 0 when "First"
    // becomes an attribute. The selection has to follow the port; keeping the row number 1 would
    // show the wrong one.
    EXPECT_EQ(column(dialog, 0, 2), QStringLiteral("Second"));
    EXPECT_EQ(column(dialog, 1, 0), QStringLiteral("2"));
}

// OK with a refused name keeps the dialog open, its edits in the fields.
TEST_F(RenderTimeEditor, ARefusedNameKeepsTheDialogOpenWithItsEdits)
{
    // These flags mark the output as an attribute for the editor, so the dialog opens with the
    // class "Attribute (out)".
    block.addOutput(0, QStringLiteral("bias"), RslType::Float, PortFlag::MacroVariable | PortFlag::OutputArgument, QString())
        ->label = QStringLiteral("Bias");
    OxRenderTimeScriptDlg dialog(&block, nullptr);
    ASSERT_EQ(dialog.fclass->currentText(), QStringLiteral("Attribute (out)"));
    dialog.fattribute->setText(QStringLiteral("Result"));
    dialog.accept();
    // A refused name must stop accept() before anything is marked as accepted, or the write-back
    // would run with it.
    EXPECT_FALSE(dialog.isAccepted());
    EXPECT_EQ(dialog.fattribute->text(), QStringLiteral("Result"));
    EXPECT_EQ(OxQuestions::askedQuestions().filter(QStringLiteral("Parameter Error")).size(), 1);
    // Correcting the field is enough: the earlier refusal leaves no state behind that would block
    // the next accept().
    dialog.fattribute->setText(QStringLiteral("shadowbias"));
    dialog.accept();
    EXPECT_TRUE(dialog.isAccepted());
}

} // namespace
