#include "BasicBricks/oxbuildermacrobrick.h"
#include "brickcode.h"
#include "oxbrickparam.h"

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
    ASSERT_TRUE(brick.setMacro(macroBrickFixture("macro.kyx")));
    ASSERT_TRUE(brick.setMacro(macroBrickFixture("function.kyx")));
    ASSERT_EQ(brick.getNumParameters(), 3) << "a second macro replaces the first one's parameters";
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
    EXPECT_FALSE(brick.setMacro(macroBrickFixture("absent.kyx")));
    EXPECT_FALSE(brick.setMacro(macroBrickFixture("customblock.xsd")));
    EXPECT_EQ(brick.getNumParameters(), 3);
    EXPECT_EQ(brick.getCode(), code);
}

TEST(MacroBrick, emitsAFunctionBlockAsACallOfItsFunction)
{
    OxBuilderMacroBrick brick;
    ASSERT_TRUE(brick.setMacro(macroBrickFixture("function.kyx")));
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
    ASSERT_TRUE(brick.setMacro(macroBrickFixture("macro.kyx")));
    EXPECT_EQ(oxtest::emittedCall(brick).toStdString(),
              std::string("{\nfloat arg_a = v_arg_a;\nfloat arg_b = v_arg_b;\n\nG\nI\nv_result =a+b;\n}\n"));
}

} // namespace
