/*
 * Checks the script statements that shader parameters turn into, mostly by comparing the generated
 * text exactly. A test fills a definition with parameters, links them to the root or to the
 * render-time block and then asks for the lines. The links have to be made first, because they
 * decide whether a deferred parameter has a shader variable. Inputs of a function block are tested
 * without a definition, by calling the line functions directly. Where exact text is not enough,
 * the script engine parses the statements or runs them.
 */
#include "parameternetwork.h"
#include "shaderpropertylines.h"
#include "trendertimeblock.h"
#include "trootblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QScriptEngine>
#include <gtest/gtest.h>

namespace {

// A surface definition whose user parameters feed its root or its
// render-time block; the test adds the parameters it needs and builds the
// lines of every root.
struct PropertyLineDefinition : ParameterNetwork {
    // Member initializers run before the constructor body, so the block exists by the time it is
    // put into the definition's list. The pointer is kept so that feedRenderTime() can add inputs
    // to it.
    TRenderTimeBlock* renderTime = new TRenderTimeBlock(QString(), 200, 0);

    PropertyLineDefinition() { definition.blocks.insert(1, renderTime); }

    // The name is passed twice, so a parameter left as it is shows the same text as name, label
    // and variable, as in `"both", "both", "both"`.
    TShaderOutput* parameter(const QString& name, qint32 type, qint32 propertyClass, quint32 flags = 0)
    {
        return add(name, type, propertyClass, name, flags);
    }
    // Each call adds a new input with the output's name and type to the render-time block, so
    // several parameters can feed it without sharing a port.
    void feedRenderTime(TShaderOutput* output) { output->connectInput(renderTime->addInput(output->name, output->type, 0)); }
};

// The statements are wrapped in a function because that is where they are to stand in a script.
// checkSyntax() parses without running, so the property functions they call need not exist, and
// empty text passes too.
void expectParsesInsideBuildFunction(const QString& lines)
{
    const QString program =
        QStringLiteral("function addFloatProperty() {}\nfunction buildShaderProperties() {\n") + lines + QStringLiteral("}\n");
    const QScriptSyntaxCheckResult check = QScriptEngine::checkSyntax(program);
    EXPECT_EQ(check.state(), QScriptSyntaxCheckResult::Valid) << check.errorMessage().toStdString() << "\n"
                                                              << lines.toStdString();
}

} // namespace

TEST(ShaderPropertyLines, aMappableFloatParameterGivesTheDocumentedStatement)
{
    PropertyLineDefinition fixture;
    fixture.feedRoot(fixture.addDiffuse(QString()));
    // The arguments run: group, name, label, shader variable, minimum, maximum, default. The ninth
    // is true because both limits are given, the tenth stands for percent, the next two for "can
    // be mapped" and "must be mapped", and the thirteenth names the map's variable.
    EXPECT_EQ(fixture.lines(), QStringLiteral("\taddFloatProperty( \"Shader Builder\", \"Kd\", \"Diffuse\", \"Kd\", 0, 1, 0.5, "
                                              "undefined, true, false, true, false, \"KdMap\", undefined );\n"));
}

TEST(ShaderPropertyLines, aDefinitionWithoutParametersGivesNoText)
{
    PropertyLineDefinition fixture;
    EXPECT_EQ(fixture.lines(), QString());
}

TEST(ShaderPropertyLines, aMapPortGetsNoLineAndItsTokenOnlyNamesTheMapOfItsParameter)
{
    PropertyLineDefinition fixture;
    // Only Kd is linked to the root. The map port is found by its name, which shows up as an
    // argument in the statement of Kd.
    TShaderOutput* kd = fixture.addDiffuse(QString());
    fixture.parameter(QStringLiteral("KdMap"), RslType::String, PropertyClass::Image, PortFlag::Mapped);
    fixture.feedRoot(kd);
    const QString lines = fixture.lines();
    // A statement for a visible parameter ends in one line break, so a count of 1 means that the
    // map port added none.
    EXPECT_EQ(lines.count(QLatin1Char('\n')), 1) << lines.toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("addImageProperty")));
    EXPECT_TRUE(lines.contains(QStringLiteral("\"KdMap\", undefined );")));
}

