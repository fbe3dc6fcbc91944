// Shading-language source generated from networks that the tests build:
// texts, failures and what the staged compiler and shader query make of them.
#include "generationnetwork.h"
#include "generationtree.h"
#include "macrocreationscope.h"
#include "oxapp.h"
#include "oxquestions.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"
#include "oxshadercheck.h"
#include "oxshaderdescription.h"
#include "oxstagedplugin.h"
#include "shadercodegeneration.h"
#include "shadergenerationerror.h"
#include "tfunction.h"
#include "trootblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The whole line reads as one comment in the generated source: a slash, 69 asterisks and a slash,
// 71 characters before the newline. Tests that compare the full text depend on this exact width.
// Definitions pulled in from blocks stand before it, the shader itself after it.
const QString generationBanner = QLatin1Char('/') + QString(69, QLatin1Char('*')) + QStringLiteral("/\n");

// Cs times Kd into Ci of "My Shader"; with `alsoOpacity` the product feeds Oi too.
struct WorkedExample {
    explicit WorkedExample(bool alsoOpacity)
    {
        // The space in the name is deliberate: the generated source must turn "My Shader" into the
        // identifier My_Shader.
        root = network.root(RootKind::Surface, QStringLiteral("My Shader"));
        TShaderBlock* multiply = network.binaryOperator(QStringLiteral("multiply"), QStringLiteral(" * "));
        TShaderOutput* kd = network.parameter(QStringLiteral("Kd"), RslType::Float, QStringLiteral("0.5"));
        // The range does not show up in the expected source, where Kd is declared simply as "float
        // Kd = 0.5;".
        kd->range = QStringLiteral("0..1");
        GenerationNetwork::connect(network.global(QStringLiteral("Cs"), RslType::Color), multiply->inputs[0]);
        GenerationNetwork::connect(kd, multiply->inputs[1]);
        GenerationNetwork::connect(multiply->outputs[0], root->inputs[0]);
        // The second connection raises the uses of the product from one to two, which is what
        // moves it from an inlined expression into a temporary.
        if (alsoOpacity)
            GenerationNetwork::connect(multiply->outputs[0], root->inputs[1]);
    }
    GenerationNetwork network;
    // Points at a block made by the network member above, so it is to be used only while this
    // struct lives. Nothing here frees it.
    TRootBlock* root;
};

// The staged compiler's verdict, and the shader query's description of the result.
std::unique_ptr<OxShaderDescription> compileGenerated(const QString& source, QString& failure)
{
    // On each path that returns null, failure has been filled in first; on success it is left
    // untouched, so callers read it only after seeing null.
    const oxtest::ShaderCompileResult compiled = oxtest::compileShaderSource(source, QStringLiteral("generated"));
    if (!compiled.ok) {
        // The source is appended to the compiler's messages so that a failed test shows the text
        // they refer to.
        failure = compiled.messages + source;
        return nullptr;
    }
    OxRenderer* renderer = oxtest::stagedDelightRenderer();
    if (!renderer) {
        failure = QStringLiteral("the staged renderer plug-in did not load");
        return nullptr;
    }
    // The unique_ptr takes over the raw pointer from getShaderInfo(), so callers own the
    // description and need not delete it. A null result becomes a failure of its own, separate
    // from a compile error.
    std::unique_ptr<OxShaderDescription> description(renderer->getShaderInfo(compiled.descriptionPath));
    if (!description)
        failure = QStringLiteral("no description for ") + source;
    return description;
}

void expectGeneratedCompiles(const QString& source)
{
    QString failure;
    // The streamed text is evaluated after the comparison has failed, so failure already holds
    // what compileGenerated() wrote into it.
    EXPECT_NE(compileGenerated(source, failure), nullptr) << failure.toStdString();
}

