/*
 * Tests the surface root brick: its parameters and pass toggles, the shader code it writes, and
 * the renderer calls and tokens it yields for a pass. The fixture makes a brick the root of a
 * brick set and records the renderer calls in DlCallLog, whose state is shared by all tests and so
 * is cleared and enabled before each one. renderSettings runs the set on a test renderer and turns
 * the logged calls, followed by the set's tokens, into one list of texts. The table test compares
 * that list line by line for a new brick per case, so the order of the calls counts as much as
 * their content.
 */
#include "BasicBricks/oxareabrick.h"
#include "dlcalllog.h"
#include "oxboolproperty.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxcolorproperty.h"
#include "oxdefaultinparam.h"
#include "oxpropertyparam.h"
#include "oxshadercheck.h"
#include "oxshaderstring.h"
#include "surface/oxsimplesurfacebrick.h"
#include "testbrickrenderer.h"

#include <QMetaMethod>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The opacity call of a fully opaque surface. The colour call that comes before it is spelled out
// in the table test.
const char* const kWhite = "Opacity [1 1 1]";
const char* const kCastsShadows = "Attribute \"visibility\" \"integer transmission\" [1]";
// Expected when the opacity is not linked, even if it is below 1. A linked opacity needs "shader"
// in place of "primitive".
const char* const kPrimitiveHits[] = {"Attribute \"shade\" \"string transmissionhitmode\" [\"primitive\"]",
                                      "Attribute \"shade\" \"string diffusehitmode\" [\"primitive\"]"};
// Expected only when every opacity component lies above 0.99 and the opacity is not linked.
const char* const kOpaqueCameraHits = "Attribute \"shade\" \"string camerahitmode\" [\"primitive\"]";
// Left out in a shadow pass.
const char* const kRayVisibility[] = {"Attribute \"visibility\" \"integer diffuse\" [1]",
                                      "Attribute \"visibility\" \"integer specular\" [1]",
                                      "Attribute \"visibility\" \"integer photon\" [1]"};

QStringList lines(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* text : texts)
        out << QString::fromUtf8(text);
    return out;
}

// The order of the three is fixed, because the calls are compared in sequence.
QStringList visibleToRays()
{
    return lines({kRayVisibility[0], kRayVisibility[1], kRayVisibility[2]});
}

class SurfaceRoot : public ::testing::Test {
protected:
    // The log is cleared before it is enabled, so a test starts without entries from the one
    // before.
    void SetUp() override
    {
        set.setRoot(&surface);
        DlCallLog::clear();
        DlCallLog::enable();
    }
    void TearDown() override { DlCallLog::disable(); }

    // Returns null when the argument is missing, has no property behind it or is not a colour.
    OxColorProperty* colorOf(const char* argName)
    {
        auto* param = qobject_cast<OxPropertyParam*>(surface.findParameterByArg(QLatin1String(argName)));
        return param ? qobject_cast<OxColorProperty*>(param->getParamProperty()) : nullptr;
    }
    // Null when the surface has no toggle of that name.
    OxBoolProperty* toggle(const char* name) { return qobject_cast<OxBoolProperty*>(surface.findProperty(QLatin1String(name))); }

    // The renderer calls and the tokens of one pass's settings.
    QStringList renderSettings(bool shadowPass)
    {
        // The settings are requested between begin and end. The log is not cleared here, so a test
        // that calls this more than once has to clear it in between.
        renderer.begin();
        set.prepareRender(&renderer, shadowPass);
        renderer.end();
        QStringList calls;
        for (const DlRequest& request : DlCallLog::entries())
            if (request.name != "Begin" && request.name != "End")
                calls << QString::fromStdString(request.toRib());
        // Tokens are no renderer calls and do not appear in the log. They are appended last, which
        // is why each expected list ends with its token.
        for (const OxBrickSet::Setting& token : set.getTokens())
            calls << QStringLiteral("token %1 %2").arg(token.name, token.value.toString());
        return calls;
    }

