/*
 * Checks the script that generateRenderTimeScript makes from a render-time block, along with the
 * block's defaults, its cloning and the quoting of strings. The fixture joins parameter outputs to
 * the block's inputs; the tests then generate the script, compare it whole or in fragments and
 * have it parsed by both the Qt script engine and node. In the script, inputs become ___tokenN
 * variables and user attributes ___attributeN variables. They are set up before the user code and
 * compared with their starting values after it, so that changed values are handed back to the
 * shader.
 */
#include "oxtesthelpers.h"
#include "scriptliteral.h"
#include "tblocklist.h"
#include "trendertimeblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QDir>
#include <QFile>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A parameter source for the render-time block's inputs: one output per property.
struct RenderTimeFixture {
    // Holds the outputs that feed the block; the generated script finds a parameter by the name of
    // such an output.
    TShaderBlock parameters{QStringLiteral("User Parameters"), 0, 0, BlockKind::Variable, QString(), false};
    TRenderTimeBlock block{QString(), 0, 0};

    // Makes a source output and an input of the same name and type and joins them. `property` ends
    // up in findProperty() and `variable` in the call that sets the token: "Gloss" and "gloss" in
    // the worked example.
    TShaderInput* connectedInput(qint32 type, const QString& property, qint32 propertyClass, const QString& variable,
                                 quint32 flags = 0)
    {
        TShaderOutput* source = parameters.addOutput(MappingMode::None, property, type, flags, QString());
        source->propertyClass = propertyClass;
        source->variable = variable;
        TShaderInput* input = block.addInput(property, type, 0);
        source->connectInput(input);
        return input;
    }
    // `name` and `token` become the two strings of the set call, such as "user" and "boost".
    // `start` goes into the script as code, so a text value has to bring its own quotes.
    TShaderOutput* attribute(qint32 type, const QString& name, const QString& token, const QString& start, quint32 flags = 0)
    {
        TShaderOutput* output = block.addOutput(MappingMode::None, name, type, flags, QString());
        output->variable = token;
        output->defaultValue = start;
        return output;
    }
};

// The script as the attributes templates run it: the owner declared before it.
void expectRenderTimeScriptParses(const QString& script)
{
    const QString program = QStringLiteral("var Shader; var App;\n") + script;
    // Only the syntax is checked and nothing runs, so Shader and App need no real objects. A
    // script that breaks off too early gives Intermediate, which fails here just as an error does.
    const QScriptSyntaxCheckResult check = QScriptEngine::checkSyntax(program);
    EXPECT_EQ(check.state(), QScriptSyntaxCheckResult::Valid) << check.errorMessage().toStdString() << "\n"
                                                              << script.toStdString();
    // Deletes the folder with the script at the end of this function, after node has finished with
    // it.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rendertime.js"));
    QFile file(path);
    // A failed ASSERT leaves this helper only; the calling test goes on to its next statement.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(program.toUtf8());
    // Closing writes out what is still buffered; without it node could read a file that is cut
    // short.
    file.close();
    const oxtest::ProcessResult node = oxtest::runProgram(QStringLiteral("node"), {QStringLiteral("--check"), path});
    EXPECT_EQ(node.exitCode, 0) << node.error.toStdString();
}

} // namespace

TEST(RenderTimeBlock, isACustomRenderTimeBlockWithTheScriptOutputAndTheDefaultScript)
{
    const TRenderTimeBlock block(QStringLiteral("ev"), 3, 4);
    // The first constructor argument is stored in evaluateCode, checked below, and does not become
    // the block's name, which is fixed.
    EXPECT_EQ(block.name, QStringLiteral("RenderTime Script"));
    EXPECT_EQ(block.kind, 9);
    EXPECT_TRUE(block.custom);
    EXPECT_EQ(block.evaluateCode, QStringLiteral("ev"));
    EXPECT_TRUE(block.inputs.isEmpty());
    // A block without any ports of the user already has this one output, which is why the other
    // tests find their attributes from outputs[1] on.
    ASSERT_EQ(block.outputs.size(), 1);
    EXPECT_EQ(block.outputs[0]->name, QStringLiteral("Script"));
    EXPECT_EQ(block.outputs[0]->type, RslType::Variable);
    EXPECT_EQ(block.outputs[0]->flags, 0x2028u);
    EXPECT_EQ(block.initializeCode, QStringLiteral("var oNode = App.getRenderMgr().getActiveRenderer().getCurrentNode();\n"
                                                   "var oOWNER = Shader.getOwner();\n"));
}