TEST(ShaderPropertyLines, aDeferredParameterFeedingOnlyRenderTimeBlocksHasNoShaderVariable)
{
    PropertyLineDefinition fixture;
    // An ordinary parameter without the deferred flag, linked to the root beside the special ones.
    fixture.feedRoot(fixture.parameter(QStringLiteral("anchor"), RslType::Float, PropertyClass::Float));
    // A deferred parameter has a shader variable only if at least one of its links leads to
    // something other than a render-time block. `late` feeds just such a block and `loose` feeds
    // nothing, so both give `undefined`.
    TShaderOutput* onlyRenderTime =
        fixture.parameter(QStringLiteral("late"), RslType::Float, PropertyClass::Float, PortFlag::Deferred);
    fixture.feedRenderTime(onlyRenderTime);
    TShaderOutput* unconnected =
        fixture.parameter(QStringLiteral("loose"), RslType::Float, PropertyClass::Float, PortFlag::Deferred);
    TShaderOutput* alsoShader =
        fixture.parameter(QStringLiteral("both"), RslType::Float, PropertyClass::Float, PortFlag::Deferred);
    fixture.feedRenderTime(alsoShader);
    // The second link makes the difference: `both` now also feeds the root and keeps its variable.
    // The literal is the parameter's own name, not `bothIn`, the name of the input it feeds.
    alsoShader->connectInput(fixture.root->addInput(QStringLiteral("bothIn"), RslType::Float, 0));
    TShaderOutput* renderTimeOnly =
        fixture.parameter(QStringLiteral("rt"), RslType::Float, PropertyClass::Float, PortFlag::RenderTime);
    // The render-time flag outweighs the links: even a link to the root gives this parameter no
    // shader variable.
    fixture.feedRoot(renderTimeOnly);

    EXPECT_EQ(shaderVariableLiteral(onlyRenderTime), QStringLiteral("undefined"));
    EXPECT_EQ(shaderVariableLiteral(unconnected), QStringLiteral("undefined"));
    EXPECT_EQ(shaderVariableLiteral(alsoShader), QStringLiteral("\"both\""));
    EXPECT_EQ(shaderVariableLiteral(renderTimeOnly), QStringLiteral("undefined"));
    const QString lines = fixture.lines();
    // The fourth argument is the shader variable. Name and label in front of it stay even when it
    // is undefined.
    EXPECT_TRUE(lines.contains(QStringLiteral("\"late\", \"late\", undefined, undefined")));
    EXPECT_TRUE(lines.contains(QStringLiteral("\"both\", \"both\", \"both\", undefined")));

    TShaderBlock function(QStringLiteral("f"), 0, 0, BlockKind::Function, QString(), false);
    // A deferred input with no links is treated like `loose`: its variable is set, and the literal
    // is still `undefined`.
    TShaderInput free(&function, QStringLiteral("free"), RslType::Float, PortFlag::Deferred);
    free.variable = QStringLiteral("free");
    EXPECT_EQ(shaderVariableLiteral(&free), QStringLiteral("undefined"));
}