TEST(ShaderGeneration, workedExampleInlinesAResultUsedOnceAndKeepsOneUsedTwiceInATemporary)
{
    WorkedExample once(false);
    const QString text = once.network.generate(once.root);
    // Compares the complete text, so banner, tabs, the parameter list and the closing newline are
    // all pinned. The operator brings its own parentheses, which keeps the inlined product intact
    // inside a larger expression.
    EXPECT_EQ(text, generationBanner + QStringLiteral("surface My_Shader(\n\tfloat Kd = 0.5;\n\t)\n{\n\tCi = (Cs * Kd);\n}\n"));
    QString failure;
    std::unique_ptr<OxShaderDescription> description = compileGenerated(text, failure);
    // ASSERT stops the test here, because the lines below dereference the description. The
    // parameter count is asserted for the same reason before parameter 0 is read.
    ASSERT_NE(description, nullptr) << failure.toStdString();
    EXPECT_EQ(description->getType(), OxShaderDescription::Surface);
    EXPECT_EQ(description->getName(), QStringLiteral("My_Shader"));
    ASSERT_EQ(description->getNumParameters(), 1);
    EXPECT_EQ(description->getParameter(0).getName(), QStringLiteral("Kd"));
    EXPECT_EQ(description->getParameter(0).getType(), OxShaderParameter::Float);
    EXPECT_FLOAT_EQ(description->getParameter(0).getValue(), 0.5f);

    WorkedExample twice(true);
    const QString shared = twice.network.generate(twice.root);
    // Both outputs read ___tV1, so Cs * Kd is computed once. The number comes from a running name
    // counter, so a change that draws one more or one fewer name before this point alters the
    // expected text.
    EXPECT_TRUE(shared.endsWith(QStringLiteral("{\n\tcolor ___tV1 = (Cs * Kd);\n\tCi = ___tV1;\n\tOi = ___tV1;\n}\n")))
        << shared.toStdString();
    expectGeneratedCompiles(shared);
}

TEST(ShaderGeneration, namesStartAtV0AfterAResetAndRepeatBetweenRuns)
{
    WorkedExample example(true);
    const QString first = example.network.generate(example.root);
    // The second run works on the same blocks without rebuilding them. Equal texts mean that
    // neither the name counter nor the use counts carry over from the first run.
    EXPECT_EQ(first, example.network.generate(example.root));
    // Resetting one block is enough to restart the numbering, although newVariableName() takes no
    // block: the counter is shared and not kept per network. A reset in the middle of a run would
    // therefore hand out names already in use.
    example.root->resetCodeGeneration();
    EXPECT_EQ(newVariableName(), QStringLiteral("V0"));
    EXPECT_EQ(newVariableName(), QStringLiteral("V1"));
}

