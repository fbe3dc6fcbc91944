// Expanding a macro block's texts: arguments, parameter and local-variable
// markers, and the boxes of malformed markers.
#include "macrocode.h"
#include "macrocreationscope.h"
#include "oxquestions.h"
#include "tshaderblock.h"
#include "tshaderinoutbase.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Two of these signs enclose the name of a macro's local variable, in the way two "%" enclose the
// number of a parameter.
const QChar macroSection(0x00A7);

// `text` goes in as the argument list, joined by "~~", and comes out as the expanded expression.
// The expanded initialize code is appended to `body` with a closing newline; empty initialize code
// adds nothing, not even the newline.
TEST(MacroCode, expandsParameterMarkersWithoutScanningInsertedText)
{
    // In the first row "C~~k" gives %1% = C and %2% = k. The second row passes "%1%" itself as an
    // argument: it must reach the result as plain text, so inserted text may not be searched for
    // markers again. In the fourth row the middle argument is empty, so %2% vanishes and "ac"
    // remains.
    const struct {
        const char* arguments;
        const char* evaluate;
        const char* initialize;
        const char* expression;
        const char* body;
    } cases[] = {
        {"C~~k", "(%2% * (%1% + ambient()))", "", "(k * (C + ambient()))", ""},
        {"%1%~~x", "%1% + %2%", "float y = %1%;", "%1% + x", "float y = %1%;\n"},
        {"a~~", "[%1%]", "", "[a]", ""},
        {"a~~~~c", "%1%%2%%3%", "", "ac", ""},
        {"", "plain", "", "plain", ""},
    };
    for (const auto& row : cases) {
        QString text = QLatin1String(row.arguments);
        QString body = QStringLiteral("before\n");
        EXPECT_TRUE(expandMacroCode(text, body, QLatin1String(row.evaluate), QLatin1String(row.initialize), {}));
        EXPECT_EQ(text, QLatin1String(row.expression)) << row.arguments;
        EXPECT_EQ(body, QStringLiteral("before\n") + QLatin1String(row.body)) << row.arguments;
    }
}

// The count is not read directly: a marker %n% is accepted just as long as n does not exceed it. A
// trailing separator opens no further argument, while two adjacent separators enclose an empty
// one.
TEST(MacroCode, argumentCountsShowInTheRangeCheck)
{
    // "a~~" holds one argument, "a~~~~c" three, the empty text none.
    const struct {
        const char* arguments;
        int accepted;
    } cases[] = {{"a~~", 1}, {"a~~~~c", 3}, {"", 0}};
    for (const auto& row : cases) {
        OxQuestions::reset();
        for (int number = 1; number <= 4; ++number) {
            // A refused number shows a box, so an answer has to be waiting before the call.
            if (number > row.accepted)
                OxQuestions::queueButton(QMessageBox::Ok);
            QString text = QLatin1String(row.arguments);
            QString body;
            // arg() replaces the "%1" inside "%%1%" and leaves the outer signs, so number 3 gives
            // the marker "%3%".
            EXPECT_EQ(expandMacroCode(text, body, QStringLiteral("%%1%").arg(number), QString(), {}), number <= row.accepted)
                << row.arguments << " " << number;
        }
        OxQuestions::reset();
    }
}

