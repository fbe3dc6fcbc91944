// What the toon, glossy, clay, velvet and skin bricks shade: a brick feeds a surface
// root, the network is compiled and run by the renderer's shading machine at
// one point under lights of the test's choosing.
#include "dlcompiledsurfaceshader.h"
#include "dlshadercontext.h"
#include "oxbrickset.h"
#include "oxcolorproperty.h"
#include "oxfloatproperty.h"
#include "oxpropertyparam.h"
#include "slcompiler.h"
#include "surface/oxclaybrick.h"
#include "surface/oxglossybrick.h"
#include "surface/oxsimplesurfacebrick.h"
#include "surface/oxskinbrick.h"
#include "surface/oxtoonbrick.h"
#include "surface/oxtoonoutlinebrick.h"
#include "surface/oxvelvetbrick.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class TestLights : public DlShadingEnvironment {
public:
    void illuminance(const DlShadingPoint&, std::vector<DlLightSample>& out) const override
    {
        out.insert(out.end(), samples.begin(), samples.end());
    }
    DlVec3 trace(const DlShadingPoint&, const DlVec3&) const override { return {}; }
    DlVec3 texture(const std::string&, float, float) const override { return {1, 1, 1}; }

    // A white light from `towards`; with a parameter name, the light answers it with `value`.
    void add(const DlVec3& towards, const char* parameter = nullptr, float value = 0)
    {
        DlLightSample light;
        light.L = dlNormalize(towards);
        light.Cl = {1, 1, 1};
        if (parameter)
            light.parameters = std::make_shared<const DlShaderValues>(DlShaderValues{{parameter, {{value}, {}}}});
        samples.push_back(light);
    }

    std::vector<DlLightSample> samples;
};

// A point whose normal is `normal`, seen along `incident`.
DlShadingPoint pointSeen(const DlVec3& normal, const DlVec3& incident)
{
    DlShadingPoint point;
    point.P = {0, 0, 5};
    point.N = point.Ng = dlNormalize(normal);
    point.I = dlNormalize(incident);
    return point;
}

const DlShadingPoint kFacing = pointSeen({0, 0, -1}, {0, 0, 1});

// Ci where the brick's output `output` is the surface's colour.
DlVec3 shadeWith(OxShaderBrick& brick, const char* output, const DlShadingPoint& point, const TestLights& lights)
{
    OxSimpleSurfaceBrick surface;
    EXPECT_TRUE(surface.addConnection(0, &brick, brick.findParameterIndexByArg(QLatin1String(output))));
    OxBrickSet set(&surface);
    const QString source = set.compile(QStringLiteral("shaded"));
    EXPECT_FALSE(source.isEmpty()) << set.getError().toStdString();
    SlCompiler compiler;
    compiler.compileText(source.toStdString(), "shaded.sl");
    const DlCompiledSurfaceShader shader(std::make_shared<SvmProgram>(compiler.program()), DlParamList(),
                                         std::make_shared<DlShaderContext>(std::map<std::string, DlMatrix>(), nullptr));
    DlVec3 opacity;
    return shader.shade(point, lights, opacity);
}

void setBrickColor(OxShaderBrick& brick, const char* arg, const QColor& color)
{
    auto* param = qobject_cast<OxPropertyParam*>(brick.findParameterByArg(QLatin1String(arg)));
    ASSERT_NE(param, nullptr) << arg;
    qobject_cast<OxColorProperty*>(param->getParamProperty())->setColorValue(color);
}

void setBrickFloat(OxShaderBrick& brick, const char* arg, float value)
{
    auto* param = qobject_cast<OxPropertyParam*>(brick.findParameterByArg(QLatin1String(arg)));
    ASSERT_NE(param, nullptr) << arg;
    qobject_cast<OxFloatProperty*>(param->getParamProperty())->setValue(value);
}

void expectGrey(const DlVec3& color, float value, const char* what)
{
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(color[c], value, 1e-4f) << what << ", channel " << c;
}

TEST(LightingShading, toonCutsTheValueIntoBandsWithASoftStep)
{
    const struct {
        const char* name;
        int grey;
        float clamps;
        float expected;
    } cases[] = {
        // 128/255 in three bands: past the blend width of the second band, so at the third's edge.
        {"middle of a band", 128, 3, 2.0f / 3.0f},
        // 87/255: 0.0235 into the second band, a little way up the step of width 0.2.
        {"start of a band", 87, 3, 0.3460887f},
        {"no bands", 128, 0, 128.0f / 255.0f},
        {"negative bands", 128, -2, 128.0f / 255.0f},
    };
    TestLights none;
    for (const auto& c : cases) {
        OxToonBrick toon;
        setBrickColor(toon, "inputColor", QColor(c.grey, c.grey, c.grey));
        setBrickFloat(toon, "clamps", c.clamps);
        expectGrey(shadeWith(toon, "output", kFacing, none), c.expected, c.name);
    }
}

