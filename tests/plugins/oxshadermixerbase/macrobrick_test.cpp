/*
 * Follows a macro brick from the block file it reads to the shader code it emits and the state it
 * stores. setMacro turns a file into parameters and code; the emission tests then compare the
 * brick's call text, alone or compiled in a network with a surface, for function blocks and inline
 * macros. The storage tests reduce a brick to a MacroBrickState and compare it before and after a
 * trip through an attribute tree or a scene file. Block files come from the fixture folder, and
 * one test also places a file in the application's data folder for its duration.
 */
#include "BasicBricks/oxbuildermacrobrick.h"
#include "brickcode.h"
#include "brickroundtrip.h"
#include "oxapp.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxlocalcrypt.h"
#include "oxsettings.h"
#include "oxshadercheck.h"
#include "oxtesthelpers.h"
#include "surface/oxsimplesurfacebrick.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString macroBrickFixture(const char* name)
{
    return QStringLiteral(CUSTOM_BLOCK_DATA "/") + QLatin1String(name);
}

TEST(MacroBrick, isAnEmptyConstructedBrickUntilAMacroIsSet)
{
    OxBuilderMacroBrick brick;
    EXPECT_EQ(brick.getPreferredName(), QLatin1String("MacroBrick"));
    EXPECT_EQ(brick.getDefaultCategory(), QLatin1String("Constructed/"));
    EXPECT_EQ(brick.type(), 0);
    EXPECT_EQ(brick.getNumParameters(), 0);
    EXPECT_TRUE(brick.getCode().isEmpty());
    EXPECT_FALSE(brick.isFunction());
}

TEST(MacroBrick, makesOneParameterPerPortWithItsIdAndVariable)
{
    OxBuilderMacroBrick brick;
    // Set only to be replaced: if setMacro added to the parameters already there, the count below
    // would be 6, not 3.
    ASSERT_TRUE(brick.setMacro(macroBrickFixture("macro.kyx")));
    ASSERT_TRUE(brick.setMacro(macroBrickFixture("function.kyx")));
    ASSERT_EQ(brick.getNumParameters(), 3) << "a second macro replaces the first one's parameters";
    // Rows stand in parameter order. The argument name is what links use, while macroVariable is
    // the name in the block's code: arg_a stands for a, and result for var. The inputs have ids 1
    // and 2, the output 0.
    const struct {
        const char* argName;
        int type;
        int direction;
        int id;
        const char* variable;
    } expected[] = {
        {"arg_a", OxBrickParam::Float, OxBrickParam::ValueInput, 1, "a"},
        {"arg_b", OxBrickParam::Color, OxBrickParam::ValueInput, 2, "b"},
        {"result", OxBrickParam::Float, OxBrickParam::LocalOutput, 0, "var"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].argName);
        const OxBrickParam* param = brick.getParameter(i);
        EXPECT_EQ(param->getArgName(), QLatin1String(expected[i].argName));
        EXPECT_EQ(param->getType(), expected[i].type);
        EXPECT_EQ(param->getDirection(), expected[i].direction);
        EXPECT_EQ(param->property("macroID").toInt(), expected[i].id);
        EXPECT_EQ(param->property("macroVariable").toString(), QLatin1String(expected[i].variable));
    }
    EXPECT_TRUE(brick.isFunction());
}

TEST(MacroBrick, keepsItsMacroWhenAFileCannotBeRead)
{
    OxBuilderMacroBrick brick;
    ASSERT_TRUE(brick.setMacro(macroBrickFixture("macro.kyx")));
    const QString code = brick.getCode();
    // Both calls must fail without touching the brick, so setMacro may replace parameters and code
    // only after the file has proved to be a readable block.
    EXPECT_FALSE(brick.setMacro(macroBrickFixture("absent.kyx")));
    EXPECT_FALSE(brick.setMacro(macroBrickFixture("customblock.xsd")));
    EXPECT_EQ(brick.getNumParameters(), 3);
    EXPECT_EQ(brick.getCode(), code);
}

