// Texts generated for the cases of each kind of block, every one compiled by
// the staged compiler.
#include "generationnetwork.h"
#include "oxshadercheck.h"
#include "trootblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TextsBuild = std::function<TRootBlock*(GenerationNetwork&)>;

// Makes a call block whose code text is also its name. Result, added first, is the value the call
// returns; outputs a case adds after it are written as trailing arguments, as the split2 and
// split3 cases show.
TShaderBlock* textsFunction(GenerationNetwork& n, const char* code, qint32 resultType)
{
    TShaderBlock* call = n.block(QLatin1String(code), BlockKind::Function, QLatin1String(code));
    call->addOutput(0, QStringLiteral("Result"), resultType, 0, QString());
    return call;
}

// A colour negated by a unary operator, its input still free.
TShaderBlock* textsNegate(GenerationNetwork& n)
{
    TShaderBlock* negate = n.block(QStringLiteral("negate"), BlockKind::UnaryOperator, QStringLiteral("-"));
    negate->addInput(QStringLiteral("x"), RslType::Color, PortFlag::Required);
    negate->addOutput(0, QStringLiteral("Result"), RslType::Color, 0, QString());
    return negate;
}

// The colour noise function of the point P.
TShaderBlock* textsNoiseOfP(GenerationNetwork& n)
{
    TShaderBlock* noise = textsFunction(n, "color noise", RslType::Color);
    GenerationNetwork::connect(n.global(QStringLiteral("P"), RslType::Point),
                               noise->addInput(QStringLiteral("p"), RslType::Point, PortFlag::Required));
    return noise;
}

// The float parameters Kd (0.5, given back) and Ks (0.25).
TShaderOutput* textsKdAndKs(GenerationNetwork& n)
{
    // Kd is made first, which puts it before Ks in the generated list. Ks is not handed back and
    // stays unconnected: the main root still declares it, while the sub-shader leaves it out.
    TShaderOutput* kd = n.parameter(QStringLiteral("Kd"), RslType::Float, QStringLiteral("0.5"));
    n.parameter(QStringLiteral("Ks"), RslType::Float, QStringLiteral("0.25"));
    return kd;
}

// Cs, or `parameter` when given, times a float parameter into Ci of a surface.
TRootBlock* textsProduct(GenerationNetwork& n, TShaderOutput* factor, qint32 rootKind = RootKind::Surface,
                         const QString& colorName = QStringLiteral("Cs"))
{
    // The first input of the root takes the colour that the text assigns to Ci. The operands
    // follow the input order of the operator, so Cs and Kd give (Cs * Kd), parentheses included.
    TRootBlock* root = n.root(rootKind);
    TShaderBlock* multiply = n.binaryOperator(QStringLiteral("multiply"), QStringLiteral(" * "));
    GenerationNetwork::connect(n.global(colorName, RslType::Color), multiply->inputs[0]);
    GenerationNetwork::connect(factor, multiply->inputs[1]);
    GenerationNetwork::connect(multiply->outputs[0], root->inputs[0]);
    return root;
}

// The default is an item's name, but the shader gets a float, so the text holds the item's
// position in the range, counted from zero. In a;b;c the default b becomes 1, and z, which is not
// in the list, falls back to 0.
TRootBlock* textsEnumeration(GenerationNetwork& n, const char* defaultValue)
{
    TShaderOutput* mode = n.parameter(QStringLiteral("mode"), RslType::Float, QLatin1String(defaultValue));
    mode->range = QStringLiteral("a;b;c");
    return textsProduct(n, mode);
}

