// The occlusion and ambient occlusion bricks: their parameters, the blocks
// they emit with unlinked and linked inputs, and shaders built from them.
#include "brickcode.h"
#include "oxbrickset.h"
#include "oxfloatproperty.h"
#include "oxpropertyparam.h"
#include "patterns/oxtilerbrick.h"
#include "surface/oxambientocclusionbrick.h"
#include "surface/oxocclusionbrick.h"
#include "surface/oxsimplesurfacebrick.h"
#include "surface/oxstandarddisplacebrick.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A parameter as the mixer and the compiler see it: name, label, type, and
// for a valued one its default, range, clamping and whether it is uniform.
QString describeOcclusionParam(const OxBrickParam* param)
{
    QString text = QStringLiteral("%1|%2|%3").arg(param->getArgName(), param->getLabel(), param->getTypeText());
    const auto* valued = qobject_cast<const OxPropertyParam*>(param);
    const auto* number = valued ? qobject_cast<const OxNumericProperty*>(valued->getParamProperty()) : nullptr;
    if (number)
        text += QStringLiteral("|%1 %2..%3%4%5")
                    .arg(number->getDefaultDoubleValue())
                    .arg(number->getMinDouble())
                    .arg(number->getMaxDouble())
                    .arg(number->isClamped() ? QStringLiteral(" clamped") : QString())
                    .arg(param->isVarying() ? QString() : QStringLiteral(" uniform"));
    return text;
}

struct OcclusionCase {
    const char* name;
    std::function<OxShaderBrick*()> make;
    QStringList parameters;
    // The block with the network's expressions, unlinked and linked.
    const char* unlinked;
    const char* linked;
};

// A standard displace feeds the occlusion direction ("nout") and the point
// ("pout"), a tiler's "sout" the strength; the occlusion output colours a
// surface. Bricks are numbered in the order the compiler reaches them: the
// displace b0, the tiler b1, the occlusion brick b2.
TEST(OcclusionBricks, emitTheirGuardedBlocksWithUnlinkedAndLinkedInputs)
{
    const OcclusionCase cases[] = {
        {"Occlusion",
         [] { return new OxOcclusionBrick; },
         {"occlusion|Occlusion|float", "environmentdir|Avg Environmental Direction|vector",
          "occlusionVector|Occlusion Vector|normal", "p|P|point", "strength|Strength|float|1 0..1 clamped",
          "maxdist|Max Distance|float|1e+06 -1e+38..1e+38 uniform", "coneangle|Cone Angle|float|90 0..180 clamped uniform",
          "axis|Axis|vector|0 -1e+10..1e+10", "samples|Samples|float|64 1..512 clamped uniform",
          "bias|Bias|float|-1 -1e+38..1e+38 uniform"},
         "b0_occlusion = 0;\n"
         "b0_environmentdir = Nf;\n"
         "if( b0_strength > 0 ){\n"
         "b0_occlusion = b0_strength * occlusion( P, Nn, b0_samples,\"bias\", b0_bias,\"maxdist\", b0_maxdist,\"coneangle\", "
         "radians(b0_coneangle),\"environmentdir\", b0_environmentdir,\"axis\", b0_axis );\n"
         "}\n",
         "b2_occlusion = 0;\n"
         "b2_environmentdir = Nf;\n"
         "if( b1_sout > 0 ){\n"
         "b2_occlusion = b1_sout * occlusion( b0_pout, b0_nout, b2_samples,\"bias\", b2_bias,\"maxdist\", "
         "b2_maxdist,\"coneangle\", radians(b2_coneangle),\"environmentdir\", b2_environmentdir,\"axis\", b2_axis );\n"
         "}\n"},
        {"Ambient Occlusion",
         [] { return new OxAmbientOcclusionBrick; },
         {"occlusion|Occlusion|color", "occlusionVector|Occlusion Vector|normal", "p|P|point",
          "strength|Strength|float|1 0..1 clamped", "maxdist|Max Distance|float|1000 -1e+38..1e+38 uniform",
          "coneangle|Cone Angle|float|65 0..180 clamped uniform", "samples|Samples|float|32 1..512 clamped uniform",
          "bias|Bias|float|-1 -1e+38..1e+38 uniform"},
         "b0_occlusion = 0;\n"
         "if( b0_strength > 0 ){\n"
         "point endPoint = P + (normalize(Nn) * b0_maxdist);b0_occlusion = b0_strength * (transmission( P, endPoint, "
         "\"samples\",b0_samples,\"bias\", b0_bias,\"samplecone\", radians(b0_coneangle)));\n"
         "}\n",
         "b2_occlusion = 0;\n"
         "if( b1_sout > 0 ){\n"
         "point endPoint = b0_pout + (normalize(b0_nout) * b2_maxdist);b2_occlusion = b1_sout * (transmission( b0_pout, "
         "endPoint, \"samples\",b2_samples,\"bias\", b2_bias,\"samplecone\", radians(b2_coneangle)));\n"
         "}\n"},
    };
    for (const OcclusionCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<OxShaderBrick> brick(c.make());
        EXPECT_EQ(brick->getPreferredName(), QLatin1String(c.name));
        EXPECT_EQ(brick->getDefaultCategory(), QStringLiteral("Lighting/"));
        EXPECT_EQ(brick->type(), 0);
        QStringList parameters;
        for (int i = 0; i < brick->getNumParameters(); ++i)
            parameters << describeOcclusionParam(brick->getParameter(i));
        EXPECT_EQ(parameters.join(QLatin1Char('\n')).toStdString(), c.parameters.join(QLatin1Char('\n')).toStdString());

        OxSimpleSurfaceBrick surface;
        ASSERT_TRUE(oxtest::link(*brick, "occlusion", surface, "c_in"));
        OxBrickSet unlinkedSet(&surface);
        const QString unlinked = unlinkedSet.compile(QStringLiteral("occluded"));
        EXPECT_TRUE(unlinked.contains(QLatin1String(c.unlinked))) << unlinked.toStdString();
        EXPECT_EQ(oxtest::compileFailure(surface, QStringLiteral("occluded")).toStdString(), "");

        OxStandardDisplaceBrick displace;
        OxTilerBrick tiler;
        ASSERT_TRUE(oxtest::link(displace, "nout", *brick, "occlusionVector"));
        ASSERT_TRUE(oxtest::link(displace, "pout", *brick, "p"));
        ASSERT_TRUE(oxtest::link(tiler, "sout", *brick, "strength"));
        OxBrickSet linkedSet(&surface);
        const QString linked = linkedSet.compile(QStringLiteral("occluded"));
        EXPECT_TRUE(linked.contains(QLatin1String(c.linked))) << linked.toStdString();
        EXPECT_EQ(oxtest::compileFailure(surface, QStringLiteral("occluded")).toStdString(), "");
    }
}

// The axis is passed even at its default, and names the option path the
// mixer shows it under.
TEST(OcclusionBricks, theAxisAlwaysReachesOcclusion)
{
    OxOcclusionBrick brick;
    const QString call = oxtest::emittedCall(brick);
    EXPECT_TRUE(call.contains(QStringLiteral(",\"axis\", v_axis );"))) << call.toStdString();
    auto* axis = qobject_cast<OxPropertyParam*>(brick.findParameterByArg(QStringLiteral("axis")));
    ASSERT_NE(axis, nullptr);
    ASSERT_EQ(axis->getNumParamProperties(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(axis->getParamProperty(i)->getPath(), QStringLiteral("/Axis")) << i;
        EXPECT_EQ(qobject_cast<OxFloatProperty*>(axis->getParamProperty(i))->getValue(), 0.0f) << i;
    }
}

} // namespace
