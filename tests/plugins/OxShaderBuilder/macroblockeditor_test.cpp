/*
 * Opens the macro block editor on a macro between a feeding block and a sink, and checks what its
 * class list, code fields and buttons do to ports, flags and connections. Edits go to a working
 * copy: accept() brings them to the block, reject() drops them, and hasChanged() tells whether
 * there is something to save. Boxes take their answers from a queue filled beforehand, 0 to agree
 * and 1 to discard, and their texts are compared afterwards. The last test goes through
 * editParameters() of library blocks instead and queues the outcome of the whole dialog.
 */
#include "blockeditortest.h"
#include "oxmacroparameterdlg.h"
#include "oxquestions.h"
#include "oxtesthelpers.h"
#include "tfunction.h"
#include "tmacro.h"
#include "tmyftextedit.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using MacroDialog = OxMacroParameterDlg;
using namespace blockeditortest;

// The section sign, given by its code point so that the tests do not depend on the encoding of
// this source.
const QChar macroSection(0x00A7);

// A macro "mc" between a feeding block and a sink: inputs u (uniform, fed),
// v (varying), w (flagged as an output argument), outputs Result (fed on) and o1.
class MacroBlockEditor : public ::testing::Test {
protected:
    // Runs before each test and again in loops that need an unedited macro for every case. The
    // flags are added with |= so that those set by addInput stay.
    void SetUp() override
    {
        OxQuestions::reset();
        source = std::make_unique<TShaderBlock>(QStringLiteral("src"), 0, 0, BlockKind::Function, QString(), true);
        TShaderOutput* feed = addOutput(source.get(), "s", 0);
        macro = std::make_unique<TShaderBlock>(QStringLiteral("mc"), 100, 0, BlockKind::Macro, QStringLiteral("%1%"), true);
        TShaderOutput* result = addOutput(macro.get(), "Result", 0);
        TShaderInput* u = addInput(macro.get(), "u");
        u->flags |= PortFlag::Uniform;
        feed->connectInput(u);
        addInput(macro.get(), "v")->flags |= PortFlag::Varying;
        // w stands in the list of inputs but carries the flag of an output argument. The dialog
        // goes by the flag and shows "output", so selecting this row is enough to make the form
        // differ from the port.
        addInput(macro.get(), "w")->flags |= PortFlag::OutputArgument;
        addOutput(macro.get(), "o1");
        macro->globalCode = QStringLiteral("float g() { return 1; }");
        macro->initializeCode = QStringLiteral("float k = %1%;");
        sink = std::make_unique<TShaderBlock>(QStringLiteral("sink"), 200, 0, BlockKind::Function, QString(), true);
        result->connectInput(addInput(sink.get(), "r"));
    }
    void TearDown() override { OxQuestions::reset(); }

    std::unique_ptr<TShaderBlock> source;
    std::unique_ptr<TShaderBlock> macro;
    std::unique_ptr<TShaderBlock> sink;
};

