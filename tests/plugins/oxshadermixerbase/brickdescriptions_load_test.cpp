// Volume, imager and bake networks of the staged module's bricks, compiled
// with the staged shader compiler and described by the renderer plug-in.
#include "brickcode.h"
#include "oxapp.h"
#include "oxbrickset.h"
#include "oxclassfactory.h"
#include "oxdelightrenderer.h"
#include "oxshaderbrick.h"
#include "oxshadercheck.h"
#include "oxshaderdescription.h"
#include "stagedshadermixer.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using BrickDescriptions = StagedShaderMixer;

// A network of bricks made by class name, the first its root.
class DescribedNetwork {
public:
    // Gives null when no factory of that name is found or when its object is not a shader brick;
    // such an object is destroyed with `made` and takes no index, so the indices count only the
    // bricks that were kept.
    OxShaderBrick* add(const char* className)
    {
        OxClassFactory* factory = oxApp->findClassFactory(QLatin1String(className));
        std::unique_ptr<QObject> made(factory ? factory->newInstance() : nullptr);
        // The plain pointer is taken before the move. It stays good afterwards, since moving a
        // unique_ptr hands over ownership without moving the object.
        auto* brick = qobject_cast<OxShaderBrick*>(made.get());
        if (brick)
            m_bricks.push_back(std::move(made));
        return brick;
    }
    // `at` throws for an index past the end, so a link to a brick that was not added stops the
    // test instead of reading stray memory.
    OxShaderBrick* brick(int index) const { return qobject_cast<OxShaderBrick*>(m_bricks.at(index).get()); }
    OxShaderBrick* root() const { return brick(0); }

    // The description of the compiled network, or null with the reason in `failure`.
    std::unique_ptr<OxShaderDescription> describe(const QString& name, QString& failure) const
    {
        // Only the root is handed over, so the links to the other bricks have to be made before
        // `describe` is called.
        OxBrickSet set(root());
        const QString source = set.compile(name);
        const oxtest::ShaderCompileResult compiled = oxtest::compileShaderSource(source, name);
        if (!compiled.ok) {
            // The generated source follows the set's error and the compiler's messages, so that a
            // failed run shows the code they speak of.
            failure = set.getError() + compiled.messages + source;
            return nullptr;
        }
        OxDelightRenderer renderer;
        // The caller owns the description, which is still in use after the renderer made here is
        // gone.
        return std::unique_ptr<OxShaderDescription>(renderer.getShaderInfo(compiled.descriptionPath));
    }

private:
    // Owns the bricks in the order they were added; index 0 is the root.
    std::vector<std::unique_ptr<QObject>> m_bricks;
};

TEST_F(BrickDescriptions, atmosphereImagerAndBakeShadersAreDescribedAsTheirKinds)
{
    // `from` is an index into `classes`. In "fogvolume", {1, "cOut", "cIn"} leads the output cOut
    // of OxSimpleFogBrick, brick 1, to the input cIn of OxSimpleVolumeBrick, the root.
    struct Link {
        int from;
        const char* output;
        const char* input;
    };
    const struct {
        const char* name;
        std::vector<const char*> classes;
        std::vector<Link> links; // from a brick to the root
        // The kind the description must report; the lone bake brick, which has no links, is
        // expected to be a Surface.
        int kind;
    } cases[] = {
        {"fogvolume",
         {"OxSimpleVolumeBrick", "OxSimpleFogBrick"},
         {{1, "cOut", "cIn"}, {1, "oOut", "oIn"}},
         OxShaderDescription::Volume},
        {"smokevolume",
         {"OxSimpleVolumeBrick", "OxSmokeBrick"},
         {{1, "outputColor", "cIn"}, {1, "outputOpacityColor", "oIn"}},
         OxShaderDescription::Volume},
        {"marchedvolume",
         {"OxSimpleVolumeBrick", "OxRayMarcherBrick"},
         {{1, "cOut", "cIn"}, {1, "oOut", "oIn"}},
         OxShaderDescription::Volume},
        {"backdrop",
         {"OxSimpleImagerBrick", "OxBackgroundBrick"},
         {{1, "outputColor", "colorIn"}, {1, "outputAlpha", "alphaIn"}},
         OxShaderDescription::Imager},
        {"baker", {"OxBakeBrick"}, {}, OxShaderDescription::Surface},
    };
    for (const auto& networkCase : cases) {
        SCOPED_TRACE(networkCase.name);
        DescribedNetwork network;
        for (const char* className : networkCase.classes)
            ASSERT_NE(network.add(className), nullptr) << className;
        // The links go by index, so they wait until all bricks of the case are in the network.
        for (const Link& link : networkCase.links)
            ASSERT_TRUE(oxtest::link(*network.brick(link.from), link.output, *network.root(), link.input)) << link.input;
        QString failure;
        const std::unique_ptr<OxShaderDescription> description = network.describe(QLatin1String(networkCase.name), failure);
        // A fatal failure here leaves the whole test, so the cases after it do not run.
        ASSERT_TRUE(description) << failure.toStdString();
        EXPECT_EQ(description->getType(), networkCase.kind);
    }
}

TEST_F(BrickDescriptions, theBakersFileAndKindAreStringParameters)
{
    DescribedNetwork network;
    ASSERT_NE(network.add("OxBakeBrick"), nullptr);
    QString failure;
    const std::unique_ptr<OxShaderDescription> description = network.describe(QStringLiteral("bakedescribed"), failure);
    ASSERT_TRUE(description) << failure.toStdString();
    for (const char* token : {"BakeFileName", "BakeType"}) {
        const OxShaderParameter* parameter = description->findParameter(QLatin1String(token));
        ASSERT_NE(parameter, nullptr) << token;
        EXPECT_EQ(parameter->getType(), int(OxShaderParameter::String)) << token;
        // The test sets neither parameter on the brick, so both are expected to be described with
        // an empty text.
        EXPECT_TRUE(parameter->getStringValue().isEmpty()) << token;
    }
}

} // namespace
