// Macros made from what feeds an input: their inputs, codes and block file,
// the refusals, and networks that use them in place of the collapsed blocks.
#include "generationnetwork.h"
#include "macrocreation.h"
#include "oxquestions.h"
#include "oxshadercheck.h"
#include "oxtesthelpers.h"
#include "shaderbuilderpaths.h"
#include "tblocklist.h"
#include "tmacro.h"
#include "trootblock.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QChar localSign(0x00A7);

// For example, marked("1") gives "§1§", the form in which a macro's code refers to its first local
// variable.
QString marked(const char* name)
{
    return localSign + QLatin1String(name) + localSign;
}

// The tests share one macro folder on disk and one global list of questions, so both are cleared
// around each test.
class MacroCreation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder's path may hold either a directory with block files or a plain file left by
        // the "unwritable folder" case. Each call removes one of the two, and both are needed to
        // start from nothing.
        QDir(getMacroBlocksPath()).removeRecursively();
        QFile::remove(getMacroBlocksPath());
        OxQuestions::reset();
    }
    void TearDown() override
    {
        // This removes a plain file only; a directory with written block files stays until the
        // next SetUp().
        QFile::remove(getMacroBlocksPath());
        OxQuestions::reset();
    }

    static QString macroFile(const char* name) { return getMacroBlocksPath() + QLatin1Char('/') + name + ".oxb"; }

    std::unique_ptr<TMacro> create(const char* name, TShaderInput* input, GenerationNetwork& network)
    {
        // The raw pointer that comes back is owned from here on. A refused macro is a null
        // pointer, which the tests check before they use the result.
        return std::unique_ptr<TMacro>(createMacroFromInput(QLatin1String(name), input, network.blocks, nullptr));
    }
};

// A user variable whose value is `value` (a constant when there is no feed).
TShaderBlock* variable(GenerationNetwork& network, const char* name, qint32 type)
{
    TShaderBlock* made = network.block(QLatin1String(name), BlockKind::Variable, QLatin1String(name));
    made->addInput(QStringLiteral("value"), type, 0);
    made->addOutput(0, QStringLiteral("Result"), type, 0, QString());
    return made;
}

// An input with neither a feed nor a constant turns into an input of the macro. Sorting changes
// the numbers but not the order of the operands: "a" sits on the second operand and becomes %1%,
// "b" on the first becomes %2%, hence "(%2% * %1%)".
TEST_F(MacroCreation, freeValuesBecomeInputsSortedByVariable)
{
    GenerationNetwork network;
    TRootBlock* root = network.root(RootKind::Surface);
    TShaderBlock* multiply = network.binaryOperator(QStringLiteral("multiply"), QStringLiteral(" * "));
    multiply->inputs[0]->variable = QStringLiteral("b");
    multiply->inputs[1]->variable = QStringLiteral("a");
    multiply->inputs[1]->defaultValue = QStringLiteral("0.5");
    GenerationNetwork::connect(multiply->outputs[0], root->inputs[0]);

    std::unique_ptr<TMacro> macro = create("Scaled", root->inputs[0], network);
    ASSERT_NE(macro, nullptr) << OxQuestions::askedQuestions().join('\n').toStdString();
    // Success is announced through a box too, so the list holds exactly this one message.
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList{"Macro Created: Macro \"Scaled\" created."});
    const TShaderBlock* prototype = macro->prototype;
    ASSERT_EQ(prototype->inputs.size(), 2);
    EXPECT_EQ(prototype->inputs[0]->getName(), QStringLiteral("a"));
    EXPECT_EQ(prototype->inputs[1]->getName(), QStringLiteral("b"));
    EXPECT_EQ(prototype->inputs[0]->label, QStringLiteral("a"));
    EXPECT_EQ(prototype->inputs[0]->defaultValue, QStringLiteral("0.5"));
    EXPECT_TRUE(prototype->inputs[0]->hasFlag(PortFlag::Required | PortFlag::MacroVariable));
    // This checks the flag by itself, so it is proven whether hasFlag() asks for all or for any of
    // the bits passed to it.
    EXPECT_TRUE(prototype->inputs[0]->hasFlag(PortFlag::MacroVariable));
    EXPECT_EQ(prototype->evaluateCode, QStringLiteral("(%2% * %1%)"));
    EXPECT_EQ(prototype->kind, BlockKind::Macro);
    EXPECT_EQ(macro->kindCode, TUserBlock::MacroCode);
    // The macro's result takes the type of the input it was made from.
    EXPECT_EQ(prototype->outputs[0]->type, root->inputs[0]->type);
    EXPECT_EQ(macro->fileName, macroFile("Scaled"));

    // The block file reads back, here and in an independent reader.
    TMacro read(QString(), macro->fileName, QString(), RslType::None, QString(), 0, QString());
    // The second object is given only the file name, so the values compared below can come from
    // nowhere but the file.
    ASSERT_TRUE(read.load());
    EXPECT_EQ(read.name, QStringLiteral("Scaled"));
    EXPECT_EQ(read.prototype->evaluateCode, prototype->evaluateCode);
    ASSERT_EQ(read.prototype->inputs.size(), 2);
    EXPECT_EQ(read.prototype->inputs[1]->variable, prototype->inputs[1]->variable);
    // The Python reader shares no code with TMacro, so an error made alike in writing and loading
    // would still show here. It needs python3 on the search path.
    const oxtest::ProcessResult tool =
        oxtest::runProgram(QStringLiteral("python3"),
                           {QStringLiteral(OXSHADERBUILDER_TEST_DIR "/oxb_tool.py"), QStringLiteral("read"), macro->fileName});
    ASSERT_EQ(tool.exitCode, 0) << tool.error.toStdString();
    // The closing line break is part of the searched text: without it "input0.name=a" would also
    // match a longer name such as "input0.name=ab".
    EXPECT_TRUE(tool.output.contains(QStringLiteral("kindCode=169\n"))) << tool.output.toStdString();
    EXPECT_TRUE(tool.output.contains(QStringLiteral("input0.name=a\n"))) << tool.output.toStdString();
    EXPECT_TRUE(tool.output.contains(QStringLiteral("evaluateCode=(%2% * %1%)\n"))) << tool.output.toStdString();
}