    // Declared before the set, and so destroyed after it, since the set refers to the surface as
    // its root.
    OxSimpleSurfaceBrick surface;
    OxBrickSet set;
    OxNode node;
    oxtest::OxTestBrickRenderer renderer;
};

TEST_F(SurfaceRoot, declaresItsTogglesAndParameters)
{
    struct Expected {
        const char* argName;
        const char* label;
        int type;
        // False for an input that takes no part in the shader code, as the compile test confirms
        // for "rootSettings".
        bool codeInput;
    };
    const Expected expected[] = {
        {"c_in", "Color", OxBrickParam::Color, true},
        {"o_in", "Opacity", OxBrickParam::Color, true},
        {"acceptShadows", "Accept Shadows", OxBrickParam::Float, true},
        {"rootSettings", "Root Settings", OxBrickParam::Float, false},
    };
    // Stops here on a different count, because the loop reads both lists by index.
    ASSERT_EQ(surface.getNumParameters(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].argName);
        const OxBrickParam* param = surface.getParameter(i);
        EXPECT_EQ(param->getArgName(), QLatin1String(expected[i].argName));
        EXPECT_EQ(param->getLabel(), QLatin1String(expected[i].label));
        EXPECT_EQ(param->getType(), expected[i].type);
        EXPECT_EQ(param->isCodeInput(), expected[i].codeInput);
    }
    EXPECT_EQ(colorOf("c_in")->getColorValue(), QColor(255, 255, 255, 255));
    EXPECT_EQ(colorOf("o_in")->getColorValue(), QColor(255, 255, 255, 255));
    auto* acceptShadows = qobject_cast<OxPropertyParam*>(surface.getParameter(2));
    ASSERT_NE(acceptShadows, nullptr);
    // The shadow setting is kept out of the shader's variables; it reaches the shader as the
    // __noshadows token instead.
    EXPECT_FALSE(acceptShadows->isShaderVariable());
    EXPECT_FALSE(acceptShadows->isVarying());
    EXPECT_TRUE(acceptShadows->getParamProperty()->isHidden());
    EXPECT_EQ(qobject_cast<OxBoolProperty*>(acceptShadows->getParamProperty())->getBoolValue(), true);
    EXPECT_EQ(surface.getParameter(3)->getDefaultExpression(), QStringLiteral("0"));

    for (const char* name : {"beautyPassActive", "shadowPassActive"}) {
        OxBoolProperty* pass = toggle(name);
        ASSERT_NE(pass, nullptr) << name;
        EXPECT_TRUE(pass->getBoolValue());
        EXPECT_TRUE(pass->canAnimate());
        EXPECT_FALSE(pass->isUserProperty());
    }
    EXPECT_EQ(toggle("beautyPassActive")->getLabel(), QStringLiteral("Beauty Pass"));
    EXPECT_EQ(toggle("shadowPassActive")->getLabel(), QStringLiteral("Shadow Pass"));
    EXPECT_EQ(surface.type(), int(OxBrickSet::Surface));
    EXPECT_EQ(surface.getPreferredName(), QStringLiteral("Surface"));
    EXPECT_TRUE(surface.getDefaultCategory().isEmpty());
}