// The outline fades to black whatever "Outline Color" holds.
TEST(LightingShading, toonOutlineDarkensTowardsTheSilhouetteInBlack)
{
    const struct {
        const char* name;
        DlVec3 normal;
        float threshold;
        float expected;
    } cases[] = {
        {"facing the viewer", {0, 0, -1}, 3, 0.8f},
        {"at the silhouette", {1, 0, 0}, 3, 0},
        // normalize(V).Nn = 0.15, half way to the threshold's 0.3.
        {"half way", {std::sqrt(1 - 0.15f * 0.15f), 0, -0.15f}, 3, 0.4f},
        {"outline off", {1, 0, 0}, 0, 0.8f},
    };
    TestLights none;
    for (const auto& c : cases) {
        for (const QColor& outline : {QColor(0, 0, 0), QColor(255, 0, 0)}) {
            OxToonOutlineBrick brick;
            setBrickColor(brick, "inputColor", QColor(204, 204, 204));
            setBrickColor(brick, "outlineColor", outline);
            setBrickFloat(brick, "outlineThreshold", c.threshold);
            expectGrey(shadeWith(brick, "output", pointSeen(c.normal, {0, 0, 1}), none), c.expected, c.name);
        }
    }
}

// A light's "__nondiffuse" weighs its clay term but only gates its velvet term.
TEST(LightingShading, clayAndVelvetTakeTheNonDiffuseParameterDifferently)
{
    const DlShadingPoint point = pointSeen({0, 0, -1}, {0.3f, 0, 1});
    const auto shadeUnder = [&](OxShaderBrick& brick, const char* output, float nondiffuse) {
        TestLights lights;
        lights.add({-0.2f, 0.1f, -1}, nondiffuse < 0 ? nullptr : "__nondiffuse", nondiffuse);
        return shadeWith(brick, output, point, lights)[0];
    };
    OxClayBrick clay;
    setBrickColor(clay, "colorIn", QColor(255, 255, 255));
    OxVelvetBrick velvet;
    const float clayWhole = shadeUnder(clay, "colorOut", -1);
    const float velvetWhole = shadeUnder(velvet, "velvet", -1);
    ASSERT_GT(clayWhole, 0.01f);
    ASSERT_GT(velvetWhole, 0.01f);
    EXPECT_NEAR(shadeUnder(clay, "colorOut", 0), clayWhole, 1e-5f);
    EXPECT_NEAR(shadeUnder(clay, "colorOut", 0.5f), clayWhole * 0.5f, 1e-5f);
    EXPECT_NEAR(shadeUnder(clay, "colorOut", 1), 0, 1e-6f);
    EXPECT_NEAR(shadeUnder(velvet, "velvet", 0.5f), velvetWhole, 1e-5f);
    EXPECT_NEAR(shadeUnder(velvet, "velvet", 1), 0, 1e-6f);
}

// Without thickness no light scatters below the surface: what is left is
// the sheen, its 0.2 term also where the half vector turns away.
TEST(LightingShading, skinWithoutThicknessKeepsOnlyItsSheen)
{
    OxSkinBrick skin;
    setBrickColor(skin, "sheenColor", QColor(255, 0, 0));
    setBrickFloat(skin, "thickness", 0);
    TestLights lights;
    lights.add({0.6f, 0, -0.8f});
    const struct {
        const char* name;
        DlShadingPoint point;
    } cases[] = {
        {"seen from the front", pointSeen({0, 0, -1}, {0.2f, 0, 1})},
        // Seen from behind, normalize(L + V) points away from the normal.
        {"seen from behind", pointSeen({0, 0, -1}, {0, 0, -1})},
    };
    for (const auto& c : cases) {
        const DlVec3 color = shadeWith(skin, "colorOut", c.point, lights);
        EXPECT_GT(color[0], 0.0001f) << c.name;
        EXPECT_NEAR(color[1], 0, 1e-6f) << c.name;
        EXPECT_NEAR(color[2], 0, 1e-6f) << c.name;
    }
    setBrickFloat(skin, "thickness", 0.25f);
    EXPECT_GT(shadeWith(skin, "colorOut", cases[0].point, lights)[1], 0.0001f) << "scattered light shows with thickness";
}

// The glossy highlight of a light straight along the mirror direction is
// whole; "__nonspecular" takes its share away, and the strength scales it.
TEST(LightingShading, glossyHighlightFollowsNonSpecularAndStrength)
{
    const struct {
        const char* name;
        float nonspecular; // negative: the light has no such parameter
        float strength;
        float expected;
    } cases[] = {
        {"plain light", -1, 1, 1},
        {"half non-specular", 0.5f, 1, 0.5f},
        {"non-specular light", 1, 1, 0},
        {"strength 3", -1, 3, 3},
    };
    for (const auto& c : cases) {
        OxGlossyBrick glossy;
        setBrickFloat(glossy, "strength", c.strength);
        TestLights lights;
        lights.add({0, 0, -1}, c.nonspecular < 0 ? nullptr : "__nonspecular", c.nonspecular);
        expectGrey(shadeWith(glossy, "colorOut", kFacing, lights), c.expected, c.name);
    }
    // Away from the mirror direction the sharp highlight is gone.
    OxGlossyBrick glossy;
    TestLights aside;
    aside.add({0.3f, 0, -1});
    expectGrey(shadeWith(glossy, "colorOut", kFacing, aside), 0, "light aside");
}

} // namespace