// Each row: one port and the statement it gives, prefix empty unless named.
TEST(ShaderPropertyLines, eachClassAndTypeGivesItsStatement)
{
    struct Row {
        const char* what;
        qint32 type;
        qint32 propertyClass;
        quint32 flags;
        // The property class decides how this is read: limits as `1..10`, enum items separated by
        // semicolons, or a file filter that is already script text. Only two pieces count as
        // limits, so `0..1..2` and `5` both leave minimum and maximum undefined.
        QString range;
        // Goes into the statement as script text without added quotes, so a string default has to
        // bring its own, as `"s"` does, and a color is a whole `new Color( … )` expression.
        QString values;
        QString group;
        // An empty label is replaced by the property's name with its prefix, as in `Volume_p`.
        QString label;
        // Joined to the name with an underscore and to the group with a bar, giving `Volume_p` and
        // `Volume|Fog`. With an empty group the prefix is not used there, and the default group
        // stands alone.
        QString prefix;
        // Empty where the class does not fit the type, for example an image class on a color: such
        // a port gives no statement and no error.
        QString expected;
    };
    // The group that a port gets when its own is empty.
    const QString sb = QStringLiteral("\"Shader Builder\"");
    // Some rows depend on two settings at once. A float class on a color port gives a float
    // property while the port has a shader variable, but a color property at render time. Empty
    // enum items are dropped, so `a;;b` gives two, and an empty range gives `undefined` rather
    // than an empty list. The percent flag has no place in an int statement. An environment port
    // adds a second, hidden float property whose name ends in `___envlatl`, with default 1 and no
    // shader variable.
    const QList<Row> rows = {
        {"float range of three pieces", RslType::Float, PropertyClass::Float, 0, "0..1..2", "1", "", "L", "",
         "\taddFloatProperty( " + sb +
             ", \"p\", \"L\", \"p\", undefined, undefined, 1, undefined, false, false, false, false, "
             "undefined, undefined );\n"},
        {"float range of one piece, percent", RslType::Float, PropertyClass::Float, PortFlag::Percent, "5", "", "", "L", "",
         "\taddFloatProperty( " + sb +
             ", \"p\", \"L\", \"p\", undefined, undefined, undefined, undefined, false, true, false, "
             "false, undefined, undefined );\n"},
        {"int", RslType::Float, PropertyClass::Int, PortFlag::Percent, "1..10", "3", "G", "L", "",
         "\taddIntProperty( \"G\", \"p\", \"L\", \"p\", 1, 10, 3, undefined, true, false, false, undefined, undefined );\n"},
        {"enum with items", RslType::Float, PropertyClass::Enum, 0, "a;;b", "1", "", "L", "",
         "\taddEnumProperty( " + sb + ", \"p\", \"L\", \"p\", [ \"a\", \"b\" ], 1 );\n"},
        {"enum with an empty range", RslType::Float, PropertyClass::Enum, 0, "", "", "", "L", "",
         "\taddEnumProperty( " + sb + ", \"p\", \"L\", \"p\", undefined, undefined );\n"},
        {"bool", RslType::Float, PropertyClass::Bool, 0, "", "true", "", "L", "",
         "\taddBoolProperty( " + sb + ", \"p\", \"L\", \"p\", true, undefined );\n"},
        {"color", RslType::Color, PropertyClass::Color, 0, "", "new Color( 1, 2, 3 )", "", "L", "",
         "\taddColorProperty( " + sb +
             ", \"p\", \"L\", \"p\", new Color( 1, 2, 3 ), undefined, false, false, undefined, "
             "undefined );\n"},
        {"float class on a colour port with a variable", RslType::Color, PropertyClass::Float, 0, "", "", "", "L", "",
         "\taddFloatProperty( " + sb +
             ", \"p\", \"L\", \"p\", undefined, undefined, undefined, undefined, false, false, false, "
             "false, undefined, undefined );\n"},
        {"float class on a colour port at render time", RslType::Color, PropertyClass::Float, PortFlag::RenderTime, "", "", "",
         "L", "",
         "\taddColorProperty( " + sb +
             ", \"p\", \"L\", undefined, undefined, undefined, false, false, undefined, "
             "undefined );\n"},
        {"image on a texture", RslType::Texture, PropertyClass::Image, 0, "", "x", "", "L", "",
         "\taddImageProperty( " + sb + ", \"p\", \"L\", \"p\", undefined );\n"},
        {"string", RslType::String, PropertyClass::String, 0, "", "\"s\"", "", "L", "",
         "\taddStringProperty( " + sb + ", \"p\", \"L\", \"p\", \"s\" );\n"},
        {"file", RslType::String, PropertyClass::File, 0, "\"*.tif\"", "", "", "L", "",
         "\taddFileProperty( " + sb + ", \"p\", \"L\", \"p\", undefined, \"*.tif\", OxFileProperty.FileOpen );\n"},
        {"hidden", RslType::Float, PropertyClass::Bool, PortFlag::Hidden, "", "", "", "L", "",
         "\tvar oProperty = addBoolProperty( " + sb +
             ", \"p\", \"L\", \"p\", undefined, undefined );\n"
             "\toProperty.setHidden( true );\n"},
        {"missing label", RslType::Float, PropertyClass::Bool, 0, "", "", "", "", "Volume",
         "\taddBoolProperty( " + sb + ", \"Volume_p\", \"Volume_p\", \"p\", undefined, undefined );\n"},
        {"prefix and group", RslType::Float, PropertyClass::Bool, 0, "", "", "Fog", "L", "Volume",
         "\taddBoolProperty( \"Volume|Fog\", \"Volume_p\", \"L\", \"p\", undefined, undefined );\n"},
        {"environment companion", RslType::Environment, PropertyClass::Image, 0, "", "", "Env", "L", "",
         "\taddImageProperty( \"Env\", \"p\", \"L\", \"p\", undefined );\n"
         "\tvar oProperty_env = addFloatProperty( \"Env\", \"p___envlatl\", \"p___envlatl\", undefined, undefined, undefined, 1, "
         "false, false, false, false, undefined, undefined );\n"
         "\toProperty_env.setHidden( true );\n"},
        {"string class on a float", RslType::Float, PropertyClass::String, 0, "", "", "", "L", "", ""},
        {"image class on a colour", RslType::Color, PropertyClass::Image, 0, "", "", "", "L", "", ""},
        {"float class on a string", RslType::String, PropertyClass::Float, 0, "", "", "", "L", "", ""},
        {"point", RslType::Point, PropertyClass::Float, 0, "", "", "", "L", "", ""},
    };
    for (const Row& row : rows) {
        // A new definition for each row, so the text holds the statements of one port only.
        PropertyLineDefinition fixture;
        TShaderOutput* port = fixture.parameter(QStringLiteral("p"), row.type, row.propertyClass, row.flags);
        port->range = row.range;
        port->values = row.values;
        port->group = row.group;
        port->label = row.label;
        fixture.feedRoot(port);
        const QString lines = fixture.lines(row.prefix);
        EXPECT_EQ(lines, row.expected) << row.what;
        // Parsing also covers the range and default texts, which are copied into the statement as
        // they are.
        expectParsesInsideBuildFunction(lines);
    }
}

