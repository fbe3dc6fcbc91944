// The baker: the bake shader its networks generate, each evaluated only in
// its branch, what the compiled shader declares, its class tokens and the
// renderer calls it makes before a bake.
#include "brickcode.h"
#include "compiledshader.h"
#include "lights/oxbakebrick.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxnode.h"
#include "oxproperty.h"
#include "oxpropertyparam.h"
#include "preparedrendercalls.h"
#include "slo.h"
#include "testbricks.h"

#include <gtest/gtest.h>

namespace {

// The baker with a brick of its own behind each of its three inputs.
struct FedBaker {
    // Each source brick takes a different input of the baker, so the generated code shows which
    // network went into which branch.
    OxBakeBrick baker;
    OxTestMultiplyBrick pattern;
    OxTestMultiplyBrick illumination;
    OxTestMultiplyBrick fullMaterial;

    // The links are checked with EXPECT, because gtest's ASSERT macros return from the function
    // they stand in and cannot be used in a constructor. A refused link is reported and the test
    // runs on.
    FedBaker()
    {
        EXPECT_TRUE(oxtest::link(pattern, "out", baker, "pattern"));
        EXPECT_TRUE(oxtest::link(illumination, "out", baker, "illumination"));
        EXPECT_TRUE(oxtest::link(fullMaterial, "out", baker, "fullmaterial"));
    }
};

// The whole shader body is compared, so both the place of each call and its absence elsewhere are
// tested. The three outputs are declared and zeroed ahead of the branches, while the call that
// computes each one stands only inside its own.
TEST(BakeBrick, evaluatesEachInputsNetworkOnlyInTheBranchThatBakesIt)
{
    FedBaker fed;
    OxBrickSet set(&fed.baker);
    const QString source = set.compile(QStringLiteral("baker"));
    ASSERT_FALSE(source.isEmpty()) << set.getError().toStdString();
    // The marker is 16 characters long, newline included, so the comparison starts right after it.
    // Were the marker missing, indexOf would give -1 and the text from position 15 on would be
    // compared, which fails with the source shown.
    EXPECT_EQ(source.mid(source.indexOf(QStringLiteral("vector V = -In;\n")) + 16).toStdString(),
              "\tfloat b0_out = 0;\n"
              "\tfloat b1_out = 0;\n"
              "\tfloat b2_out = 0;\n"
              "if(BakeFileName!=\"\"){\n"
              "color result = 0;\n"
              "float curS = s;\n"
              "float curT = t;\n"
              "if(BakeType==\"Shader\"){\n"
              "\n\tb0_out = oxtestmultiply(b0_factor, s, testscale);\n"
              "result = b0_out;\n"
              "}\n"
              "else if(BakeType==\"Illumination\"){\n"
              "\n\tb1_out = oxtestmultiply(b1_factor, s, testscale);\n"
              "result = b1_out;\n"
              "}\n"
              "else if(BakeType==\"IllumShader\"){\n"
              "\n\tb2_out = oxtestmultiply(b2_factor, s, testscale);\n"
              "result = b2_out;\n"
              "}\n"
              "bake(BakeFileName,curS,curT,result);\n"
              "}\n"
              "\n}\n");

    // A fatal failure inside the helper returns from the helper only; this wrapper ends the test
    // too, so the Slo queries below run only after it has succeeded.
    ASSERT_NO_FATAL_FAILURE(oxtest::openCompiledShader(source, QStringLiteral("baker")));
    EXPECT_EQ(Slo_GetType(), SLO_KIND_SURFACE);
    for (const char* token : {"BakeFileName", "BakeType"}) {
        const slovissymdef* parameter = Slo_GetArgByName(token);
        ASSERT_NE(parameter, nullptr) << token;
        EXPECT_EQ(parameter->type, SLO_TYPE_STRING) << token;
        // The text "(none)" replaces a null list of defaults, so that the check fails with a
        // readable message instead of reading through a null pointer.
        EXPECT_STREQ(parameter->defaultstrings ? parameter->defaultstrings[0] : "(none)", "") << token;
    }
    Slo_EndShader();
    Slo_SetPath("");
}

TEST(BakeBrick, answersAsABakeOnlySurfaceRootWithItsClassTokens)
{
    OxBakeBrick baker;
    EXPECT_EQ(baker.type(), OxBrickSet::Surface);
    EXPECT_EQ(baker.getPreferredName(), QStringLiteral("Baker"));
    EXPECT_TRUE(baker.getDefaultCategory().isEmpty());
    EXPECT_FALSE(baker.isActiveInShadowPass());
    EXPECT_FALSE(baker.isActiveInBeautyPass());
    EXPECT_TRUE(baker.isActiveInBakePass());
    EXPECT_TRUE(baker.isScopedBrick());
    EXPECT_EQ(baker.getNumScopesNeeded(), 3);
    // The last scope closes more than its own branch: after the assignment come the bake call,
    // which all three branches share, and the brace of the outer test on BakeFileName. The name
    // v_fullmaterial comes from emittedScope, which puts "v_" before each argument name.
    EXPECT_EQ(oxtest::emittedScope(baker, 2).toStdString(),
              "result = v_fullmaterial;\n}\nbake(BakeFileName,curS,curT,result);\n}\n");

    ASSERT_EQ(baker.getNumOfClassTokens(), 2);
    EXPECT_EQ(baker.getClassTokenName(0), QStringLiteral("BakeFileName"));
    EXPECT_EQ(baker.getClassTokenType(0), OxBrickParam::String);
    // The default is a piece of shader source, so its quotes belong to the value.
    EXPECT_EQ(baker.getClassTokenDefaultValue(0), QStringLiteral("\"\""));

    EXPECT_EQ(oxtest::paramNamesAndLabels(baker).join(QLatin1Char(' ')).toStdString(),
              "pattern:Pattern illumination:Illumination fullmaterial:Full Material acceptShadows:Accept Shadows s:S t:T "
              "rootSettings:Root Settings");
    // The first three parameters carry the scope numbers 0 to 2 in order: pattern 0, illumination
    // 1, full material 2. This matches the three scopes asked for above and the order of the
    // branches, so moving a parameter means moving its scope as well.
    for (int scope = 0; scope < 3; ++scope)
        EXPECT_EQ(baker.getParameter(scope)->getScope(), scope);
    const auto* acceptShadows = qobject_cast<const OxPropertyParam*>(baker.findParameterByArg(QStringLiteral("acceptShadows")));
    // The cast gives null for a missing parameter or one of another class, so the test must stop
    // here before the pointer is used.
    ASSERT_NE(acceptShadows, nullptr);
    EXPECT_FALSE(acceptShadows->isShaderParameter());
    EXPECT_FALSE(acceptShadows->isConnectable());
    EXPECT_TRUE(acceptShadows->getParamProperty()->isHidden());
    EXPECT_FALSE(baker.findParameterByArg(QStringLiteral("rootSettings"))->isPublished());
}

// The renderer calls before a bake, without the context's own, and the tokens.
QStringList bakeRenderSettings(OxBakeBrick& baker, OxNode* node)
{
    // The set is built anew for each call, with the baker as its root, so no setting carries over
    // from one case to the next.
    OxBrickSet set(&baker);
    QStringList lines = oxtest::preparedRenderCalls(set, node, true);
    // Tokens are added after the calls, which is why each expected text ends with its token line.
    for (const OxBrickSet::Setting& token : set.getTokens())
        lines << QStringLiteral("token %1 %2").arg(token.name, token.value.toString());
    return lines;
}

TEST(BakeBrick, rendersWhiteAndVisibleToRaysWithTransmissionByShadowCasting)
{
    const QString white = QStringLiteral("Color [1 1 1]\nOpacity [1 1 1]\n");
    const QString rays = QStringLiteral("Attribute \"visibility\" \"integer diffuse\" [1]\n"
                                        "Attribute \"visibility\" \"integer specular\" [1]\n"
                                        "Attribute \"visibility\" \"integer photon\" [1]\n"
                                        "Attribute \"shade\" \"string diffusehitmode\" [\"shader\"]\n");
    const QString transmits = QStringLiteral("Attribute \"visibility\" \"integer transmission\" [1]\n"
                                             "Attribute \"shade\" \"string transmissionhitmode\" [\"shader\"]\n");
    // Without a node only the visibility line is expected, with 0, and no hit mode line follows
    // it; the other case has both lines.
    const QString opaqueToShadows = QStringLiteral("Attribute \"visibility\" \"integer transmission\" [0]\n");
    enum NodeKind { CastsShadow, NoNode };
    const struct {
        const char* name;
        NodeKind node;
        QString expected;
    } cases[] = {
        {"casting shadows", CastsShadow, white + transmits + rays + QStringLiteral("token float __noshadows 0")},
        {"no node being rendered", NoNode, white + opaqueToShadows + rays + QStringLiteral("token float __noshadows 0")},
    };
    for (const auto& settingsCase : cases) {
        SCOPED_TRACE(settingsCase.name);
        OxBakeBrick baker;
        // The node keeps its defaults, and the first case relies on such a node casting shadows.
        OxNode node;
        // A null node stands for a bake during which no node is being rendered.
        const QStringList lines = bakeRenderSettings(baker, settingsCase.node == NoNode ? nullptr : &node);
        EXPECT_EQ(lines.join(QLatin1Char('\n')).toStdString(), settingsCase.expected.toStdString());
    }
}

} // namespace