// Each row builds a network, has its text searched for the expected parts, and compiles the same
// text. Compiling matters because a text can hold all expected parts and still be no valid shader.
TEST(ShaderTexts, eachCaseGivesItsTextAndCompiles)
{
    const struct {
        const char* what;
        TextsBuild build;
        QStringList expected; // parts of the text, in order
        QStringList absent;
    } cases[] = {
        {"nothing connected",
         [](GenerationNetwork& n) { return n.root(RootKind::Displacement, QStringLiteral("Bump")); },
         {QLatin1Char('/') + QString(69, QLatin1Char('*')) + QStringLiteral("/\ndisplacement Bump(\n\t)\n{\n}\n")},
         {}},
        {"blanks of the caption",
         [](GenerationNetwork& n) {
             // The caption holds two blanks, and each becomes an underscore of its own. Collapsing
             // them into one would fail the first expected part.
             TRootBlock* root = n.root(RootKind::Surface, QStringLiteral("My  Shader"));
             GenerationNetwork::connect(n.global(QStringLiteral("Cs"), RslType::Color), root->inputs[0]);
             return root;
         },
         {QStringLiteral("surface My__Shader(\n"), QStringLiteral("{\n\tCi = Cs;\n}\n")},
         {}},
        {"unary operator",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Surface);
             TShaderBlock* negate = textsNegate(n);
             GenerationNetwork::connect(n.parameter(QStringLiteral("x"), RslType::Color, QString()), negate->inputs[0]);
             GenerationNetwork::connect(negate->outputs[0], root->inputs[0]);
             return root;
         },
         {QStringLiteral("\tcolor x = color( 0, 0, 0 );\n"), QStringLiteral("\tCi = -x;\n")},
         {}},
        {"conditional operator",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Surface);
             // The question mark is handled as a unary operator although it takes three inputs:
             // the condition, the value for true and the value for false. The order in which they
             // are added is the order of the operands.
             TShaderBlock* choose = n.block(QStringLiteral("choose"), BlockKind::UnaryOperator, QStringLiteral("?"));
             // The condition is not connected. Its constant is copied as an expression and put in
             // parentheses, which gives ((u > 0.5) ?Cs : other).
             choose->addInput(QStringLiteral("c"), RslType::Float, PortFlag::Required)->constant = QStringLiteral("u > 0.5");
             choose->addInput(QStringLiteral("a"), RslType::Color, PortFlag::Required);
             choose->addInput(QStringLiteral("b"), RslType::Color, PortFlag::Required);
             choose->addOutput(0, QStringLiteral("Result"), RslType::Color, 0, QString());
             GenerationNetwork::connect(n.global(QStringLiteral("Cs"), RslType::Color), choose->inputs[1]);
             GenerationNetwork::connect(n.parameter(QStringLiteral("other"), RslType::Color, QString()), choose->inputs[2]);
             GenerationNetwork::connect(choose->outputs[0], root->inputs[0]);
             return root;
         },
         {QStringLiteral("\tCi = ((u > 0.5) ?Cs : other);\n")},
         {}},
        {"diamond",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Surface);
             TShaderBlock* negate = textsNegate(n);
             GenerationNetwork::connect(n.global(QStringLiteral("Cs"), RslType::Color), negate->inputs[0]);
             TShaderBlock* multiply = n.binaryOperator(QStringLiteral("multiply"), QStringLiteral(" * "));
             GenerationNetwork::connect(negate->outputs[0], multiply->inputs[0]);
             // The second use of one output makes the difference: the expression is stored in
             // ___tV1 first, so the negation is written and computed once.
             GenerationNetwork::connect(negate->outputs[0], multiply->inputs[1]);
             GenerationNetwork::connect(multiply->outputs[0], root->inputs[0]);
             return root;
         },
         {QStringLiteral("{\n\tcolor ___tV1 = -Cs;\n\tCi = (___tV1 * ___tV1);\n}\n")},
         {}},
        {"function used once",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Surface);
             TShaderBlock* noise = textsNoiseOfP(n);
             GenerationNetwork::connect(noise->outputs[0], root->inputs[0]);
             return root;
         },
         {QStringLiteral("{\n\tCi = color noise(P);\n}\n")},
         {}},
        {"function used twice",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Surface);
             TShaderBlock* noise = textsNoiseOfP(n);
             GenerationNetwork::connect(noise->outputs[0], root->inputs[0]);
             // Without this second connection the call would be written in place, as in the case
             // before. Now both assignments read ___tV1 and the call stays single.
             GenerationNetwork::connect(noise->outputs[0], root->inputs[1]);
             return root;
         },
         {QStringLiteral("{\n\tcolor ___tV1 = color noise(P);\n\tCi = ___tV1;\n\tOi = ___tV1;\n}\n")},
         {}},
        {"free input becomes a parameter, a dollar input ends the list",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Surface);
             TShaderBlock* noise = textsFunction(n, "color noise", RslType::Color);
             // A required input with neither connection nor constant still needs a value, so it
             // becomes a shader parameter. The list declares it as ___iV0 with a zero point as
             // default, and the call passes that name.
             noise->addInput(QStringLiteral("p"), RslType::Point, PortFlag::Required)->variable = QStringLiteral("pos");
             // A variable that begins with a dollar sign stops the argument list in front of its
             // input. The call ends after ___iV0, and $q must not reach the text.
             noise->addInput(QStringLiteral("q"), RslType::Point, 0)->variable = QStringLiteral("$q");
             GenerationNetwork::connect(noise->outputs[0], root->inputs[0]);
             return root;
         },
         {QStringLiteral("(\n\tpoint ___iV0 = point( 0, 0, 0 );\n\t)\n"), QStringLiteral("\tCi = color noise(___iV0);\n")},
         {QStringLiteral("$q")}},
        {"named and default arguments",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Surface);
             TShaderBlock* lookup = textsFunction(n, "color environment", RslType::Color);
             GenerationNetwork::connect(n.parameter(QStringLiteral("map"), RslType::String, QStringLiteral("\"sky.tdl\"")),
                                        lookup->addInput(QStringLiteral("name"), RslType::String, PortFlag::Required));
             GenerationNetwork::connect(n.global(QStringLiteral("I"), RslType::Vector),
                                        lookup->addInput(QStringLiteral("direction"), RslType::Vector, PortFlag::Required));
             // A named argument with neither connection nor constant is dropped together with its
             // name, hence width is listed as absent. blur has a constant and is written as the
             // pair "blur", 0.5.
             lookup->addInput(QStringLiteral("width"), RslType::Float, PortFlag::NamedArgument);
             lookup->addInput(QStringLiteral("blur"), RslType::Float, PortFlag::NamedArgument)->constant = QStringLiteral("0.5");
             TShaderBlock* mix = textsFunction(n, "mix", RslType::Color);
             GenerationNetwork::connect(lookup->outputs[0], mix->addInput(QStringLiteral("x"), RslType::Color, 0));
             mix->addInput(QStringLiteral("y"), RslType::Color, 0)->constant = QStringLiteral("color(0, 0, 0)");
             // Unlike width, an unconnected default argument is not dropped: its default value
             // takes its place, so the call ends with 0.25. mix takes its arguments by position
             // and would lack one otherwise.
             mix->addInput(QStringLiteral("alpha"), RslType::Float, PortFlag::DefaultArgument)->defaultValue =
                 QStringLiteral("0.25");
             GenerationNetwork::connect(mix->outputs[0], root->inputs[0]);
             return root;
         },
         {QStringLiteral("\tstring map = \"sky.tdl\";\n"),
          QStringLiteral("\tCi = mix(color environment(map, I, \"blur\", 0.5), color(0, 0, 0), 0.25);\n")},
         {QStringLiteral("width")}},
        {"trailing outputs left off, the call a statement",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Surface);
             TShaderBlock* split = textsFunction(n, "split2", RslType::Color);
             // The function has to be defined before the shader that calls it. Its code comes out
             // ahead of the comment that opens the shader, so the first expected part runs on into
             // that comment.
             split->initializeCode = QStringLiteral("color split2(color x; output color y) { y = x * 2; return x; }");
             GenerationNetwork::connect(n.global(QStringLiteral("Cs"), RslType::Color),
                                        split->addInput(QStringLiteral("x"), RslType::Color, PortFlag::Required));
             // y is an output argument and not the returned value, so the call cannot stand inside
             // an expression. A variable is declared for it, the call becomes a statement, and Ci
             // then reads ___tV1.
             GenerationNetwork::connect(split->addOutput(0, QStringLiteral("y"), RslType::Color, 0, QString()), root->inputs[0]);
             // z comes after the last output in use and is left out of the call. split2 is
             // declared with x and y alone, so a third argument would not compile.
             split->addOutput(0, QStringLiteral("z"), RslType::Color, 0, QString());
             return root;
         },
         {QStringLiteral("color split2(color x; output color y) { y = x * 2; return x; }\n/*"),
          QStringLiteral("{\n\tcolor ___tV1;\nsplit2(Cs, ___tV1);\n\tCi = ___tV1;\n}\n")},
         {}},
        {"placeholder output",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Surface);
             TShaderBlock* split = textsFunction(n, "split3", RslType::Color);
             split->initializeCode =
                 QStringLiteral("color split3(color x; output color y; output color z) { y = x; z = x * 2; return x; }");
             GenerationNetwork::connect(n.global(QStringLiteral("Cs"), RslType::Color),
                                        split->addInput(QStringLiteral("x"), RslType::Color, PortFlag::Required));
             // y is unused but stands before z, which is used. Arguments go by position, so y
             // cannot be left out: it gets ___tV1 to hold its place, and z gets ___tV2.
             split->addOutput(0, QStringLiteral("y"), RslType::Color, 0, QString());
             GenerationNetwork::connect(split->addOutput(0, QStringLiteral("z"), RslType::Color, 0, QString()), root->inputs[0]);
             return root;
         },
         {QStringLiteral("{\n\tcolor ___tV1;\n\tcolor ___tV2;\nsplit3(Cs, ___tV1, ___tV2);\n\tCi = ___tV2;\n}\n")},
         {}},
        {"deferred parameter for render time only, render-time block",
         [](GenerationNetwork& n) {
             TShaderOutput* kd = n.parameter(QStringLiteral("Kd"), RslType::Float, QStringLiteral("0.5"));
             TShaderOutput* tex = n.parameter(QStringLiteral("tex"), RslType::String, QString());
             // tex feeds nothing but the render-time block. With this flag it stays out of the
             // parameter list, although a main root otherwise declares even an unconnected
             // parameter such as Ks.
             tex->flags |= PortFlag::Deferred;
             TRootBlock* root = textsProduct(n, kd);
             TShaderBlock* script = n.block(QStringLiteral("Script"), BlockKind::RenderTime, QString());
             GenerationNetwork::connect(tex, script->addInput(QStringLiteral("tex"), RslType::String, 0));
             GenerationNetwork::connect(script->addOutput(0, QStringLiteral("Script"), RslType::Variable, 0, QString()),
                                        root->inputs[2]);
             return root;
         },
         {QStringLiteral("(\n\tfloat Kd = 0.5;\n\t)\n{\n\tCi = (Cs * Kd);\n}\n")},
         {QStringLiteral("tex"), QStringLiteral("Script")}},
        {"main root lists every parameter",
         [](GenerationNetwork& n) { return textsProduct(n, textsKdAndKs(n)); },
         {QStringLiteral("\tfloat Kd = 0.5;\n\tfloat Ks = 0.25;\n")},
         {}},
        {"sub-shader lists the parameters it uses",
         [](GenerationNetwork& n) { return textsProduct(n, textsKdAndKs(n), RootKind::AtmosphereSub, QStringLiteral("Ci")); },
         {QStringLiteral("volume Checked(\n\tfloat Kd = 0.5;\n\t)\n{\n\tCi = (Ci * Kd);\n}\n")},
         {QStringLiteral("Ks")}},
        {"enumeration default among the items",
         [](GenerationNetwork& n) { return textsEnumeration(n, "b"); },
         {QStringLiteral("\tfloat mode = 1;\n")},
         {}},
        {"enumeration default not among the items",
         [](GenerationNetwork& n) { return textsEnumeration(n, "z"); },
         {QStringLiteral("\tfloat mode = 0;\n")},
         {}},
        {"illuminate with Cl and Ol",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Light);
             TShaderBlock* multiply = n.binaryOperator(QStringLiteral("multiply"), QStringLiteral(" * "));
             GenerationNetwork::connect(n.parameter(QStringLiteral("lightcolor"), RslType::Color, QString()),
                                        multiply->inputs[0]);
             GenerationNetwork::connect(n.parameter(QStringLiteral("intensity"), RslType::Float, QStringLiteral("1")),
                                        multiply->inputs[1]);
             TShaderBlock* statement = n.block(QStringLiteral("Shine"), BlockKind::Block, QStringLiteral("illuminate"));
             // The position is a constant expression copied into the head of the statement. Inputs
             // flagged as output arguments are assigned inside the braces instead of being listed
             // in the head.
             statement->addInput(QStringLiteral("from"), RslType::Point, PortFlag::OptionalArgument)->constant =
                 QStringLiteral("point \"shader\" (0, 0, 0)");
             GenerationNetwork::connect(multiply->outputs[0],
                                        statement->addInput(QStringLiteral("Cl"), RslType::Color, PortFlag::OutputArgument));
             // Ol comes in unchanged from the global of the same name. An assignment would read Ol
             // = Ol, so none is written, and the case checks that.
             GenerationNetwork::connect(n.global(QStringLiteral("Ol"), RslType::Color),
                                        statement->addInput(QStringLiteral("Ol"), RslType::Color, PortFlag::OutputArgument));
             // The statement sets Cl itself, so the root must not assign it again after the
             // closing brace. The absent part with the leading tab looks for that extra line.
             GenerationNetwork::connect(
                 statement->addOutput(0, QStringLiteral("Cl"), RslType::Color, PortFlag::OutputArgument, QString()),
                 root->inputs[0]);
             statement->addOutput(0, QStringLiteral("Ol"), RslType::Color, PortFlag::OutputArgument, QString());
             return root;
         },
         {QStringLiteral("{\nilluminate(point \"shader\" (0, 0, 0))\n{\nCl = (lightcolor * intensity);\n}\n}\n")},
         {QStringLiteral("Ol = "), QStringLiteral("\tCl =")}},
        {"macro",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Surface);
             // The markers count the inputs from one in the order they are added, whatever their
             // order in the code. C is %1% and k is %2%, so the text starts with the second input:
             // (Kd * (Cs + ambient())).
             TShaderBlock* macro =
                 n.block(QStringLiteral("Ambient"), BlockKind::Macro, QStringLiteral("(%2% * (%1% + ambient()))"));
             GenerationNetwork::connect(n.global(QStringLiteral("Cs"), RslType::Color),
                                        macro->addInput(QStringLiteral("C"), RslType::Color, PortFlag::Required));
             GenerationNetwork::connect(n.parameter(QStringLiteral("Kd"), RslType::Float, QStringLiteral("0.5")),
                                        macro->addInput(QStringLiteral("k"), RslType::Float, PortFlag::Required));
             GenerationNetwork::connect(macro->addOutput(0, QStringLiteral("Result"), RslType::Color, 0, QString()),
                                        root->inputs[0]);
             return root;
         },
         {QStringLiteral("\tCi = (Kd * (Cs + ambient()));\n")},
         {}},
    };
    for (const auto& row : cases) {
        GenerationNetwork network;
        const QString text = network.generate(row.build(network));
        int from = 0;
        for (const QString& part : row.expected) {
            // Searching from the last match enforces the order of the parts. The position stays at
            // the start of that match and not behind it, so a part listed twice would match the
            // same place twice.
            const int at = text.indexOf(part, from);
            EXPECT_GE(at, 0) << row.what << ": " << part.toStdString() << " in\n" << text.toStdString();
            // indexOf gives -1 for a missing part, and a negative start would count from the end
            // of the text. Keeping the larger value searches the following parts from the last
            // good position, so one miss does not cause others.
            from = qMax(at, from);
        }
        for (const QString& part : row.absent)
            EXPECT_FALSE(text.contains(part)) << row.what << ": " << part.toStdString() << " in\n" << text.toStdString();
        const oxtest::ShaderCompileResult compiled = oxtest::compileShaderSource(text, QStringLiteral("texts"));
        EXPECT_TRUE(compiled.ok) << row.what << ":\n" << compiled.messages.toStdString() << text.toStdString();
    }
}

} // namespace
