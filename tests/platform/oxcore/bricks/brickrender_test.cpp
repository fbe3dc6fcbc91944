/*
 * Checks what a brick set passes to the renderer besides the shader code: attributes, shader
 * parameters and bounding boxes. Renderer calls go into a call log, which the tests turn into RIB
 * text and search. There are two routes: prepareRender collects the settings of a pass and
 * bindShader then issues them, while setShader takes the pass from render settings and the shader
 * from a file path. The calls are made between the renderer's begin and end.
 */
#include "dlcalllog.h"
#include "oxboolproperty.h"
#include "oxbox3.h"
#include "oxbrickset.h"
#include "oxfloatproperty.h"
#include "oxrendersettings.h"
#include "testbrickrenderer.h"
#include "testbricks.h"

#include <gtest/gtest.h>

namespace {

// A node whose geometry fills a box of the test's choice.
class BoxedNode : public OxNode {
public:
    explicit BoxedNode(const OxBox3& box) : m_box(box) {}
    OxBox3 getLocalBoundingBox() const override { return m_box; }

private:
    OxBox3 m_box;
};

class BrickRenderSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        surface.setObjectName(QStringLiteral("skin"));
        // The multiply brick feeds the surface's third parameter and so joins the network; it is
        // the one that supplies the testscale token.
        ASSERT_TRUE(surface.addConnection(2, &multiply, 0));
        set.setRoot(&surface);
        renderer.node = &node;
        // The log is shared by the whole program, so it is emptied before recording starts and
        // switched off again in TearDown.
        DlCallLog::clear();
        DlCallLog::enable();
    }
    void TearDown() override { DlCallLog::disable(); }

    // Gives one text per logged request, in the order in which they were made.
    QStringList issued()
    {
        QStringList lines;
        for (const DlRequest& request : DlCallLog::entries())
            lines << QString::fromStdString(request.toRib());
        return lines;
    }

    OxTestSurfaceBrick surface;
    OxTestMultiplyBrick multiply;
    OxBrickSet set;
    OxNode node;
    oxtest::OxTestBrickRenderer renderer;
};

TEST_F(BrickRenderSettings, settingsAreKeptAndIssuedWhenTheShaderIsBound)
{
    // Must come before bindShader, which issues what this call has collected. Until then the
    // settings can be read from the set itself.
    set.prepareRender(&renderer, false);
    EXPECT_FALSE(set.isShadowPass());
    ASSERT_EQ(set.getTokens().size(), 1);
    EXPECT_EQ(set.getTokens()[0].name, QStringLiteral("float testscale"));
    renderer.begin();
    set.bindShader(&renderer, QStringLiteral("bricktest"));
    renderer.end();
    const QString calls = issued().join(QLatin1Char('\n'));
    EXPECT_TRUE(calls.contains(QStringLiteral("Attribute \"user\" \"string surfacename\" [\"skin\"]"))) << calls.toStdString();
    // The value 2 comes from the render settings, as the shader declares testscale with a default
    // of 1.
    EXPECT_TRUE(calls.contains(QStringLiteral("Surface \"bricktest\" \"float testscale\" [2]"))) << calls.toStdString();
    EXPECT_FALSE(calls.contains(QStringLiteral("transmission"))) << "the node casts shadows";
}

// With shadow casting switched off, the node has to be hidden from transmission rays. The shadow
// pass also changes which bricks contribute, so the token list is empty.
TEST_F(BrickRenderSettings, passesAndShadowCastingShapeTheSettings)
{
    node.getShadowControl()->setBoolValue(false);
    set.prepareRender(&renderer, true);
    EXPECT_TRUE(set.isShadowPass());
    EXPECT_TRUE(set.getTokens().isEmpty()) << "the multiply brick sits out the shadow pass";
    renderer.begin();
    set.bindShader(&renderer, QStringLiteral("bricktest"));
    renderer.end();
    const QString calls = issued().join(QLatin1Char('\n'));
    EXPECT_TRUE(calls.contains(QStringLiteral("Attribute \"visibility\" \"integer transmission\" [0]"))) << calls.toStdString();

    // A second run starts afresh.
    node.getShadowControl()->setBoolValue(true);
    set.prepareRender(&renderer, false);
    // A single attribute means that the transmission setting of the first run is gone; leftovers
    // would make it two.
    EXPECT_EQ(set.getAttributes().size(), 1);
    EXPECT_EQ(set.getTokens().size(), 1);
}

} // namespace