TEST(ShaderGeneration, failuresNameTheBlockAndPortWithTheirTexts)
{
    // Each row builds its faulty network in the empty one passed to it and returns the root to
    // generate from. throwsBlock says whether the error must carry the block at fault: it does for
    // mistakes in the network, and is null for the two internal errors.
    const struct {
        const char* what;
        std::function<TRootBlock*(GenerationNetwork&)> build;
        const char* message;
        bool throwsBlock;
    } cases[] = {
        {"cycle", [](GenerationNetwork& n) { return n.cyclicRoot(); }, "Recursive call at Block \"First\"!", true},
        {"mandatory input", [](GenerationNetwork& n) { return n.root(RootKind::Surface); },
         "Mandatory Input \"Ci\" not connected for Block \"Root\". Please connect block or use a constant value.", true},
        {"required dollar input",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Surface);
             TShaderBlock* call = n.block(QStringLiteral("Call"), BlockKind::Function, QStringLiteral("color f"));
             // A variable starting with a dollar sign does not satisfy a required input. Compare
             // the macro creation test, where the plain name "amount" on a required input is
             // accepted and becomes a shader parameter.
             call->addInput(QStringLiteral("p"), RslType::Point, PortFlag::Required)->variable = QStringLiteral("$p");
             GenerationNetwork::connect(call->addOutput(0, QStringLiteral("Result"), RslType::Color, 0, QString()),
                                        root->inputs[0]);
             return root;
         },
         "Mandatory Input \"p\" not connected for Block \"Call\". Please connect block or use a constant value.", true},
        {"mandatory output",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Surface);
             TShaderBlock* pair = n.block(QStringLiteral("Pair"), BlockKind::Variable, QStringLiteral("pair"));
             // Connecting the first output makes the block part of the shader; the unconnected
             // second one, flagged Required, is then what fails.
             GenerationNetwork::connect(pair->addOutput(0, QStringLiteral("first"), RslType::Color, 0, QString()),
                                        root->inputs[0]);
             pair->addOutput(0, QStringLiteral("second"), RslType::Color, PortFlag::Required, QString());
             return root;
         },
         "Mandatory Output \"second\" not connected for Block \"Pair\"", true},
        {"macro result unused",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Surface);
             TShaderBlock* macro = n.block(QStringLiteral("Split"), BlockKind::Macro, QStringLiteral("Cs"));
             // Result carries no Required flag, yet the macro fails when it is left unconnected,
             // even though its other output is in use.
             macro->addOutput(0, QStringLiteral("Result"), RslType::Color, 0, QString());
             GenerationNetwork::connect(macro->addOutput(0, QStringLiteral("part"), RslType::Color, 0, QString()),
                                        root->inputs[0]);
             return root;
         },
         "Mandatory Output \"Result\" not connected for Block \"Split\"", true},
        {"optional gap",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Surface);
             TShaderBlock* add = n.binaryOperator(QStringLiteral("Add"), QStringLiteral(" + "));
             // Inputs 0, 1 and 3 are connected, which leaves a hole at index 2, the port named c.
             // Optional inputs may be left off at the end, but not before a connected one, so the
             // error names both c and d.
             for (int i : {0, 1, 3})
                 GenerationNetwork::connect(n.global(QStringLiteral("Cs"), RslType::Color), add->inputs[i]);
             GenerationNetwork::connect(add->outputs[0], root->inputs[0]);
             return root;
         },
         "Optional Input \"c\" not connected for Block \"Add\" but subsequent Input \"d\" is connected", true},
        {"body output missing",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Light);
             TShaderBlock* statement = n.block(QStringLiteral("Shine"), BlockKind::Block, QStringLiteral("illuminate"));
             statement->addInput(QStringLiteral("from"), RslType::Point, PortFlag::OptionalArgument)->constant =
                 QStringLiteral("point \"shader\" (0, 0, 0)");
             // An output argument among the inputs needs an output of the same name. The block has
             // only Cl, so the lookup for Cx fails.
             statement->addInput(QStringLiteral("Cx"), RslType::Color, PortFlag::OutputArgument)->constant =
                 QStringLiteral("color 1");
             GenerationNetwork::connect(
                 statement->addOutput(0, QStringLiteral("Cl"), RslType::Color, PortFlag::OutputArgument, QString()),
                 root->inputs[0]);
             return root;
         },
         "Output parameter \"Cx\" not found in Block \"Shine\".", true},
        {"operator type unknown",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Surface);
             TShaderBlock* add = n.binaryOperator(QStringLiteral("Add"), QStringLiteral(" + "));
             // Bare constants give the operator no concrete type. Its result is used twice below
             // and so needs a declared temporary, and there is no type to declare it with.
             add->inputs[0]->constant = QStringLiteral("1");
             add->inputs[1]->constant = QStringLiteral("2");
             GenerationNetwork::connect(add->outputs[0], root->inputs[0]);
             GenerationNetwork::connect(add->outputs[0], root->inputs[1]);
             return root;
         },
         "Internal error in GenShaderCode 1", false},
        {"function type unknown",
         [](GenerationNetwork& n) {
             TRootBlock* root = n.root(RootKind::Surface);
             TShaderBlock* call = n.block(QStringLiteral("Call"), BlockKind::Function, QStringLiteral("f"));
             // The result is typed Variable and the code text is a bare "f", without the leading
             // type that "color f" has in an earlier row. Two uses again call for a declaration
             // that cannot be typed.
             TShaderOutput* result = call->addOutput(0, QStringLiteral("Result"), RslType::Variable, 0, QString());
             GenerationNetwork::connect(result, root->inputs[0]);
             GenerationNetwork::connect(result, root->inputs[1]);
             return root;
         },
         "Internal error in GenShaderCode 2", false},
    };
    for (const auto& row : cases) {
        GenerationNetwork network;
        TRootBlock* root = row.build(network);
        // generateShader() is called directly here and not through network.generate(), so the
        // blocks are reset by hand first, clearing state and restarting the names.
        for (TShaderBlock* each : qAsConst(network.blocks))
            each->resetCodeGeneration();
        try {
            root->generateShader(network.blocks, nullptr);
            // Reached only when nothing was thrown. ADD_FAILURE does not end the test, so the
            // remaining rows still run.
            ADD_FAILURE() << row.what << ": no failure";
        } catch (const ShaderGenerationError& error) {
            EXPECT_EQ(error.message(), QLatin1String(row.message)) << row.what;
            EXPECT_EQ(error.block() != nullptr, row.throwsBlock) << row.what;
        }
    }

    GenerationNetwork network;
    TRootBlock* root = network.root(RootKind::Surface);
    QString text;
    try {
        // A root is the end point of generation and has no expression of its own to hand on, so
        // asking it for code directly is an internal error without a block.
        root->GenShaderCode(text);
        ADD_FAILURE() << "a root made code";
    } catch (const ShaderGenerationError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Internal error (SBroot)"));
        EXPECT_EQ(error.block(), nullptr);
    }
}

