// Networks of lighting-model and toon bricks, two of each class chained
// through their colour inputs into a surface root, compile with the staged
// shader compiler, each class's fragment once.
#include "BasicBricks/oxtranslucencebrick.h"
#include "oxbrickset.h"
#include "oxenumproperty.h"
#include "oxshadercheck.h"
#include "oxshaderfragments.h"
#include "surface/oxambientbrick.h"
#include "surface/oxclaybrick.h"
#include "surface/oxdiffusebrick.h"
#include "surface/oxglossybrick.h"
#include "surface/oxsimplesurfacebrick.h"
#include "surface/oxskinbrick.h"
#include "surface/oxspecularbrick.h"
#include "surface/oxtoonbrick.h"
#include "surface/oxtoonoutlinebrick.h"
#include "surface/oxvelvetbrick.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A brick and the names of its colour input and output in a chain.
struct ChainLink {
    // Borrowed: the fixture's m_bricks owns the brick, so a link is valid only as long as the
    // fixture.
    OxShaderBrick* brick;
    const char* input; // null: the brick starts a chain
    const char* output;
};

// Owns the bricks of a network and the root they feed. A test creates links with add(), joins them
// with chain(), then compiles from m_surface.
class LightingNetwork : public ::testing::Test {
protected:
    template <class T> ChainLink add(const char* input, const char* output)
    {
        m_bricks.emplace_back(new T);
        // The pointer stays valid when m_bricks grows, because the vector moves its unique_ptrs
        // and not the bricks they hold.
        return ChainLink{m_bricks.back().get(), input, output};
    }

    // Feeds each brick's output into the next one's input and the last into
    // the root's parameter `rootInput`.
    void chain(const std::vector<ChainLink>& links, int rootInput)
    {
        // Starting at 1 means the first link's input is not read, which is why it may be null.
        for (size_t i = 1; i < links.size(); ++i) {
            const ChainLink& from = links[i - 1];
            const ChainLink& to = links[i];
            // The receiving brick's parameter index comes first, then the source brick and its
            // output index. On failure ASSERT returns from chain() alone; the calling test goes
            // on.
            ASSERT_TRUE(to.brick->addConnection(to.brick->findParameterIndexByArg(QLatin1String(to.input)), from.brick,
                                                from.brick->findParameterIndexByArg(QLatin1String(from.output))))
                << to.brick->getPreferredName().toStdString() << " " << to.input;
        }
        // The list must not be empty. With a single link the loop above does nothing and that
        // brick feeds the root directly.
        const ChainLink& last = links.back();
        ASSERT_TRUE(
            m_surface.addConnection(rootInput, last.brick, last.brick->findParameterIndexByArg(QLatin1String(last.output))));
    }

    std::vector<std::unique_ptr<OxShaderBrick>> m_bricks;
    // Declared after m_bricks and so destroyed before them: the root goes while the bricks
    // connected to it still exist.
    OxSimpleSurfaceBrick m_surface;
};

TEST_F(LightingNetwork, twoOfEachClassChainedIntoTheRootCompile)
{
    // The specular bricks are created ahead of the chain because their selectors have to be set
    // through the returned links.
    const ChainLink firstSpecular = add<OxSpecularBrick>("color", "specular");
    const ChainLink secondSpecular = add<OxSpecularBrick>("color", "specular");
    // Between them the two specular bricks use every model's function.
    qobject_cast<OxSpecularBrick*>(firstSpecular.brick)->getModelSelector()->setValue(OxSpecularBrick::Phong);
    qobject_cast<OxSpecularBrick*>(secondSpecular.brick)->getModelSelector()->setValue(OxSpecularBrick::Blinn);
    // This one keeps its default model and accounts for the single "=specular(" counted below.
    const ChainLink thirdSpecular = add<OxSpecularBrick>("color", "specular");
    // Sixteen links feed root parameter 0. Two bricks of a class in one network show whether their
    // variables clash and whether the class code is repeated.
    chain({add<OxAmbientBrick>(nullptr, "ambColor"), add<OxDiffuseBrick>("color", "diffColor"),
           add<OxDiffuseBrick>("color", "diffColor"), add<OxTranslucenceBrick>("color", "diffColor"),
           add<OxTranslucenceBrick>("color", "diffColor"), firstSpecular, secondSpecular, thirdSpecular,
           add<OxClayBrick>("colorIn", "colorOut"), add<OxClayBrick>("colorIn", "colorOut"),
           add<OxGlossyBrick>("colorIn", "colorOut"), add<OxGlossyBrick>("colorIn", "colorOut"),
           add<OxToonBrick>("inputColor", "output"), add<OxToonBrick>("inputColor", "output"),
           add<OxToonOutlineBrick>("inputColor", "output"), add<OxToonOutlineBrick>("inputColor", "output")},
          0);
    // The second chain has its own ambient brick as its start, so the body holds two ambient()
    // calls in total.
    chain({add<OxAmbientBrick>(nullptr, "ambColor"), add<OxVelvetBrick>("color", "velvet"), add<OxVelvetBrick>("color", "velvet"),
           add<OxSkinBrick>("skinColor", "colorOut"), add<OxSkinBrick>("skinColor", "colorOut")},
          1);

    // The set is given the root alone and finds the other bricks through their connections.
    OxBrickSet set(&m_surface);
    const QString source = set.compile(QStringLiteral("lighting"));
    ASSERT_FALSE(source.isEmpty()) << set.getError().toStdString();
    // Counted over the whole source: two bricks of a class must share one copy of its fragment.
    for (const char* fragment : {"oxglossybrick", "clay", "velvet", "skin", "toon", "toonoutline"})
        EXPECT_EQ(source.count(lookupShaderFragment(fragment)), 1) << fragment;
    // The calls are counted from here on, since the fragments ahead of the body contain the same
    // function names in their definitions. The shader's name is the one passed to compile().
    const int bodyStart = source.indexOf(QStringLiteral("surface lighting("));
    // indexOf() gives -1 when the text is missing, and mid() would then return the whole source,
    // definitions included.
    ASSERT_GE(bodyStart, 0);
    const QString body = source.mid(bodyStart);
    // The opening parenthesis keeps similar names apart: "=specular(" does not match
    // "=specularstd(", nor "= oxtoon(" the outline's call. The normals are left unconnected and so
    // appear as their default Nf, with a minus for translucence.
    const struct {
        const char* call;
        int count;
    } calls[] = {
        {"=ambient();", 2},   {"=diffuse(Nf)", 2},     {"=diffuse(-Nf)", 2},          {"=phong(", 1},
        {"=specularstd(", 1}, {"=specular(", 1},       {"oxLocIllumClay(", 2},        {"OxGlossy_LocIllumGlossy(", 2},
        {"= oxtoon(", 2},     {"= oxtoonoutline(", 2}, {"ox_velvet_diff_velvet(", 2}, {"ox_subsurfaceSkin(", 2},
    };
    for (const auto& call : calls)
        EXPECT_EQ(body.count(QLatin1String(call.call)), call.count) << call.call;
    // The counts above look at text only; this step shows that the generated source is accepted by
    // the shader compiler.
    const oxtest::ShaderCompileResult compiled = oxtest::compileShaderSource(source, QStringLiteral("lighting"));
    EXPECT_TRUE(compiled.ok) << compiled.messages.toStdString() << source.toStdString();
}

} // namespace