// The class text settles two things: whether the port is an input or an output, and whether it is
// uniform or varying. A change of direction asks first and ends with a port of the other kind; a
// change of storage only alters flags, so the port keeps its connection and nothing is asked.
TEST_F(MacroBlockEditor, theClassListGivesDirectionAndStorage)
{
    struct Case {
        const char* name;
        std::function<void(MacroDialog&)> edit;
        QList<int> answers; // the choices of the boxes, in order
        QString variable;   // the port looked at after OK
        bool output;        // ... is an output
        quint32 flags;      // ... of these class flags (0x1, 0x100, 0x200, 0x400)
        bool connected;     // ... and keeps a connection
        QStringList questions;
    };
    // arg() puts the port's name in place of %1. The ports v, w and o1 have no connections, and
    // the question is asked all the same.
    const QString direction = QStringLiteral("Input/Output Change: Changing input/output type of parameter \"%1\" will "
                                             "disconnect all active connections. Are you sure?");
    // The expected flags are complete: u turned varying must have Varying alone, so Uniform has to
    // be taken away, while ticking "required" adds its flag and leaves Uniform in place.
    const QList<Case> cases{
        {"input becomes output uniform",
         [](MacroDialog& d) { selectRow(d, "v"), d.fclass->setCurrentText("output uniform"); },
         {0},
         "v",
         true,
         PortFlag::OutputArgument | PortFlag::Uniform,
         false,
         {direction.arg("v")}},
        {"uniform becomes varying and keeps its feed",
         [](MacroDialog& d) { selectRow(d, "u"), d.fclass->setCurrentText("varying"); },
         {},
         "u",
         false,
         PortFlag::Varying,
         true,
         {}},
        {"required is ticked",
         [](MacroDialog& d) { selectRow(d, "u"), d.frequired->setChecked(true); },
         {},
         "u",
         false,
         PortFlag::Required | PortFlag::Uniform,
         true,
         {}},
        // An input flagged as an output argument shows "output": a pending direction change.
        {"output-argument input turns into an output",
         [](MacroDialog& d) { selectRow(d, "w"); },
         {0, 0},
         "w",
         true,
         PortFlag::OutputArgument,
         false,
         {"Values Modified: Apply your changes?", direction.arg("w")}},
        {"output becomes an input",
         [](MacroDialog& d) { selectRow(d, "o1"), d.fclass->setCurrentText("default"); },
         {0},
         "o1",
         false,
         0,
         false,
         {direction.arg("o1")}},
    };
    for (const Case& c : cases) {
        SetUp();
        // For w two answers are queued: the first applies the pending change when its row is left,
        // the second agrees to the change of direction that follows from it.
        for (int answer : c.answers)
            OxQuestions::queueChoice(answer);
        {
            MacroDialog dialog(macro.get(), nullptr);
            c.edit(dialog);
            if (c.variable == QLatin1String("w"))
                selectRow(dialog, "u"); // leaving the row asks
            dialog.accept();
            EXPECT_TRUE(dialog.isAccepted()) << c.name;
            EXPECT_TRUE(dialog.hasChanged()) << c.name;
        }
        EXPECT_EQ(OxQuestions::askedQuestions(), c.questions) << c.name;
        const TShaderInOutBase* port = findPort(macro.get(), c.variable);
        ASSERT_NE(port, nullptr) << c.name;
        // findPort looks through both lists, so only the cast tells which kind of port was found.
        EXPECT_EQ(dynamic_cast<const TShaderOutput*>(port) != nullptr, c.output) << c.name;
        // The mask 0x701 is 0x1 + 0x100 + 0x200 + 0x400, the flags that Case speaks of. Other bits
        // a port may carry do not count here.
        EXPECT_EQ(port->flags & 0x701u, c.flags) << c.name;
        EXPECT_EQ(isConnected(port), c.connected) << c.name;
        // No case edits Result, so it must go on feeding the sink.
        EXPECT_TRUE(isConnected(macro->outputs[0])) << c.name;
    }
}

TEST_F(MacroBlockEditor, rowsShowTheClassAndAskNothingWithoutEdits)
{
    MacroDialog dialog(macro.get(), nullptr);
    EXPECT_EQ(column(dialog, 3), (QStringList{"u", "v", "w", "o1"}));
    EXPECT_EQ(column(dialog, 0), (QStringList{"1", "2", "3", "4"}));
    // The ports are listed as u, v, w, o1, but w is visited last: moving on from its row would
    // bring up a box and spoil the check after the loop.
    const struct {
        const char* variable;
        const char* classText;
    } rows[] = {{"u", "uniform"}, {"v", "varying"}, {"o1", "output"}, {"w", "output"}};
    for (const auto& row : rows) {
        selectRow(dialog, row.variable);
        EXPECT_EQ(dialog.fclass->currentText(), QLatin1String(row.classText)) << row.variable;
    }
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList{}); // leaving "w" was not asked before now
    EXPECT_TRUE(dialog.fieldsDiffer());                      // "w" is an input shown as an output

    // "output uniform" on an applied output shows its words in the "Type" column.
    OxQuestions::queueChoice(1); // discard the pending change of "w"
    selectRow(dialog, "o1");
    dialog.fclass->setCurrentText("output uniform");
    // doModify() applies the fields to the working copy and leaves the dialog open, so the row
    // shows the new class without an OK. Entry 3 of the column is the row of o1.
    dialog.doModify();
    EXPECT_EQ(column(dialog, 2).at(3), QStringLiteral("output uniform float"));
    EXPECT_EQ(dialog.fresultname->text(), QStringLiteral("Result"));
    // The fields are compared with the macro itself, which is still unedited because accept() was
    // not called.
    EXPECT_EQ(dialog.fglobalcode->toPlainText(), macro->globalCode);
    EXPECT_EQ(dialog.finitcode->toPlainText(), macro->initializeCode);
    EXPECT_EQ(dialog.fevalcode->toPlainText(), QStringLiteral("%1%"));
}