TEST_F(SurfaceRoot, passTogglesChooseThePassesButNotTheCode)
{
    const QStringList names{QStringLiteral("b1_c_in"), QStringLiteral("b1_o_in")};
    const QStringList args{QStringLiteral("c_in"), QStringLiteral("o_in")};
    // The caller owns the returned string.
    std::unique_ptr<OxShaderString> before(surface.getShaderCodeCall(names, args));
    // The toggles are switched off one at a time to show that neither affects the other.
    toggle("shadowPassActive")->setBoolValue(false);
    EXPECT_FALSE(surface.isActiveInShadowPass());
    EXPECT_TRUE(surface.isActiveInBeautyPass());
    toggle("beautyPassActive")->setBoolValue(false);
    EXPECT_FALSE(surface.isActiveInBeautyPass());
    std::unique_ptr<OxShaderString> after(surface.getShaderCodeCall(names, args));
    EXPECT_EQ(before->getString(), QStringLiteral("Oi = b1_o_in;\nCi = b1_c_in;\n"));
    // The toggles decide in which passes the surface takes part, and the code must stay the same
    // with both off.
    EXPECT_EQ(after->getString(), before->getString());

    // The slots scripts and the mixer call, in their published order.
    QStringList published;
    const QMetaObject* meta = surface.metaObject();
    // All methods the class itself declares are listed, not just slots, so an added signal would
    // be noticed too.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        published << QString::fromLatin1(meta->method(i).name());
    EXPECT_EQ(published, QStringList({QStringLiteral("type"), QStringLiteral("isActiveInShadowPass"),
                                      QStringLiteral("isActiveInBeautyPass"), QStringLiteral("getPreferredName")}));
}

TEST_F(SurfaceRoot, unlinkedInputsWriteTheirValuesIntoTheOutputs)
{
    const QString source = set.compile(QStringLiteral("surfaceroot"));
    ASSERT_FALSE(source.isEmpty()) << set.getError().toStdString();
    // Accepting shadows is the default, and it is expressed by its opposite: the flag against
    // shadows is 0.
    EXPECT_TRUE(source.contains(QStringLiteral("uniform float __noshadows = 0"))) << source.toStdString();
    EXPECT_FALSE(source.contains(QStringLiteral("rootSettings"))) << source.toStdString();
    // An input without a link becomes a variable holding the property's value, white by default.
    // The set names it with the prefix b0_, while the test above passes in names of its own.
    EXPECT_TRUE(source.contains(QStringLiteral("color b0_c_in = color(1,1,1)"))) << source.toStdString();
    EXPECT_TRUE(source.contains(QStringLiteral("color b0_o_in = color(1,1,1)"))) << source.toStdString();
    EXPECT_TRUE(source.contains(QStringLiteral("\nOi = b0_o_in;\nCi = b0_c_in;\n"))) << source.toStdString();
    // Matching text alone does not show that the shader is valid, so the source is also compiled.
    const oxtest::ShaderCompileResult compiled = oxtest::compileShaderSource(source, QStringLiteral("surfaceroot"));
    EXPECT_TRUE(compiled.ok) << compiled.messages.toStdString();
}

struct RenderCase {
    const char* name;
    QColor opacity;
    bool linkOpacity;
    bool linkColor;
    // Casting and NotCasting set the node's shadow control; NoNode gives the renderer no node, and
    // then no transmission visibility or hit modes are expected.
    enum { Casting, NotCasting, NoNode } node;
    bool shadowPass;
    bool acceptShadows;
    // Calls in the order they are made, then the token.
    QStringList expected;
};