// The return value tells whether a shader was issued. An empty path gives false, and so does a
// root that sits out the pass, as the multiply brick does in the shadow pass. With a null brick
// the set's own root is used.
TEST_F(BrickRenderSettings, aCompiledShaderIsIssuedOnlyInThePassesItsRootTakesPartIn)
{
    OxRenderSettings beauty(&renderer, nullptr);
    OxRenderSettings shadow(&renderer, nullptr);
    shadow.setShadowPass(true);
    renderer.begin();
    EXPECT_FALSE(set.setShader(beauty, nullptr, QString())) << "nothing compiled yet";
    EXPECT_TRUE(set.setShader(beauty, nullptr, QStringLiteral("/tmp/bricks/oxbricks_1.sdl")));
    EXPECT_FALSE(set.setShader(shadow, &multiply, QStringLiteral("/tmp/bricks/preview.sdl")));
    EXPECT_TRUE(set.setShader(shadow, nullptr, QStringLiteral("/tmp/bricks/oxbricks_2.sdl")));
    renderer.end();
    const QString calls = issued().join(QLatin1Char('\n'));
    // The path goes out without its .sdl ending.
    EXPECT_TRUE(calls.contains(QStringLiteral("Surface \"/tmp/bricks/oxbricks_1\" \"float testscale\" [2]")))
        << calls.toStdString();
    EXPECT_FALSE(calls.contains(QStringLiteral("preview"))) << calls.toStdString();
    // The line break directly after the name shows that the call carries no parameters at all.
    EXPECT_TRUE(calls.contains(QStringLiteral("Surface \"/tmp/bricks/oxbricks_2\"\n"))) << "no multiply token in the shadow pass";
}

// Every brick shader declares the corners of the scene's and of its object's
// world box; the render hands them over, and leaves out a box without geometry.
TEST_F(BrickRenderSettings, theShaderGetsTheSceneBoundsAndItsNodes)
{
    BoxedNode low(OxBox3(OxVec3(-1.0f, 0.0f, -1.0f), OxVec3(1.0f, 1.0f, 1.0f)));
    BoxedNode high(OxBox3(OxVec3(0.0f, 0.0f, 0.0f), OxVec3(1.0f, 2.0f, 1.0f)));
    // Raising the node by 3 moves its box from (0, 0, 0)-(1, 2, 1) to (0, 3, 0)-(1, 5, 1). Joined
    // with the low box, the scene reaches from (-1, 0, -1) to (1, 5, 1).
    high.getYPosControl()->setValue(3.0f);
    OxRenderSettings settings(&renderer, nullptr);
    settings.setSceneNodes({&low, &high, &node});
    renderer.node = &high;
    renderer.begin();
    EXPECT_TRUE(set.setShader(settings, nullptr, QStringLiteral("/tmp/bricks/oxbricks_3.sdl")));
    // This node has no geometry, so its own corners are left out while those of the scene are
    // still passed.
    renderer.node = &node;
    EXPECT_TRUE(set.setShader(settings, nullptr, QStringLiteral("/tmp/bricks/oxbricks_4.sdl")));
    renderer.end();
    // The search respects case, so the "surfacename" attribute is not taken for a Surface call.
    const QStringList calls = issued().filter(QStringLiteral("Surface"));
    ASSERT_EQ(calls.size(), 2);
    for (const char* token :
         {"\"point SceneMin\" [-1 0 -1]", "\"point SceneMax\" [1 5 1]", "\"point Min\" [0 3 0]", "\"point Max\" [1 5 1]"})
        EXPECT_TRUE(calls[0].contains(QLatin1String(token))) << token << "\n" << calls[0].toStdString();
    EXPECT_TRUE(calls[1].contains(QLatin1String("\"point SceneMax\" [1 5 1]"))) << calls[1].toStdString();
    // "point Min" does not match "point SceneMin", so this looks at the node's own box alone.
    EXPECT_FALSE(calls[1].contains(QLatin1String("point Min"))) << calls[1].toStdString();
}