TEST(ShaderGeneration, definitionsComeAheadOnceFromMacrosRequiredBlocksAndFunctions)
{
    // Adjacent markers count separately, giving 3. Matches do not overlap: "aaaaa" holds "aa" at
    // positions 0 and 2 with one letter left over, so 2 and not 4. Case matters, and an empty
    // pattern counts as 0.
    EXPECT_EQ(countOccurrences(QStringLiteral("%1%"), QStringLiteral("%1%+%1%%1%")), 3);
    EXPECT_EQ(countOccurrences(QStringLiteral("aa"), QStringLiteral("aaaaa")), 2);
    EXPECT_EQ(countOccurrences(QStringLiteral("Aa"), QStringLiteral("aa")), 0);
    EXPECT_EQ(countOccurrences(QString(), QStringLiteral("aa")), 0);

    GenerationNetwork network;
    TRootBlock* root = network.root(RootKind::Surface);
    // Called twice below, so two separate blocks carry the same definition of helperfn. The
    // expected text has that definition once and a call for each block.
    auto helper = [&network] {
        TShaderBlock* call = network.block(QStringLiteral("helper"), BlockKind::Function, QStringLiteral("helperfn"));
        call->initializeCode = QStringLiteral("color helperfn(color %1%) { return %1% * 3; }");
        TShaderInput* input = call->addInput(QStringLiteral("c"), RslType::Color, PortFlag::Required);
        // This name replaces %1% in the definition, giving "color helperfn(color c)", while the
        // connected Cs goes into the call, helperfn(Cs). Definition and call thus fill the same
        // port differently.
        input->variable = QStringLiteral("c");
        GenerationNetwork::connect(network.global(QStringLiteral("Cs"), RslType::Color), input);
        return call->addOutput(0, QStringLiteral("Result"), RslType::Color, 0, QString());
    };
    TShaderBlock* macro =
        network.block(QStringLiteral("Fancy"), BlockKind::Macro, QStringLiteral("(%1% * fancyScale() * userfn(1))"));
    macro->globalCode = QStringLiteral("float fancyScale() { return 2; }");
    // The list is separated by semicolons. "userfn" is found among the user blocks and brings in
    // its definition; "missing" matches none of them and is passed over without an error.
    macro->requiredBlocks = QStringLiteral("userfn;missing");
    GenerationNetwork::connect(helper(), macro->addInput(QStringLiteral("x"), RslType::Color, PortFlag::Required));
    GenerationNetwork::connect(macro->addOutput(0, QStringLiteral("Result"), RslType::Color, 0, QString()), root->inputs[0]);
    GenerationNetwork::connect(helper(), root->inputs[1]);

    TUserBlockList userBlocks;
    // The two entries differ only in their last argument, and the second alone receives code.
    // Settling for the first entry would lose the definition that the expected text contains.
    userBlocks.append(new TFunction(RslType::Float, QString(), QStringLiteral("userfn"), QString(), QStringLiteral("other")));
    userBlocks.append(new TFunction(RslType::Float, QString(), QStringLiteral("userfn"), QString(), QStringLiteral("userfn")));
    userBlocks.last()->prototype->initializeCode = QStringLiteral("float userfn(float x) { return x; }");
    const QString text = network.generate(root, &userBlocks);
    // The list holds raw pointers, so its functions are deleted here, once generation no longer
    // needs them. The text is a string of its own and stays valid.
    qDeleteAll(userBlocks);
    // The order is fixed: the macro's global code, then its required blocks, then the definitions
    // of called functions, then the banner and the shader. A definition has to precede the code
    // that calls it.
    EXPECT_EQ(text, QStringLiteral("float fancyScale() { return 2; }\nfloat userfn(float x) { return x; }\n"
                                   "color helperfn(color c) { return c * 3; }\n") +
                        generationBanner +
                        QStringLiteral("surface Checked(\n\t)\n{\n\tCi = (helperfn(Cs) * fancyScale() * userfn(1));\n"
                                       "\tOi = helperfn(Cs);\n}\n"));
    expectGeneratedCompiles(text);
}