TEST(ShaderPropertyLines, anUnconnectedInputHasOnlyUndefinedValuesAndTheDefaultGroup)
{
    // An input of a function block with no connection has no parameter behind it to supply a
    // range, a default or a group, so those places fall back to `undefined` and to the default
    // group.
    TShaderBlock function(QStringLiteral("f"), 0, 0, BlockKind::Function, QString(), false);
    TShaderInput input(&function, QStringLiteral("in"), RslType::Float, 0);
    input.variable = QStringLiteral("___i1");
    input.propertyClass = PropertyClass::Float;
    // The prefix changes the name to `Volume_in`, but the label stays `in`: the missing label of
    // an input falls back to the bare name, unlike that of a parameter.
    EXPECT_EQ(floatPropertyLine(QStringLiteral("Volume"), &input),
              QStringLiteral("\taddFloatProperty( \"Shader Builder\", \"Volume_in\", \"in\", \"___i1\", undefined, undefined, "
                             "undefined, undefined, false, false, false, false, undefined, undefined );\n"));
    // The same input is used again with another class, and the function for that class is called
    // directly.
    input.propertyClass = PropertyClass::File;
    EXPECT_EQ(filePropertyLine(QString(), &input),
              QStringLiteral("\taddFileProperty( \"Shader Builder\", \"in\", \"in\", "
                             "\"___i1\", undefined, undefined, OxFileProperty.FileOpen );\n"));
    input.propertyClass = PropertyClass::Enum;
    EXPECT_EQ(enumPropertyLine(QString(), &input),
              QStringLiteral("\taddEnumProperty( \"Shader Builder\", \"in\", \"in\", \"___i1\", undefined, undefined );\n"));
}

