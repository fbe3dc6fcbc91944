/*
 * Pins down the area brick from three sides: its parameters and their order, the choices of its
 * strategy, and the shader statement it emits. The strategy's value expression is a quoted string,
 * the same form in which the statement takes its last argument. The tests work on bricks of their
 * own and need no scene.
 */
#include "BasicBricks/oxareabrick.h"
#include "oxbrickparam.h"
#include "oxdefaultinparam.h"
#include "oxenumparam.h"
#include "oxenumproperty.h"
#include "oxoutparam.h"
#include "oxshaderstring.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// One expected row per parameter; the row's index is the connector position.
struct AreaParameter {
    const char* argName;
    const char* label;
    int type;
    int direction;
    const char* defaultExpression;
};

TEST(AreaBrick, hasItsThreeParametersInConnectorOrder)
{
    const AreaParameter expected[] = {
        {"inPoint", "Point", OxBrickParam::Point, OxBrickParam::ExpressionInput, "P"},
        {"strategy", "Strategy", OxBrickParam::String, OxBrickParam::ValueInput, ""},
        {"outArea", "Area", OxBrickParam::Float, OxBrickParam::LocalOutput, ""},
    };
    OxAreaBrick brick;
    // Asserted, since the loop and the casts below index the parameters without a check of their
    // own.
    ASSERT_EQ(brick.getNumParameters(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].argName);
        const OxBrickParam* param = brick.getParameter(i);
        EXPECT_EQ(param->getArgName(), QLatin1String(expected[i].argName));
        EXPECT_EQ(param->getLabel(), QLatin1String(expected[i].label));
        EXPECT_EQ(param->getType(), expected[i].type);
        EXPECT_EQ(param->getDirection(), expected[i].direction);
        EXPECT_EQ(param->getDefaultExpression(), QLatin1String(expected[i].defaultExpression));
    }
    // Type and direction do not tell which class a parameter has, so the classes are checked
    // separately.
    EXPECT_NE(qobject_cast<const OxDefaultInParam*>(brick.getParameter(0)), nullptr);
    EXPECT_NE(qobject_cast<const OxOutParam*>(brick.getParameter(2)), nullptr);
    EXPECT_EQ(brick.type(), 0);
    EXPECT_EQ(brick.getPreferredName(), QStringLiteral("Area"));
    EXPECT_EQ(brick.getDefaultCategory(), QStringLiteral("Math/"));
    EXPECT_TRUE(brick.getBrickActionList().isEmpty());
    // The brick brings no shader code for its class; the call alone is enough.
    EXPECT_EQ(brick.getBrickClassShaderCode(), nullptr);
}

TEST(AreaBrick, strategyOffersShadingBeforeDicingAsStrings)
{
    OxAreaBrick brick;
    auto* strategy = qobject_cast<OxEnumParam*>(brick.findParameterByArg(QStringLiteral("strategy")));
    ASSERT_NE(strategy, nullptr);
    EXPECT_EQ(strategy->getValues(), QStringList({QStringLiteral("shading"), QStringLiteral("dicing")}));
    auto* items = qobject_cast<OxEnumProperty*>(strategy->getParamProperty());
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->getNumItems(), 2);
    EXPECT_EQ(items->getItem(0), QStringLiteral("shading"));
    EXPECT_EQ(items->getItem(1), QStringLiteral("dicing"));
    EXPECT_EQ(items->getValue(), 0);
    EXPECT_EQ(strategy->valueExpression(), QStringLiteral("\"shading\""));
    // The expression is read from the property at each call: choosing item 1 changes it from
    // "shading" to "dicing" with nothing else to update.
    items->setValue(1);
    EXPECT_EQ(strategy->valueExpression(), QStringLiteral("\"dicing\""));
}

TEST(AreaBrick, emitsOneStatementWithoutSpaces)
{
    // callNames and argNames run in parallel: the name at index i is what gets written for the
    // argument at index i.
    struct Case {
        QStringList callNames;
        QStringList argNames;
        const char* statement;
    };
    const Case cases[] = {
        // The compiler's order of names does not matter: each is found by its argument.
        {{"brick3_outArea", "P", "\"shading\""}, {"outArea", "inPoint", "strategy"}, "brick3_outArea=area(P,\"shading\");"},
        {{"\"dicing\"", "brick1_out", "brick2_outArea"},
         {"strategy", "inPoint", "outArea"},
         "brick2_outArea=area(brick1_out,\"dicing\");"},
        // A name holding a marker is not filled again.
        {{"a%3", "b", "c"}, {"outArea", "inPoint", "strategy"}, "a%3=area(b,c);"},
    };
    OxAreaBrick brick;
    for (const Case& c : cases) {
        // The caller owns the returned string, so each round frees its own.
        std::unique_ptr<OxShaderString> code(brick.getShaderCodeCall(c.callNames, c.argNames));
        ASSERT_NE(code, nullptr);
        // In the last case, filling the text in several passes would replace the %3 inside a%3 by
        // c and begin the statement with "ac=".
        EXPECT_EQ(code->getString(), QString::fromUtf8(c.statement));
    }
}

} // namespace