TEST(ShaderGeneration, aMacroResultCountsOnceForEveryMarkerThatInsertsIt)
{
    GenerationNetwork network;
    TRootBlock* root = network.root(RootKind::Surface);
    TShaderBlock* dim = network.block(QStringLiteral("Dim"), BlockKind::Macro, QStringLiteral("(%1% * 0.5)"));
    GenerationNetwork::connect(network.global(QStringLiteral("Cs"), RslType::Color),
                               dim->addInput(QStringLiteral("x"), RslType::Color, PortFlag::Required));
    // The marker stands twice in the macro, so one connection counts as two uses. Dim's result
    // therefore goes into ___tV1 instead of having (Cs * 0.5) pasted in twice, while the result of
    // Twice is used once and stays inline.
    TShaderBlock* twice = network.block(QStringLiteral("Twice"), BlockKind::Macro, QStringLiteral("(%1% + %1%)"));
    GenerationNetwork::connect(dim->addOutput(0, QStringLiteral("Result"), RslType::Color, 0, QString()),
                               twice->addInput(QStringLiteral("x"), RslType::Color, PortFlag::Required));
    GenerationNetwork::connect(twice->addOutput(0, QStringLiteral("Result"), RslType::Color, 0, QString()), root->inputs[0]);
    const QString text = network.generate(root);
    EXPECT_TRUE(text.endsWith(QStringLiteral("{\n\tcolor ___tV1 = (Cs * 0.5);\n\tCi = (___tV1 + ___tV1);\n}\n")))
        << text.toStdString();
    expectGeneratedCompiles(text);
}

TEST(ShaderGeneration, generationGoesOnAfterAMalformedMacroMarkerWasReported)
{
    GenerationNetwork network;
    TRootBlock* root = network.root(RootKind::Surface);
    TShaderBlock* macro = network.block(QStringLiteral("Broken"), BlockKind::Macro, QStringLiteral("(%1% * 2)"));
    // The single percent sign has no partner, so it cannot be read as a marker pair like %1%. The
    // macro's main text above is well formed, which lets the test tell the two apart.
    macro->initializeCode = QStringLiteral("float half = 50%;");
    GenerationNetwork::connect(network.global(QStringLiteral("Cs"), RslType::Color),
                               macro->addInput(QStringLiteral("x"), RslType::Color, PortFlag::Required));
    GenerationNetwork::connect(macro->addOutput(0, QStringLiteral("Result"), RslType::Color, 0, QString()), root->inputs[0]);
    OxQuestions::reset();
    // The answer must be queued before generate() runs, because the mismatch is reported through a
    // question during generation.
    OxQuestions::queueButton(QMessageBox::Ok);
    const QString text = network.generate(root);
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList(QStringLiteral("Mismatch Error: There is a mismatch in the number of \"%\" markers.")));
    // Clears the recorded question and any queued answer so that they do not reach later tests.
    OxQuestions::reset();
    EXPECT_TRUE(text.endsWith(QStringLiteral("{\n\tCi = (Cs * 2);\n}\n"))) << text.toStdString();
    // The malformed definition is dropped as a whole, not copied with its marker unresolved, while
    // the macro's result is still generated.
    EXPECT_FALSE(text.contains(QStringLiteral("half")));
    expectGeneratedCompiles(text);
}