// Each case changes one text and reads it back through `read` from the block itself, once the
// dialog is gone.
TEST_F(MacroBlockEditor, blockLevelTextsAreWrittenBackAndMarkTheBlockChanged)
{
    struct Case {
        const char* name;
        std::function<void(MacroDialog&)> edit;
        std::function<QString(const TShaderBlock&)> read;
        QString expected;
    };
    const QList<Case> cases{
        {"global code", [](MacroDialog& d) { d.fglobalcode->setPlainText("float h;"); },
         [](const TShaderBlock& b) { return b.globalCode; }, "float h;"},
        {"initialize code", [](MacroDialog& d) { d.finitcode->setPlainText("float k = 2;"); },
         [](const TShaderBlock& b) { return b.initializeCode; }, "float k = 2;"},
        {"evaluate code", [](MacroDialog& d) { d.fevalcode->setPlainText("(%1% * 2)"); },
         [](const TShaderBlock& b) { return b.evaluateCode; }, "(%1% * 2)"},
        {"required blocks", [](MacroDialog& d) { d.freqblocks->setText("Half"); },
         [](const TShaderBlock& b) { return b.requiredBlocks; }, "Half"},
        // The label follows the result's name; the result keeps its connection.
        {"result name", [](MacroDialog& d) { d.fresultname->setText("Out"); },
         [](const TShaderBlock& b) { return b.outputs[0]->getName() + '/' + b.outputs[0]->label; }, "Out/Out"},
    };
    for (const Case& c : cases) {
        SetUp();
        // A macro without parameters: nothing but block-level texts.
        while (macro->inputs.size() > 0)
            macro->removeInput(macro->inputs.last());
        // Result was added first, so last() is o1. With o1 and the inputs gone the list has no
        // rows, and a change can only be noticed through the block-level fields.
        macro->removeOutput(macro->outputs.last());
        {
            MacroDialog dialog(macro.get(), nullptr);
            EXPECT_EQ(dialog.m_propertiesLV->topLevelItemCount(), 0) << c.name;
            EXPECT_EQ(dialog.fclass->currentText(), QStringLiteral("default")) << c.name;
            c.edit(dialog);
            dialog.accept();
            // Without the mark the designer would not save these edits.
            EXPECT_TRUE(dialog.hasChanged()) << c.name;
        }
        EXPECT_EQ(c.read(*macro), c.expected) << c.name;
        // The rename of the result has to work on the existing output; a new one in its place
        // would not feed the sink.
        EXPECT_TRUE(isConnected(macro->outputs[0])) << c.name;
        EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty()) << c.name;
    }
    // OK without edits changes nothing.
    MacroDialog untouched(macro.get(), nullptr);
    // This is the macro left over from the last case, with its result named "Out". The mark
    // belongs to the dialog, so a new one starts without it and accept() must not set it when
    // nothing was edited.
    untouched.accept();
    EXPECT_FALSE(untouched.hasChanged());
}