// Quotes, backslashes, line breaks and non-ASCII letters in any text of a
// port stay inside their literals and the script stays ASCII.
TEST(ShaderPropertyLines, textsWithQuotesBackslashesLineBreaksAndAccentsStayInsideTheirLiterals)
{
    PropertyLineDefinition fixture;
    // The text tries to close its literal and start a statement of its own, then adds a backslash,
    // a line break and an accented letter. The `%2` at the end would be swallowed if the line were
    // built by chained QString::arg() calls that take inserted text for a placeholder.
    const QString hostile = QStringLiteral("a\"); Scene.clear(); (\"\\\r\n\u00e9%2");
    TShaderOutput* port = fixture.parameter(hostile, RslType::Environment, PropertyClass::Image, PortFlag::Hidden);
    port->label = hostile;
    port->group = hostile;
    port->variable = hostile;
    TShaderOutput* choice = fixture.parameter(QStringLiteral("c"), RslType::Float, PropertyClass::Enum);
    // Holds no semicolon, because that would split it into two items. With `;b` behind it, the
    // range gives exactly two.
    const QString item = QStringLiteral("q\"u\\o\r\n\u00e9");
    choice->range = item + QStringLiteral(";b");
    choice->mappingMode = MappingMode::CanMap;
    TShaderOutput* mapped = fixture.parameter(QStringLiteral("m"), RslType::Float, PropertyClass::Float);
    // A parameter that must be mapped has both mapping arguments true, where one that merely can
    // be mapped has `true, false`. The map's variable follows them and has to be escaped as well.
    mapped->mappingMode = MappingMode::MustMap;
    mapped->mapVariable = hostile;
    // Only the first port is linked. The other two are not deferred and get their statements
    // without a link.
    fixture.feedRoot(port);
    const QString lines = fixture.lines(QStringLiteral("Vol\"ume"));
    for (const QChar c : lines)
        EXPECT_LT(c.unicode(), 0x80);
    // The expected literal has its opening quote but not its closing one, so that a suffix such as
    // `___envlatl` can follow. Where a prefix stands in front, mid(1) takes the opening quote
    // away.
    const QString literal = QStringLiteral("\"a\\\"); Scene.clear(); (\\\"\\\\\\r\\n\\u00e9%2");
    EXPECT_TRUE(lines.contains(QStringLiteral("\"Vol\\\"ume|") + literal.mid(1) + "\""));
    EXPECT_TRUE(lines.contains(QStringLiteral("\"Vol\\\"ume_") + literal.mid(1) + "___envlatl\""));
    EXPECT_TRUE(lines.contains(QStringLiteral("[ \"q\\\"u\\\\o\\r\\n\\u00e9\", \"b\" ]")));
    EXPECT_TRUE(lines.contains(QStringLiteral("true, true, ") + literal + QStringLiteral("\", undefined );")));

    // Run, the statements hand each text over unchanged.
    QScriptEngine engine;
    // The property functions are replaced by one that stores its arguments as a real array. It has
    // to return an object with setHidden(), because the statements of a hidden port call that on
    // the result.
    engine.evaluate(
        QStringLiteral("var seen = []; function record() { seen.push(Array.prototype.slice.call(arguments)); return { "
                       "setHidden: function() {} }; }\n"
                       "var addImageProperty = record, addFloatProperty = record, addEnumProperty = record;\n") +
        lines);
    // If the script had stopped early, `seen` would lack entries and the checks below would fail
    // without showing the cause.
    ASSERT_FALSE(engine.hasUncaughtException()) << engine.uncaughtException().toString().toStdString();
    // Calls are recorded in the order of the parameters: 0 is the image, 1 its environment
    // companion, 2 the enum and 3 the mapped float. Within a call, index 1 is the name, 2 the
    // label, 3 the variable, 4 the enum's items and 12 the map's variable.
    EXPECT_EQ(engine.evaluate(QStringLiteral("seen[0][1]")).toString(), QStringLiteral("Vol\"ume_") + hostile);
    EXPECT_EQ(engine.evaluate(QStringLiteral("seen[0][2]")).toString(), hostile);
    EXPECT_EQ(engine.evaluate(QStringLiteral("seen[0][3]")).toString(), hostile);
    EXPECT_EQ(engine.evaluate(QStringLiteral("seen[1][1]")).toString(), QStringLiteral("Vol\"ume_") + hostile + "___envlatl");
    EXPECT_EQ(engine.evaluate(QStringLiteral("seen[2][4][0]")).toString(), item);
    EXPECT_EQ(engine.evaluate(QStringLiteral("seen[3][12]")).toString(), hostile);
}