TEST(ShaderGeneration, theShaderQueryReadsBackTheDeclaredParametersInOrder)
{
    GenerationNetwork network;
    TRootBlock* root = network.root(RootKind::Light, QStringLiteral("Query Light"));
    TShaderBlock* multiply = network.binaryOperator(QStringLiteral("multiply"), QStringLiteral(" * "));
    GenerationNetwork::connect(
        network.parameter(QStringLiteral("lightcolor"), RslType::Color, QStringLiteral("color(1, 0.5, 0.25)")),
        multiply->inputs[0]);
    GenerationNetwork::connect(network.parameter(QStringLiteral("intensity"), RslType::Float, QStringLiteral("2")),
                               multiply->inputs[1]);
    // Unconnected, as are label and mode below, yet a main shader declares them all the same. The
    // empty default reads back as zero.
    network.parameter(QStringLiteral("from"), RslType::Point, QString());
    // The constant is source text, so it carries its own quotes. The query returns the string
    // without them.
    network.parameter(QStringLiteral("label"), RslType::String, QStringLiteral("\"key\""));
    // With a list as range, the default is one of its entries and is written as its index: a is 0,
    // b is 1 and c is 2, hence the expected value 2.
    network.parameter(QStringLiteral("mode"), RslType::Float, QStringLiteral("c"))->range = QStringLiteral("a;b;c");
    GenerationNetwork::connect(multiply->outputs[0], root->inputs[0]);
    QString failure;
    std::unique_ptr<OxShaderDescription> description = compileGenerated(network.generate(root), failure);
    ASSERT_NE(description, nullptr) << failure.toStdString();
    EXPECT_EQ(description->getType(), OxShaderDescription::Light);
    ASSERT_EQ(description->getNumParameters(), 5);
    const struct {
        const char* name;
        int type;
        float first;
        float last;
    } expected[] = {{"lightcolor", OxShaderParameter::Color, 1.0f, 0.25f},
                    {"intensity", OxShaderParameter::Float, 2.0f, 0.0f},
                    {"from", OxShaderParameter::Point, 0.0f, 0.0f},
                    {"label", OxShaderParameter::String, 0.0f, 0.0f},
                    {"mode", OxShaderParameter::Float, 2.0f, 0.0f}};
    // Component 0 and component 2 are compared, so lightcolor gives 1 and 0.25. Scalars read 0 at
    // index 2, and the string reads 0 at both, which is why its text is checked separately
    // afterwards.
    for (int i = 0; i < 5; ++i) {
        const OxShaderParameter& parameter = description->getParameter(i);
        EXPECT_EQ(parameter.getName(), QLatin1String(expected[i].name));
        EXPECT_EQ(parameter.getType(), expected[i].type) << expected[i].name;
        EXPECT_FLOAT_EQ(parameter.getValue(0), expected[i].first) << expected[i].name;
        EXPECT_FLOAT_EQ(parameter.getValue(2), expected[i].last) << expected[i].name;
    }
    EXPECT_EQ(description->getParameter(3).getStringValue(), QStringLiteral("key"));
}

TEST(ShaderGeneration, collectingParametersTakesEveryParameterOfAMainShaderAndTheUsedOnesOfASubShader)
{
    GenerationNetwork network;
    TShaderBlock* multiply = network.binaryOperator(QStringLiteral("multiply"), QStringLiteral(" * "));
    GenerationNetwork::connect(network.parameter(QStringLiteral("Kd"), RslType::Float, QStringLiteral("0.5")),
                               multiply->inputs[0]);
    network.parameter(QStringLiteral("Ks"), RslType::Float, QStringLiteral("0.5"));
    // Ka is unconnected and also flagged as global. The main shader still lists it, and the
    // sub-shader leaves it out together with Ks.
    network.parameter(QStringLiteral("Ka"), RslType::Float, QStringLiteral("0.5"))->flags |= PortFlag::GlobalVariable;
    TShaderInput* free = multiply->inputs[1];
    // An unconnected input with a variable name becomes a parameter too. It is listed under a
    // generated ___iV name and not as "amount", so the test looks it up by pointer as well.
    free->variable = QStringLiteral("amount");
    const struct {
        qint32 rootKind;
        bool subShader;
        QStringList names;
    } cases[] = {
        {RootKind::Surface, false, {"Kd", "Ks", "Ka", "___iV0", "___iV1"}},
        {RootKind::AtmosphereSub, true, {"Kd", "___iV0", "___iV1"}},
    };
    for (const auto& row : cases) {
        TRootBlock* root = network.root(row.rootKind);
        GenerationNetwork::connect(multiply->outputs[0], root->inputs[0]);
        // Both rows share one network, so names from the first would linger. The reset lets the
        // second row start again at ___iV0.
        for (TShaderBlock* each : qAsConst(network.blocks))
            each->resetCodeGeneration();
        QList<TShaderInOutBase*> ports;
        collectShaderParameters(root, ports, row.subShader);
        QStringList names;
        for (const TShaderInOutBase* port : qAsConst(ports))
            names.append(port->generatedName);
        EXPECT_EQ(names, row.names) << row.rootKind;
        EXPECT_TRUE(ports.contains(free));
        // Detaches the product from this row's root, so the next row connects it to its new root
        // alone.
        multiply->outputs[0]->disconnectAll();
    }
}