TEST_F(MacroCreation, localVariablesAreNumberedByFirstAppearance)
{
    // t3 takes t7's value; the root reads t3: the body names t7, t3, t7.
    GenerationNetwork network;
    TRootBlock* root = network.root(RootKind::Surface);
    TShaderBlock* t7 = variable(network, "t7", RslType::Color);
    // A constant fills the input, so nothing is left free and the finished macro has no inputs.
    t7->inputs[0]->constant = QStringLiteral("color(1, 0, 0)");
    TShaderBlock* t3 = variable(network, "t3", RslType::Color);
    GenerationNetwork::connect(t7->outputs[0], t3->inputs[0]);
    GenerationNetwork::connect(t3->outputs[0], root->inputs[0]);

    std::unique_ptr<TMacro> macro = create("Chain", root->inputs[0], network);
    ASSERT_NE(macro, nullptr) << OxQuestions::askedQuestions().join('\n').toStdString();
    const QString body = macro->prototype->initializeCode;
    // The declaration of t7 comes first in the body, so t7 becomes §1§ and t3 becomes §2§;
    // numbering by name would swap them. The two-argument arg() fills both uses of %1 in one pass.
    EXPECT_EQ(body, QStringLiteral("\tcolor %1 = color(1, 0, 0);\n\tcolor %2 = %1;\n").arg(marked("1"), marked("2")))
        << body.toStdString();
    EXPECT_EQ(macro->prototype->evaluateCode, marked("2"));
    // The count covers distinct local variables, not appearances: §1§ occurs twice but counts
    // once.
    EXPECT_EQ(macro->prototype->macroCount, 2);
    EXPECT_TRUE(macro->prototype->inputs.isEmpty());
}

// An input made from a fed parameter normally keeps the parameter's name, as Kd does in the last
// test of this fixture. The globals Cs and Os are renamed instead, in both the name and the label.
TEST_F(MacroCreation, theColourAndOpacityGlobalsGetReadableInputNames)
{
    GenerationNetwork network;
    TRootBlock* root = network.root(RootKind::Surface);
    TShaderBlock* multiply = network.binaryOperator(QStringLiteral("multiply"), QStringLiteral(" * "));
    TShaderOutput* cs = network.parameter(QStringLiteral("Cs"), RslType::Color, QStringLiteral("color(1)"));
    // The flag is what sets this output apart from an ordinary parameter that happens to be called
    // Cs.
    cs->flags |= PortFlag::GlobalVariable;
    TShaderOutput* os = network.parameter(QStringLiteral("Os"), RslType::Color, QStringLiteral("color(1)"));
    os->flags |= PortFlag::GlobalVariable;
    GenerationNetwork::connect(cs, multiply->inputs[0]);
    GenerationNetwork::connect(os, multiply->inputs[1]);
    GenerationNetwork::connect(multiply->outputs[0], root->inputs[0]);

    std::unique_ptr<TMacro> macro = create("Tinted", root->inputs[0], network);
    ASSERT_NE(macro, nullptr) << OxQuestions::askedQuestions().join('\n').toStdString();
    const TShaderBlock* prototype = macro->prototype;
    ASSERT_EQ(prototype->inputs.size(), 2);
    EXPECT_EQ(prototype->inputs[0]->getName(), QStringLiteral("DiffuseColor"));
    EXPECT_EQ(prototype->inputs[0]->label, QStringLiteral("DiffuseColor"));
    EXPECT_EQ(prototype->inputs[1]->getName(), QStringLiteral("OpacityStrength"));
    EXPECT_EQ(prototype->evaluateCode, QStringLiteral("(%1% * %2%)"));
}