TEST(RenderTimeBlock, cloningKeepsTheClassTextsAndPorts)
{
    RenderTimeFixture fixture;
    fixture.connectedInput(RslType::Float, QStringLiteral("Gloss"), PropertyClass::Float, QStringLiteral("gloss"));
    fixture.attribute(RslType::Float, QStringLiteral("user"), QStringLiteral("boost"), QStringLiteral("1"));
    fixture.block.initializeCode = QStringLiteral("%2% = %1%;");
    std::unique_ptr<TShaderBlock> copy(cloneShaderBlock(&fixture.block, nullptr, false));
    // The copy comes back as a plain TShaderBlock pointer, so this cast is what shows that the
    // class was kept and not only the fields.
    ASSERT_NE(dynamic_cast<TRenderTimeBlock*>(copy.get()), nullptr);
    EXPECT_EQ(copy->initializeCode, fixture.block.initializeCode);
    EXPECT_EQ(copy->inputs.size(), 1);
    // The Script output and "user". The constructor already makes a Script output, so a clone that
    // merely added the source's outputs would end up with three.
    ASSERT_EQ(copy->outputs.size(), 2);
    EXPECT_EQ(copy->outputs[0]->name, QStringLiteral("Script"));
}

TEST(RenderTimeScript, theWorkedExampleGivesItsExactText)
{
    RenderTimeFixture fixture;
    fixture.connectedInput(RslType::Float, QStringLiteral("Gloss"), PropertyClass::Float, QStringLiteral("gloss"));
    fixture.attribute(RslType::Float, QStringLiteral("user"), QStringLiteral("boost"), QStringLiteral("1"));
    // Markers count the inputs first and the attributes after them: with one input, %1% is
    // ___token1 and %2% is ___attribute1.
    fixture.block.initializeCode = QStringLiteral("%2% = %1% * 2;");
    // The className() test leaves the token undefined when the property is missing or of another
    // class. The Orig copies keep the starting values, so only changes are written back. With a
    // gloss of 0.25, ___attribute1 goes from 1 to 0.5 and is set, while ___token1 is only read and
    // its branch is skipped.
    const QString expected =
        " var ___token1Property = oOWNER.findProperty( \"Gloss\" );\n"
        " var ___token1 = (___token1Property && ___token1Property.className() == \"OxFloatProperty\") ? "
        "___token1Property.getValue() : undefined;\n"
        " var ___token1Orig = ___token1;\n"
        " var ___attribute1 = 1;\n"
        " var ___attribute1Orig = ___attribute1;\n"
        "\n\n//User Code\n{\n___attribute1 = ___token1 * 2;\n}\n\n"
        "// Tokens\n"
        "if( (___token1Orig != ___token1) && (___token1 != undefined) )\n{\n\tShader.setFloatToken( \"gloss\", ___token1 );\n}\n"
        "// Attributes\n"
        " if( (___attribute1Orig != ___attribute1) && (___attribute1 != undefined) )\n{\n"
        "\tShader.setFloatAttrib( \"user\", \"boost\", ___attribute1 );\n}\n";
    const QString script = generateRenderTimeScript(&fixture.block);
    EXPECT_EQ(script, expected);
    expectRenderTimeScriptParses(script);
}