TEST(MacroBrick, emitsAFunctionBlockAsACallOfItsFunction)
{
    OxBuilderMacroBrick brick;
    ASSERT_TRUE(brick.setMacro(macroBrickFixture("function.kyx")));
    // Only the section text E and the call appear here, not the function's body. The arguments
    // follow parameter order, and the returned value goes to the result variable.
    EXPECT_EQ(oxtest::emittedCall(brick).toStdString(), std::string("{\n\nE\nv_result = myfn(v_arg_a,v_arg_b);\n}\n"));
}

TEST(MacroBrick, emitsAMacroBlockInlineBetweenItsInputsAndOutputCopies)
{
    OxBuilderMacroBrick brick;
    ASSERT_TRUE(brick.setMacro(macroBrickFixture("sectionnames.kyx")));
    // Every output but "result" is copied out after the code, in parameter order.
    const QString copies = oxtest::emittedCall(brick);
    EXPECT_TRUE(copies.startsWith(QLatin1String("{\npoint arg_p = v_arg_p;\n"))) << qPrintable(copies);
    EXPECT_TRUE(copies.endsWith(QLatin1String(";\nv___outArg_t_ = __outArg_t_;\nv_outarg_o = outarg_o;\n"
                                              "v_outarg_var = outarg_var;\n}\n")))
        << qPrintable(copies);
    // Setting another macro on the same brick switches what it emits. Here each input is first
    // copied to a local named after its argument, then the code follows, and the result expression
    // a+b is assigned straight to v_result, with no copy at the end.
    ASSERT_TRUE(brick.setMacro(macroBrickFixture("macro.kyx")));
    EXPECT_EQ(oxtest::emittedCall(brick).toStdString(),
              std::string("{\nfloat arg_a = v_arg_a;\nfloat arg_b = v_arg_b;\n\nG\nI\nv_result =a+b;\n}\n"));
}

// A surface whose color the macro's result feeds, compiled through the brick set.
QString compiledMacroNetwork(const char* fixture)
{
    // The surface and the macro are declared before the set that refers to them, so they outlive
    // it. A failed macro or link gives an empty string, which the callers' checks then reject.
    OxSimpleSurfaceBrick surface;
    OxBuilderMacroBrick macro;
    if (!macro.setMacro(macroBrickFixture(fixture)) || !oxtest::link(macro, "result", surface, "c_in"))
        return QString();
    OxBrickSet set(&surface);
    return set.compile(QStringLiteral("macronetwork"));
}

TEST(MacroBrick, assemblesInANetworkWithItsFunctionCallOrInlineCode)
{
    const QString function = compiledMacroNetwork("function.kyx");
    // The variable names are matched as \w+ because the set chooses them; only the order of E, the
    // assignment and the call with two arguments is fixed.
    EXPECT_TRUE(function.contains(QRegularExpression(QStringLiteral("\\{\\s*E\\s*\\w+ = myfn\\(\\w+,\\w+\\);\\s*\\}"))))
        << qPrintable(function);
    const QString macro = compiledMacroNetwork("macro.kyx");
    EXPECT_TRUE(macro.contains(
        QRegularExpression(QStringLiteral("float arg_a = [^;]+;\\s*float arg_b = [^;]+;\\s*G\\s*I\\s*\\w+ =a\\+b;"))))
        << qPrintable(macro);
}