// Each refusal must return null, give exactly one message and leave the list of files in the macro
// folder as it was.
TEST_F(MacroCreation, refusalsWriteNothing)
{
    // `build` sets up the network, and in some cases the disk as well, and returns the input to
    // collapse. `question` is the complete text expected from the boxes.
    struct Case {
        const char* what;
        std::function<TShaderInput*(GenerationNetwork&)> build;
        QString question;
    };
    const QList<Case> cases{
        {"existing name",
         [](GenerationNetwork& n) {
             // An empty file is enough for the collision, because the name counts as taken once
             // the file exists. This input is also unconnected, which alone gives the
             // mandatory-input message further down; seeing only the collision message shows that
             // the name is checked first.
             forceDirectories(getMacroBlocksPath());
             QFile taken(macroFile("Taken"));
             EXPECT_TRUE(taken.open(QIODevice::WriteOnly));
             return n.root(RootKind::Surface)->inputs[0];
         },
         "Collision Error: The macro named \"Taken\" could not be created! The macro already exists. Please choose "
         "another name."},
        {"cycle", [](GenerationNetwork& n) { return n.cyclicRoot()->inputs[0]; },
         "Parse Error: Recursive call at Block \"First\"!"},
        {"mandatory input", [](GenerationNetwork& n) { return n.root(RootKind::Surface)->inputs[0]; },
         "Parse Error: Mandatory Input \"Ci\" not connected for Block \"Root\". Please connect block or use a constant "
         "value."},
        // A variant result used twice needs a temporary of a type nothing gives it.
        {"message of the generator",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Surface);
             TShaderBlock* inner = n.binaryOperator(QStringLiteral("inner"), QStringLiteral(" * "));
             inner->inputs[0]->constant = QStringLiteral("1");
             inner->inputs[1]->constant = QStringLiteral("2");
             TShaderBlock* outer = n.binaryOperator(QStringLiteral("outer"), QStringLiteral(" + "));
             // The inner result feeds both operands of the outer block, which is the double use
             // that calls for a temporary.
             GenerationNetwork::connect(inner->outputs[0], outer->inputs[0]);
             GenerationNetwork::connect(inner->outputs[0], outer->inputs[1]);
             GenerationNetwork::connect(outer->outputs[0], root->inputs[0]);
             return root->inputs[0];
         },
         "Parse Error: Internal error in GenShaderCode 1"},
        {"unpaired local-variable sign",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Surface);
             // The name carries a lone sign into the generated source, where the signs of local
             // variables come in pairs, so the source cannot be split into markers.
             TShaderBlock* odd = variable(n, "a\u00a7b", RslType::Color);
             odd->inputs[0]->constant = QStringLiteral("color(0)");
             GenerationNetwork::connect(odd->outputs[0], root->inputs[0]);
             return root->inputs[0];
         },
         "Parse Error: An error occurred while parsing the shader source."},
        // A plain file where the macro folder belongs: no block file can be written.
        {"unwritable folder",
         [](GenerationNetwork& n) {
             // Only the parent directory is created; the folder's own path is then taken by a
             // file. Opening anything below a plain file fails whatever rights the user running
             // the tests has, which read-only permissions would not ensure.
             QDir().mkpath(QFileInfo(getMacroBlocksPath()).path());
             QFile plain(getMacroBlocksPath());
             EXPECT_TRUE(plain.open(QIODevice::WriteOnly));
             // The network itself is complete, so creation gets past parsing and fails only when
             // it writes the file.
             TShaderBlock* value = variable(n, "v", RslType::Color);
             value->inputs[0]->constant = QStringLiteral("color(0)");
             TRootBlock* root = n.root(RootKind::Surface);
             GenerationNetwork::connect(value->outputs[0], root->inputs[0]);
             return root->inputs[0];
         },
         QStringLiteral("Macro Creation Error: The macro \"Refused\" could not be written to \"%1\".")
             .arg(getMacroBlocksPath() + QStringLiteral("/Refused.oxb"))},
    };
    for (const Case& c : cases) {
        // All cases run within one test, so the folder, the plain file and the list of questions
        // must be cleared here again; otherwise one case's messages would show up in the next.
        SetUp();
        GenerationNetwork network;
        TShaderInput* input = c.build(network);
        // The list is taken after build(), so that Taken.oxb, which the first case creates itself,
        // counts as already present.
        const QStringList before = QDir(getMacroBlocksPath()).entryList(QDir::Files);
        // QLatin1String makes this a comparison of the characters; two plain char pointers would
        // be compared by address.
        std::unique_ptr<TMacro> macro = create(c.what == QLatin1String("existing name") ? "Taken" : "Refused", input, network);
        EXPECT_EQ(macro, nullptr) << c.what;
        // The messages are joined, so an unexpected second box makes the comparison fail as well.
        EXPECT_EQ(OxQuestions::askedQuestions().join('\n').toStdString(), c.question.toStdString()) << c.what;
        EXPECT_EQ(QDir(getMacroBlocksPath()).entryList(QDir::Files), before) << c.what;
    }
}