TEST(MacroCode, malformedMarkersShowTheirBoxAndLeaveTheBodyAlone)
{
    // The text "a~~b" used below holds two arguments, so 3 is the first number too high, and 0 is
    // refused because numbering starts at 1. "-1" does parse as a number and therefore gets the
    // range message, not the value message. In the last row the expression is well formed and only
    // the initialize code has an odd "%", yet the body must still be untouched.
    const struct {
        const char* evaluate;
        const char* initialize;
        const char* question;
    } cases[] = {
        {"%abc%", "", "Value Error: Token \"abc\" is not a number. Please choose a numeric value."},
        {"%%", "", "Value Error: Token \"\" is not a number. Please choose a numeric value."},
        {"%0%", "", "Range Error: Parameter ID \"0\" is out of range. Please choose a lower value."},
        {"%3%", "", "Range Error: Parameter ID \"3\" is out of range. Please choose a lower value."},
        {"%-1%", "", "Range Error: Parameter ID \"-1\" is out of range. Please choose a lower value."},
        {"50% gray", "", "Mismatch Error: There is a mismatch in the number of \"%\" markers."},
        {"%1%", "float x = %1% %;", "Mismatch Error: There is a mismatch in the number of \"%\" markers."},
    };
    for (const auto& row : cases) {
        OxQuestions::reset();
        OxQuestions::queueButton(QMessageBox::Ok);
        QString text = QStringLiteral("a~~b");
        QString body = QStringLiteral("kept\n");
        EXPECT_FALSE(expandMacroCode(text, body, QLatin1String(row.evaluate), QLatin1String(row.initialize), {}));
        EXPECT_EQ(body, QStringLiteral("kept\n"));
        EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(QLatin1String(row.question))) << row.evaluate;
        // No answer left over means the box really took the queued one.
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    }

    // An unpaired local-variable sign gives the same mismatch message with its own sign in it, and
    // the argument text is left unexpanded.
    OxQuestions::reset();
    OxQuestions::queueButton(QMessageBox::Ok);
    QString text = QStringLiteral("a");
    QString body;
    EXPECT_FALSE(expandMacroCode(text, body, QStringLiteral("%1%"), QStringLiteral("float ") + macroSection + "x = 1;", {}));
    EXPECT_EQ(text, QStringLiteral("a"));
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList(QStringLiteral("Mismatch Error: There is a mismatch in the number of \"") + macroSection +
                          QStringLiteral("\" markers.")));
    OxQuestions::reset();
}

TEST(MacroCode, localVariableMarkersBecomeFreshNamesThatTheirOutputsTake)
{
    TShaderBlock macro(QStringLiteral("m"), 0, 0, BlockKind::Macro, QString(), false);
    const QString marker = macroSection + QStringLiteral("x") + macroSection;
    TShaderOutput* result = macro.addOutput(0, QStringLiteral("Result"), RslType::Float, 0, QString());
    TShaderOutput* extra = macro.addOutput(0, QStringLiteral("x"), RslType::Float, 0, QString());
    // Only this output carries the marker as its variable, so it alone should receive the
    // generated name; `result` has none and stays empty.
    extra->variable = marker;
    macro.resetCodeGeneration();
    // One name is drawn and dropped after the reset, so the expansion is expected to take ___mV1.
    newVariableName();

    QString text = QStringLiteral("2");
    QString body;
    // The marker occurs twice in the initialize code and once in the expression; all three must
    // become the same name, or the expression would read an undeclared variable.
    EXPECT_TRUE(expandMacroCode(
        text, body, marker + QStringLiteral(" + %1%"),
        QStringLiteral("float ") + marker + QStringLiteral(" = %1%; ") + marker + QStringLiteral(" += 1;"), macro.outputs));
    EXPECT_EQ(text, QStringLiteral("___mV1 + 2"));
    EXPECT_EQ(body, QStringLiteral("float ___mV1 = 2; ___mV1 += 1;\n"));
    EXPECT_EQ(extra->generatedName, QStringLiteral("___mV1"));
    EXPECT_TRUE(result->generatedName.isEmpty());

    // Without initialize code the markers of the expression stay as they are.
    text = QStringLiteral("2");
    body.clear();
    EXPECT_TRUE(expandMacroCode(text, body, marker, QString(), macro.outputs));
    EXPECT_EQ(text, marker);
    EXPECT_TRUE(body.isEmpty());
}

TEST(MacroCode, creationModeEndsOnEveryWayOutOfItsScope)
{
    EXPECT_FALSE(macroCreationMode);
    {
        MacroCreationScope scope;
        EXPECT_TRUE(macroCreationMode);
    }
    EXPECT_FALSE(macroCreationMode);
    try {
        MacroCreationScope scope;
        // Unwinding destroys the scope before the handler runs, so the flag must already be down
        // inside the catch block. A plain reset after the throwing call would be skipped.
        throw std::runtime_error("capture failed");
    } catch (const std::runtime_error&) {
        EXPECT_FALSE(macroCreationMode);
    }
}

} // namespace