// A variable enclosed in two section signs passes on the output o1. Without the closing sign it is
// refused there, and the complete form is refused on the input u. The validator accepts all three
// while typing; the decision falls in accept(), which knows the port's direction.
TEST_F(MacroBlockEditor, sectionVariablesAreForOutputsWhenBothEndsCarryTheSign)
{
    struct Case {
        const char* row;
        QString variable;
        bool accepted;
    };
    const QList<Case> cases{
        {"o1", macroSection + QStringLiteral("t1") + macroSection, true},
        {"o1", macroSection + QStringLiteral("t1"), false},
        {"u", macroSection + QStringLiteral("t1") + macroSection, false},
    };
    for (const Case& c : cases) {
        SetUp();
        MacroDialog dialog(macro.get(), nullptr);
        // The validator lets the sign be typed.
        int position = 0;
        // validate() takes its arguments by reference and may change them, so it gets a copy and
        // the case's own text is set below.
        QString typed = c.variable;
        EXPECT_EQ(dialog.fname->validator()->validate(typed, position), QValidator::Acceptable);
        selectRow(dialog, c.row);
        dialog.fname->setText(c.variable);
        dialog.accept();
        EXPECT_EQ(dialog.isAccepted(), c.accepted) << c.variable.toStdString();
        EXPECT_EQ(OxQuestions::askedQuestions().size(), c.accepted ? 0 : 1) << c.variable.toStdString();
        // value(0) gives an empty text when nothing was asked, so an absent box fails the check
        // instead of reading past the end of the list.
        if (!c.accepted)
            EXPECT_TRUE(OxQuestions::askedQuestions().value(0).startsWith("Parameter Error:"));
    }
}

// Both edits, a new port and a deleted one, change the ports of the working copy before the dialog
// is cancelled, so this goes further than discarding typed text.
TEST_F(MacroBlockEditor, cancelLeavesTheBlockAndReadsUnchanged)
{
    const QList<std::function<void(MacroDialog&)>> edits{
        [](MacroDialog& d) { d.doNew(); },
        [](MacroDialog& d) {
            OxQuestions::queueChoice(0);
            selectRow(d, "v");
            d.doDelete();
        },
    };
    for (const auto& edit : edits) {
        SetUp();
        {
            MacroDialog dialog(macro.get(), nullptr);
            // Typed while the first row, u, is shown. doNew() takes it as the variable of the new
            // port; in the other case it is an edit still pending when the row changes.
            dialog.fname->setText("x");
            edit(dialog);
            // Shows that the edit did reach the working copy; otherwise the unchanged block below
            // would prove nothing.
            ASSERT_TRUE(dialog.hasChanged());
            OxQuestions::queueChoice(1); // discard whatever is pending
            dialog.reject();
            // reject() takes the mark back, so a cancelled dialog does not report anything to
            // save.
            EXPECT_FALSE(dialog.hasChanged());
            EXPECT_EQ(dialog.result(), QDialog::Rejected);
        }
        // Three inputs and two outputs are what SetUp made, so neither the added nor the deleted
        // port has come through to the macro.
        EXPECT_EQ(macro->inputs.size(), 3);
        EXPECT_EQ(macro->outputs.size(), 2);
        EXPECT_TRUE(isConnected(macro->inputs[0]));
    }
}

TEST_F(MacroBlockEditor, newTakesTheOutputClassesAndTheInsertMenusSeeTheCopy)
{
    for (const char* classText : {"output", "output varying", "output uniform"}) {
        SetUp();
        MacroDialog dialog(macro.get(), nullptr);
        selectRow(dialog, "u");
        // o1 is taken, so the new port gets a 1 appended to the whole name and becomes o11, not
        // o2. The selected row is the input u, but the class shown decides, and with an output
        // class a taken name is numbered.
        dialog.fname->setText("o1");
        dialog.fclass->setCurrentText(classText);
        dialog.doNew();
        TShaderInOutBase* made = findPort(dialog.workBlock(), "o11");
        ASSERT_NE(made, nullptr) << classText;
        EXPECT_NE(dynamic_cast<TShaderOutput*>(made), nullptr) << classText;
        // All three output classes share this flag; "varying" and "uniform" come on top of it.
        EXPECT_TRUE(made->hasFlag(PortFlag::OutputArgument)) << classText;
        // The insert menus have to read the working copy. With the macro itself they would not
        // offer o11 until the dialog was accepted.
        EXPECT_EQ(dialog.finitcode->m_block, dialog.workBlock());
        EXPECT_EQ(dialog.fevalcode->m_block, dialog.workBlock());
    }
}