// The shader builder's export of a macro (test data the builder's tests keep
// equal to its export) and of the function it requires, found by name under
// the builder's functions folder: the network compiles.
TEST(MacroBrick, aNetworkOfTheBuildersExportedMacroCompiles)
{
    const QString functions = oxApp->getAppDataPath() + QStringLiteral("/ShaderBuilder/Blocks/Functions");
    ASSERT_TRUE(QDir().mkpath(functions));
    // QFile::copy does not overwrite, so a copy left by an interrupted run would make the next
    // line fail.
    QFile::remove(functions + QStringLiteral("/Half.kyx"));
    ASSERT_TRUE(QFile::copy(macroBrickFixture("builder/Functions/Half.kyx"), functions + QStringLiteral("/Half.kyx")));
    // The required function must be in place while this runs, because the macro's block is looked
    // up by name in that folder.
    const QString source = compiledMacroNetwork("builder/Blend.kyx");
    // Removed before the assertions on the source, so that a failure there leaves nothing behind
    // for other tests.
    QFile::remove(functions + QStringLiteral("/Half.kyx"));
    ASSERT_FALSE(source.isEmpty());
    EXPECT_TRUE(source.contains(QStringLiteral("Half("))) << qPrintable(source);
    const oxtest::ShaderCompileResult compiled = oxtest::compileShaderSource(source, QStringLiteral("buildermacro"));
    EXPECT_TRUE(compiled.ok) << compiled.messages.toStdString() << source.toStdString();
}

// What a stored macro brick must give back.
struct MacroBrickState {
    QString code;
    bool isFunction;
    QString renderTimeFile;
    QStringList params;

    // Needed by EXPECT_EQ, and it covers all four fields: a field added to the struct but not here
    // would go uncompared.
    bool operator==(const MacroBrickState& other) const
    {
        return code == other.code && isFunction == other.isFunction && renderTimeFile == other.renderTimeFile &&
               params == other.params;
    }
};

// Flattens each parameter to one string of name, label, type and direction, so that a changed
// order or count shows up in a plain list comparison. The direction is a number and therefore
// needs its own arg() call.
MacroBrickState macroBrickState(const OxBuilderMacroBrick& brick)
{
    MacroBrickState state{brick.getCode(), brick.isFunction(), brick.getRenderTimeFile(), {}};
    for (int i = 0; i < brick.getNumParameters(); ++i) {
        const OxBrickParam* param = brick.getParameter(i);
        state.params << QStringLiteral("%1:%2:%3:%4")
                            .arg(param->getArgName(), param->getLabel(), param->getTypeText())
                            .arg(param->getDirection());
    }
    return state;
}

// GoogleTest finds this by argument-dependent lookup and uses it to print both states when a
// comparison fails; without it they would appear as raw bytes.
void PrintTo(const MacroBrickState& state, std::ostream* out)
{
    *out << qPrintable(state.code) << " " << state.isFunction << " " << qPrintable(state.renderTimeFile) << " "
         << qPrintable(state.params.join(','));
}

TEST(MacroBrickStorage, attributesGiveBackCodeFormAndParameters)
{
    for (const char* fixture : {"function.kyx", "macro.kyx", "defaults.kyx", "sectionnames.kyx"}) {
        SCOPED_TRACE(fixture);
        OxBuilderMacroBrick brick;
        ASSERT_TRUE(brick.setMacro(macroBrickFixture(fixture)));
        OxSettings attributes;
        brick.getAttributes(&attributes);
        OxBuilderMacroBrick copy;
        // The copy starts with another macro, so the test also shows that setAttributes clears
        // what the brick held.
        ASSERT_TRUE(copy.setMacro(macroBrickFixture("ids.kyx")));
        copy.setAttributes(&attributes);
        EXPECT_EQ(macroBrickState(copy), macroBrickState(brick)) << "parameters already there are replaced";
        // The code is written in encoded form: text that can be read in the block's code must not
        // be readable in the stored value.
        EXPECT_FALSE(attributes.getSettingsValue(QStringLiteral("MacroBrick"))
                         ->getStringValue(QStringLiteral("Code"))
                         .contains(QLatin1String("result~]")));
    }
}