// The macro stands in for the blocks it collapsed, and the staged compiler takes the result.
TEST_F(MacroCreation, aNetworkUsingTheMacroCompiles)
{
    GenerationNetwork original;
    TRootBlock* root = original.root(RootKind::Surface, QStringLiteral("Collapsed"));
    TShaderBlock* multiply = original.binaryOperator(QStringLiteral("multiply"), QStringLiteral(" * "));
    TShaderBlock* add = original.binaryOperator(QStringLiteral("add"), QStringLiteral(" + "));
    // This block feeds both the multiplication and the addition. Its value is therefore kept in a
    // local variable, while the multiplication, used once, is written straight into the
    // expression.
    TShaderBlock* shared = variable(original, "shared", RslType::Color);
    // Of two parameters, only the one read becomes an input.
    original.parameter(QStringLiteral("Ks"), RslType::Float, QStringLiteral("1"));
    GenerationNetwork::connect(original.parameter(QStringLiteral("Kd"), RslType::Color, QStringLiteral("color(0.5)")),
                               shared->inputs[0]);
    GenerationNetwork::connect(shared->outputs[0], multiply->inputs[0]);
    GenerationNetwork::connect(shared->outputs[0], add->inputs[0]);
    multiply->inputs[1]->constant = QStringLiteral("color(2)");
    GenerationNetwork::connect(multiply->outputs[0], add->inputs[1]);
    GenerationNetwork::connect(add->outputs[0], root->inputs[0]);
    root->inputs[1]->constant = QStringLiteral("color(1)");

    std::unique_ptr<TMacro> macro = create("Doubled", root->inputs[0], original);
    ASSERT_NE(macro, nullptr) << OxQuestions::askedQuestions().join('\n').toStdString();
    ASSERT_EQ(macro->prototype->inputs.size(), 1);
    EXPECT_EQ(macro->prototype->inputs[0]->getName(), QStringLiteral("Kd"));
    // This text is pieced together with + because its "%1%" is a real parameter marker that must
    // survive; arg() would replace it.
    EXPECT_EQ(macro->prototype->initializeCode, QStringLiteral("\tcolor ") + marked("1") + QStringLiteral(" = %1%;\n"));
    // Here %1 is a placeholder for arg(), which fills both places: the result is "(§1§ + (§1§ *
    // color(2)))".
    EXPECT_EQ(macro->prototype->evaluateCode, QStringLiteral("(%1 + (%1 * color(2)))").arg(marked("1")));

    GenerationNetwork network;
    TRootBlock* user = network.root(RootKind::Surface, QStringLiteral("Collapsed"));
    // The network works on a copy, so connecting the instance leaves the macro's prototype as it
    // was.
    TShaderBlock* instance = network.add(cloneShaderBlock(macro->prototype, nullptr, false));
    GenerationNetwork::connect(network.parameter(QStringLiteral("Strength"), RslType::Color, QStringLiteral("color(0.5)")),
                               instance->inputs[0]);
    GenerationNetwork::connect(instance->outputs[0], user->inputs[0]);
    // The macro stands in only for what fed the first root input, so the second needs a value of
    // its own here too.
    user->inputs[1]->constant = QStringLiteral("color(1)");
    // The list receives a raw pointer while `macro` keeps the ownership, so `macro` must outlive
    // the call to generate().
    TUserBlockList library{macro.get()};
    const QString source = network.generate(user, &library);
    const oxtest::ShaderCompileResult compiled = oxtest::compileShaderSource(source, QStringLiteral("collapsed"));
    EXPECT_TRUE(compiled.ok) << compiled.messages.toStdString() << source.toStdString();
    // The parameter's name has taken the place of %1% in the macro's initialize code "color §1§ =
    // %1%;", which proves that the argument reached the body.
    EXPECT_TRUE(source.contains(QStringLiteral(" = Strength;"))) << source.toStdString();
}

} // namespace