// The parts are found by object name, so the names are as much a part of this check as the texts
// and sizes.
TEST_F(MacroBlockEditor, theFormHasItsNamedPartsAndIsShown)
{
    MacroDialog dialog(macro.get(), nullptr);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("OxShaderMacroDlg"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Shader Builder : Macro Block Editor (mc)"));
    EXPECT_GE(dialog.width(), 562);
    EXPECT_GE(dialog.height(), 575);
    for (const char* name : {"m_divider",
                             "layout7",
                             "m_propertiesLV",
                             "shaderAttribs",
                             "fnew",
                             "fremove",
                             "m_requiredFunctionLabel",
                             "freqblocks",
                             "m_resultNameLabel",
                             "fresultname",
                             "m_resultTypeLabel",
                             "fresult",
                             "m_codeTW",
                             "globalCodeW",
                             "fglobalcode",
                             "initializationW",
                             "finitcode",
                             "evaluationW",
                             "fevalcode",
                             "defaultValueLabel",
                             "fclass",
                             "ftype",
                             "fname",
                             "frequired",
                             "fcaption",
                             "flabel",
                             "fdefault"})
        EXPECT_NE(dialog.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    // The tests above use the entries by their text: default, uniform, varying, output, output
    // varying and output uniform.
    EXPECT_EQ(dialog.fclass->count(), 6);
    EXPECT_EQ(dialog.m_codeTW->tabText(0), QStringLiteral("Global Code"));
    EXPECT_EQ(dialog.m_codeTW->tabText(1), QStringLiteral("Initialization Code"));
    EXPECT_EQ(dialog.m_codeTW->tabText(2), QStringLiteral("Evaluation Code"));
    // The cast gives null for any other widget type: the global code has a plain editor, while the
    // other two code fields are of the type that knows the block's ports.
    EXPECT_EQ(qobject_cast<TMyFTextEdit*>(dialog.fglobalcode), nullptr);
    EXPECT_EQ(dialog.m_resultNameLabel->text(), QStringLiteral("Macro Result Name:"));
    EXPECT_EQ(dialog.fevalcode->whatsThis(),
              QStringLiteral("Code that evaluates the macro expression. Must be a valid RSL expression."));
    // Shown before grabbing so that the layout is done; the picture is saved for viewing and not
    // compared.
    dialog.show();
    oxtest::saveArtefact(dialog.grab().toImage(), QStringLiteral("MacroBlockEditor.dialog.png"));
}

// The library opens the editor of a block's kind on its prototype.
TEST(UserBlockEditing, editParametersOpensTheEditorOfTheKindAndAnswersItsOutcome)
{
    // Both blocks are made in memory with paths that lead nowhere, so the outcome cannot depend on
    // a library file.
    TFunction function(RslType::Float, QStringLiteral("/nonexistent/Half.oxb"), QString(), QString(), QStringLiteral("Half"));
    TMacro macro(QStringLiteral("%1%"), QStringLiteral("/nonexistent/Blend.oxb"), QStringLiteral("Blend"), RslType::Color,
                 QString(), 0, QString());
    // Held as TUserBlock pointers, so the loop makes the same call for both and the kind of block
    // alone decides which editor opens.
    const struct {
        TUserBlock* block;
        const char* title;
    } blocks[] = {{&function, "Shader Builder : Function Block Editor (Half)"},
                  {&macro, "Shader Builder : Macro Block Editor (Blend)"}};
    for (const auto& each : blocks)
        for (int result : {QDialog::Accepted, QDialog::Rejected}) {
            OxQuestions::reset();
            // Stands for the user's OK or Cancel. The title of the dialog is recorded among the
            // questions, which is how the last check in the loop tells the two editors apart.
            OxQuestions::queueDialogResult(result);
            EXPECT_EQ(each.block->editParameters(), result == QDialog::Accepted) << each.title;
            EXPECT_EQ(OxQuestions::askedQuestions(), QStringList{each.title});
        }
    // A plain TEST has no TearDown from the fixture, so the shared queue and record are cleared
    // here for whichever test runs next.
    OxQuestions::reset();
}

} // namespace