TEST(MacroBrickStorage, emptyCodeWritesNoCodeAndTreesWithoutMacroLeaveTheBrickAlone)
{
    OxBuilderMacroBrick empty;
    OxSettings attributes;
    empty.getAttributes(&attributes);
    // The MacroBrick subtree is still written for an empty brick; only its Code entry is left out.
    EXPECT_FALSE(attributes.getSettingsValue(QStringLiteral("MacroBrick"))->hasValue(QStringLiteral("Code")));

    OxBuilderMacroBrick brick;
    ASSERT_TRUE(brick.setMacro(macroBrickFixture("macro.kyx")));
    const MacroBrickState before = macroBrickState(brick);
    // A tree without a MacroBrick entry says nothing about the macro, so the brick must keep its
    // code and parameters instead of being emptied.
    OxSettings noMacro;
    brick.setAttributes(&noMacro);
    EXPECT_EQ(macroBrickState(brick), before);
}

TEST(MacroBrickStorage, readsBadCodeOnlyUpToWhatDecodes)
{
    // Builds by hand a tree that getAttributes would not write: Code that is not base64, a plain
    // number among the parameters, and a parameter subtree with a type but no name.
    OxSettings macro;
    macro.setStringValue(QStringLiteral("Code"), QStringLiteral("%%not base64!!"));
    OxSettings parameters;
    parameters.setIntValue(QStringLiteral("stray"), 3);
    OxSettings unnamed;
    unnamed.setStringValue(QStringLiteral("Type"), QStringLiteral("float"));
    parameters.setSettingsValue(QStringLiteral("param_x"), unnamed);
    macro.setSettingsValue(QStringLiteral("Parameters"), parameters);
    OxSettings attributes;
    attributes.setSettingsValue(QStringLiteral("MacroBrick"), macro);
    OxBuilderMacroBrick brick;
    brick.setAttributes(&attributes);
    ASSERT_EQ(brick.getNumParameters(), 1) << "a value that is no tree is skipped but counted";
    // Without a stored name, the parameter is called arg_ plus its position. The skipped stray
    // value takes up a position too, so the only parameter made is arg_1, and its label falls back
    // to the same text.
    EXPECT_EQ(brick.getParameter(0)->getArgName(), QLatin1String("arg_1"));
    EXPECT_EQ(brick.getParameter(0)->getLabel(), QLatin1String("arg_1"));
    // Whatever the decoder makes of the bad text, no zero character may end up in the shader code.
    EXPECT_FALSE(brick.getCode().contains(QChar(0)));
}

TEST(MacroBrickStorage, sceneFileGivesBackCodeFormAndParameters)
{
    QTemporaryDir folder;
    auto* brick = new OxBuilderMacroBrick;
    ASSERT_TRUE(brick->setMacro(macroBrickFixture("function.kyx")));
    // The expected state is copied out before the round trip, so the comparison does not depend on
    // the original brick afterwards.
    const MacroBrickState saved = macroBrickState(*brick);
    auto* loaded = qobject_cast<OxBuilderMacroBrick*>(oxtest::roundTrip(brick, folder.filePath(QStringLiteral("macro.kys"))));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(macroBrickState(*loaded), saved);
}

TEST(MacroBrickStorage, storedCodeDecodesByTheDocumentedTransform)
{
    OxBuilderMacroBrick brick;
    ASSERT_TRUE(brick.setMacro(macroBrickFixture("sectionnames.kyx")));
    OxSettings attributes;
    brick.getAttributes(&attributes);
    const QString stored = attributes.getSettingsValue(QStringLiteral("MacroBrick"))->getStringValue(QStringLiteral("Code"));
    // The stored text is decoded by a separate Python program, so an encoder and decoder that
    // changed together in C++ would still be caught. Needs python3 on the path.
    const oxtest::ProcessResult result =
        oxtest::runProgram(QStringLiteral("python3"), {QStringLiteral(MACRO_CODE_DECODER), stored});
    ASSERT_EQ(result.exitCode, 0) << qPrintable(result.error);
    // The decoder prints hex, and the encoded data ends with one zero byte after the UTF-8 code:
    // the code "ab" would give 616200.
    EXPECT_EQ(result.output.trimmed(), QString::fromLatin1((brick.getCode().toUtf8() + '\0').toHex()));
    EXPECT_EQ(oxLocalDecrypt(oxLocalEncrypt("abc")), QByteArray("abc"));
}

} // namespace