TEST(ShaderGeneration, eachBlockMakesItsCodeOnceInALargeTree)
{
    TBlockList blocks = buildGenerationTree(2000, 3);
    for (TShaderBlock* each : qAsConst(blocks))
        each->resetCodeGeneration();
    // The casts are unchecked and rely on the order of the list: the root comes first and each
    // later entry is a CountingOperator.
    const QString text = static_cast<TRootBlock*>(blocks.first())->generateShader(blocks, nullptr);
    for (int i = 1; i < blocks.size(); ++i)
        EXPECT_EQ(static_cast<CountingOperator*>(blocks[i])->codeRuns, 1) << i;
    // The leading tab and type restrict the count to declarations, so later uses of a temporary
    // are not counted.
    EXPECT_EQ(text.count(QStringLiteral("\tcolor ___t")), 3);
    expectGeneratedCompiles(text);
    // This tree is not held by a GenerationNetwork, so the test has to release the blocks itself.
    // The checks above are not fatal, so a failed one still reaches this line.
    deleteBlocks(blocks);
}

// Kd comes from a block of two parameters, so it reads as a future macro input.
TEST(ShaderGeneration, macroCreationMarksTemporariesAndInputsAndTakesOnlyTheConnectedParameter)
{
    GenerationNetwork network;
    TRootBlock* root = network.root(RootKind::Surface);
    TShaderBlock* multiply = network.binaryOperator(QStringLiteral("multiply"), QStringLiteral(" * "));
    network.parameter(QStringLiteral("Ks"), RslType::Float, QStringLiteral("0.25"));
    GenerationNetwork::connect(network.parameter(QStringLiteral("Kd"), RslType::Float, QStringLiteral("0.5")),
                               multiply->inputs[0]);
    multiply->inputs[1]->variable = QStringLiteral("amount");
    multiply->inputs[1]->flags |= PortFlag::Required;
    GenerationNetwork::connect(multiply->outputs[0], root->inputs[0]);
    GenerationNetwork::connect(multiply->outputs[0], root->inputs[1]);
    // Kd and this input are both Float, so the temporary is declared float although it feeds Ci
    // and Oi. The same type appears in the declaration of ___iV0.
    multiply->inputs[1]->type = RslType::Float;
    const QChar section(0x00A7);
    QString text;
    {
        // The mode is global and lasts as long as this object. The inner braces end it right after
        // generation, so the check below can see that it was switched off again.
        MacroCreationScope scope;
        text = network.generate(root);
    }
    EXPECT_FALSE(macroCreationMode);
    EXPECT_TRUE(text.contains(QStringLiteral("\tfloat Kd = 0.5;\n\tfloat ___iV0 = 0.0;\n\t)"))) << text.toStdString();
    // Outside this mode a main shader declares unconnected parameters as well; here Ks has to be
    // left out.
    EXPECT_FALSE(text.contains(QStringLiteral("Ks")));
    // Temporaries are wrapped in section signs and future inputs in percent signs, so both can be
    // found and replaced later. The result is a template and not shader source, so it is not
    // passed to the compiler.
    EXPECT_TRUE(text.contains(QStringLiteral("\tfloat ") + section + QStringLiteral("___tV2") + section +
                              QStringLiteral(" = (%Kd% * %___iV0%);\n")))
        << text.toStdString();
}

} // namespace