TEST_F(SurfaceRoot, renderSettingsFollowOpacityLinksShadowsAndPass)
{
    const QString opaque = QString::fromUtf8(kOpaqueCameraHits);
    const QStringList casting = lines({kCastsShadows, kPrimitiveHits[0], kPrimitiveHits[1]});
    // A linked opacity is known only when the shader runs, so hits must run it. The camera hit
    // mode is then absent as well.
    const QStringList shaderHits = lines({kCastsShadows, "Attribute \"shade\" \"string transmissionhitmode\" [\"shader\"]",
                                          "Attribute \"shade\" \"string diffusehitmode\" [\"shader\"]"});
    const QString white = QStringLiteral("Color [1 1 1]");
    const QString receives = QStringLiteral("token float __noshadows 0");
    const QString noShadows = QStringLiteral("token float __noshadows 1");
    const QStringList start{white, QString::fromUtf8(kWhite)};
    // 8-bit components: 253 is the first above 0.99, 252 the last below.
    const RenderCase cases[] = {
        {"opaque", QColor(255, 255, 255), false, false, RenderCase::Casting, false, true,
         start + casting + QStringList{opaque} + visibleToRays() + QStringList{receives}},
        {"just above 0.99", QColor(253, 253, 253), false, false, RenderCase::Casting, false, true,
         QStringList{white, QStringLiteral("Opacity [0.992156863 0.992156863 0.992156863]")} + casting + QStringList{opaque} +
             visibleToRays() + QStringList{receives}},
        {"one component at 0.99 or below", QColor(255, 252, 255), false, false, RenderCase::Casting, false, true,
         QStringList{white, QStringLiteral("Opacity [1 0.988235295 1]")} + casting + visibleToRays() + QStringList{receives}},
        {"linked opacity", QColor(255, 255, 255), true, false, RenderCase::Casting, false, true,
         start + shaderHits + visibleToRays() + QStringList{receives}},
        {"linked colour", QColor(255, 255, 255), false, true, RenderCase::Casting, false, true,
         start + casting + QStringList{opaque} + visibleToRays() + QStringList{receives}},
        {"node casting no shadows", QColor(255, 255, 255), false, false, RenderCase::NotCasting, false, true,
         start + lines({"Attribute \"visibility\" \"integer transmission\" [0]"}) + visibleToRays() + QStringList{receives}},
        {"no node", QColor(255, 255, 255), false, false, RenderCase::NoNode, false, true,
         start + visibleToRays() + QStringList{receives}},
        {"shadow pass", QColor(255, 255, 255), false, false, RenderCase::Casting, true, true,
         start + casting + QStringList{opaque, receives}},
        {"accept shadows off", QColor(255, 255, 255), false, false, RenderCase::Casting, false, false,
         start + casting + QStringList{opaque} + visibleToRays() + QStringList{noShadows}},
    };
    for (const RenderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new brick per case keeps links and property values from carrying over to the next one.
        OxSimpleSurfaceBrick brick;
        OxAreaBrick upstream;
        set.setRoot(&brick);
        auto* opacity = qobject_cast<OxColorProperty*>(
            qobject_cast<OxPropertyParam*>(brick.findParameterByArg(QStringLiteral("o_in")))->getParamProperty());
        opacity->setColorValue(c.opacity);
        // Input 1 is the opacity and input 0 the colour. The property stays white in the linked
        // cases, so the change in hit modes comes from the link alone.
        if (c.linkOpacity)
            ASSERT_TRUE(brick.addConnection(1, &upstream, 2));
        if (c.linkColor)
            ASSERT_TRUE(brick.addConnection(0, &upstream, 2));
        qobject_cast<OxBoolProperty*>(qobject_cast<OxPropertyParam*>(brick.getParameter(2))->getParamProperty())
            ->setBoolValue(c.acceptShadows);
        // NoNode also sets false here, but without effect, since the renderer gets a null node.
        node.getShadowControl()->setBoolValue(c.node == RenderCase::Casting);
        renderer.node = c.node == RenderCase::NoNode ? nullptr : &node;
        // Without this the calls of the earlier cases would still be in the log and be counted
        // again.
        DlCallLog::clear();
        // Joined into one text each, so that a mismatch is reported as a difference between lines.
        EXPECT_EQ(renderSettings(c.shadowPass).join(QLatin1Char('\n')).toStdString(),
                  c.expected.join(QLatin1Char('\n')).toStdString());
    }
}

TEST_F(SurfaceRoot, colourComesFromTheColourInput)
{
    // 255 and 0 map to 1 and 0, and 153 / 255 is 0.6, which a float holds as 0.600000024 in nine
    // digits.
    colorOf("c_in")->setColorValue(QColor(255, 0, 153));
    renderer.node = &node;
    const QStringList calls = renderSettings(false);
    // Guards the access to the first entry, which is the colour call.
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.first(), QStringLiteral("Color [1 0 0.600000024]"));
}

} // namespace