TEST(RenderTimeScript, edgeCasesGiveTheirLinesAndEveryScriptParses)
{
    // `build` fills an empty fixture; each text in `present` must occur in the script and none of
    // those in `absent` may.
    struct Case {
        const char* what;
        std::function<void(RenderTimeFixture&)> build;
        QStringList present;
        QStringList absent;
    };
    // The first row has no inputs and no user attributes: no variable is declared and the "//
    // Tokens" heading is left out, while "// Attributes" stays. In the second row an input without
    // a source still gets its variables, all undefined, but no call that sets it.
    const QList<Case> cases = {
        {"script output only",
         [](RenderTimeFixture& f) { f.block.initializeCode = QStringLiteral("x = 1;"); },
         {"\n\n//User Code\n{\nx = 1;\n}\n\n// Attributes\n"},
         {"// Tokens", " var "}},
        {"unconnected float input",
         [](RenderTimeFixture& f) { f.block.addInput(QStringLiteral("in"), RslType::Float, 0); },
         {" var ___token1Property = undefined;\n var ___token1 = undefined;\n var ___token1Orig = ___token1;\n", "// Tokens\n"},
         {"Shader.set"}},
        {"bool, enum and no property class",
         [](RenderTimeFixture& f) {
             // The property class picks the getter: getBoolValue for Bool, getStringValue for
             // Enum. A source without a class is compared with "<None>" and read by getValue.
             f.connectedInput(RslType::Float, QStringLiteral("B"), PropertyClass::Bool, QStringLiteral("b"));
             f.connectedInput(RslType::String, QStringLiteral("E"), PropertyClass::Enum, QStringLiteral("e"));
             f.connectedInput(RslType::Float, QStringLiteral("N"), PropertyClass::None, QStringLiteral("n"));
         },
         {"___token1Property.getBoolValue()", "___token2Property.getStringValue()",
          "== \"<None>\") ? ___token3Property.getValue()", "Shader.setStringToken( \"e\", ___token2 );"},
         {}},
        {"variable and variant inputs",
         [](RenderTimeFixture& f) {
             // A Variable input gets no property lines but still uses up number 1, so the Variant
             // after it is ___token2. Neither of them is written back.
             f.block.addInput(QStringLiteral("v"), RslType::Variable, 0);
             f.connectedInput(RslType::Variant, QStringLiteral("W"), PropertyClass::Float, QStringLiteral("w"));
             f.block.initializeCode = QStringLiteral("a = %1% + %2%;");
         },
         {"a = ___token1 + ___token2;", " var ___token2Property = oOWNER", " var ___token2Orig = ___token2;\n"},
         {"___token1Property", "Shader.set"}},
        {"empty variable and render-time flag",
         [](RenderTimeFixture& f) {
             // Without a variable there is no token name to set, so no call takes ___token1. The
             // render-time flag makes the Orig copy undefined, so any defined value differs from
             // it and is written even when the user code leaves it alone.
             f.connectedInput(RslType::Color, QStringLiteral("C"), PropertyClass::Color, QString());
             f.connectedInput(RslType::Color, QStringLiteral("D"), PropertyClass::Color, QStringLiteral("d"),
                              PortFlag::RenderTime);
         },
         {" var ___token2Orig = undefined;\n", "getColorValue", "Shader.setColorToken( \"d\", ___token2 );"},
         {"___token1 );"}},
        {"percent and variable attributes",
         [](RenderTimeFixture& f) {
             // Percent turns the float into an integer for the set call. The Variable attribute in
             // the middle is declared but never set, and it keeps its number, so the string after
             // it is ___attribute3.
             f.attribute(RslType::Float, QStringLiteral("a"), QStringLiteral("p"), QString(), PortFlag::Percent);
             f.attribute(RslType::Variable, QStringLiteral("b"), QStringLiteral("q"), QString());
             f.attribute(RslType::String, QStringLiteral("c"), QStringLiteral("r"), QStringLiteral("\"text\""));
         },
         {"Shader.setIntegerAttrib( \"a\", \"p\", ___attribute1 );", " var ___attribute2 = undefined;\n",
          " var ___attribute3 = \"text\";\n", "Shader.setStringAttrib( \"c\", \"r\", ___attribute3 );"},
         {"___attribute2 );"}},
        {"markers past the attributes",
         [](RenderTimeFixture& f) {
             // Two inputs take %1% and %2%, two attributes %3% and %4%. No port is left for %5%,
             // so it stays in the text as written.
             f.block.addInput(QStringLiteral("i"), RslType::Float, 0);
             f.block.addInput(QStringLiteral("j"), RslType::Float, 0);
             f.attribute(RslType::Float, QStringLiteral("a"), QStringLiteral("p"), QString());
             f.attribute(RslType::Float, QStringLiteral("b"), QStringLiteral("q"), QString());
             f.block.initializeCode = QStringLiteral("%3% = %1%; %4% = %2%; // %5%");
         },
         {"___attribute1 = ___token1; ___attribute2 = ___token2; // %5%"},
         {}},
        {"quotes, backslashes and line breaks in names",
         [](RenderTimeFixture& f) {
             // An unescaped quote here would end the literal after "Gl" and make App.quit() a
             // statement of its own. That script would still parse, so the fragment check is what
             // catches it, not the syntax check.
             f.connectedInput(RslType::Float, QStringLiteral("Gl\"); App.quit(); (\""), PropertyClass::Float,
                              QStringLiteral("g\\\n\"x"));
             // Carriage returns, line feeds and characters beyond ASCII in the two attribute
             // strings must come out as escapes as well.
             f.attribute(RslType::Float, QStringLiteral("u\r\"\\"), QStringLiteral("t\n\u00e9"), QString());
         },
         {"findProperty( \"Gl\\\"); App.quit(); (\\\"\" )", "setFloatToken( \"g\\\\\\n\\\"x\", ",
          "setFloatAttrib( \"u\\r\\\"\\\\\", \"t\\n\\u00e9\", "},
         {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Ports are only ever added and the numbers in the script count them, so each row needs a
        // fixture of its own.
        RenderTimeFixture fixture;
        row.build(fixture);
        const QString script = generateRenderTimeScript(&fixture.block);
        for (const QString& part : row.present)
            EXPECT_TRUE(script.contains(part)) << part.toStdString() << "\nin\n" << script.toStdString();
        for (const QString& part : row.absent)
            EXPECT_FALSE(script.contains(part)) << part.toStdString() << "\nin\n" << script.toStdString();
        // The right fragments could still stand in a broken script, so the whole text of each row
        // is parsed too.
        expectRenderTimeScriptParses(script);
    }
}

TEST(ScriptStringLiteral, escapesWhatWouldEndOrChangeTheLiteral)
{
    // An empty string still gives a pair of quotes, so the script has an argument at that place.
    EXPECT_EQ(scriptStringLiteral(QString()), QStringLiteral("\"\""));
    EXPECT_EQ(scriptStringLiteral(QStringLiteral("a\"b\\c\rd\ne")), QStringLiteral("\"a\\\"b\\\\c\\rd\\ne\""));
    // The bytes are UTF-8 for one two-byte and one three-byte character. Each becomes a single
    // escape with its code in four hex digits, 00e9 and 20ac, not one escape per byte.
    EXPECT_EQ(scriptStringLiteral(QString::fromUtf8("\xc3\xa9\xe2\x82\xac")), QStringLiteral("\"\\u00e9\\u20ac\""));
    QScriptEngine engine;
    const QString text = QString::fromUtf8("q\"\\\r\n\xc3\xa9");
    // Evaluating the literal must give back the text it was made from, which also catches escapes
    // that look right but mean something else.
    EXPECT_EQ(engine.evaluate(scriptStringLiteral(text)).toString(), text);
}
