// The light roots, the photon-map, caustic and indirect-light bricks and the
// shadow and light-decay bricks: the shader text each network generates, the
// render settings they give, their scene-file records and the description of
// a compiled spot light.
#include "brickcode.h"
#include "brickroundtrip.h"
#include "dlcalllog.h"
#include "lights/oxarealightbrick.h"
#include "lights/oxbaselightbrick.h"
#include "lights/oxcausticbrick.h"
#include "lights/oxcausticsurfacebrick.h"
#include "lights/oxdistancelightbrick.h"
#include "lights/oxgellightbrick.h"
#include "lights/oxindirectlightbrick.h"
#include "lights/oxlightdecaybrick.h"
#include "lights/oxphotonmapgenerator.h"
#include "lights/oxpointlightbrick.h"
#include "lights/oxshadowbrick.h"
#include "lights/oxshadowcatcherbrick.h"
#include "lights/oxspotlightbrick.h"
#include "oxbricklight.h"
#include "oxbrickset.h"
#include "oxcolorproperty.h"
#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxplugin.h"
#include "oxpropertyparam.h"
#include "oxrendersettings.h"
#include "oxscene.h"
#include "oxshadercheck.h"
#include "oxshaderstring.h"
#include "oxtesthelpers.h"
#include "slo.h"
#include "testbrickrenderer.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

extern "C" OxPlugin* getPluginDefinition();

namespace {

using LightBrickMaker = std::function<OxShaderBrick*()>;

struct LightRootCase {
    const char* name;
    LightBrickMaker make;
    bool hasDecay;
};

const LightRootCase kLightRootCases[] = {
    {"point", [] { return new OxPointLightBrick; }, true},
    {"distant", [] { return new OxDistanceLightBrick; }, false},
    {"spot", [] { return new OxSpotLightBrick; }, true},
    {"gel", [] { return new OxGelLightBrick; }, true},
    {"area", [] { return new OxAreaLightBrick; }, true},
};

// The cases of the golden file: "=== <name>" lines, each followed by the
// shader source of that case up to the next such line.
QMap<QString, QString> lightGoldenSources()
{
    QFile file(QStringLiteral(LIGHT_BODIES_GOLDEN));
    QMap<QString, QString> cases;
    if (!file.open(QIODevice::ReadOnly))
        return cases;
    const QString text = QString::fromUtf8(file.readAll());
    const QStringList parts = text.split(QStringLiteral("=== "), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const int end = part.indexOf(QLatin1Char('\n'));
        cases.insert(part.left(end), part.mid(end + 1));
    }
    return cases;
}

QString lightShaderSource(OxShaderBrick& root)
{
    OxBrickSet set(&root);
    const QString source = set.compile(QStringLiteral("light"));
    return source.isEmpty() ? QStringLiteral("error: ") + set.getError() : source;
}

// A light root with a shadow brick on "shad" and, where it has one, a
// light-decay brick on "decay"; the root owns nothing, the caller all three.
struct ShadowedLight {
    std::unique_ptr<OxShaderBrick> root;
    std::unique_ptr<OxShadowBrick> shadow = std::make_unique<OxShadowBrick>();
    std::unique_ptr<OxLightDecayBrick> decay = std::make_unique<OxLightDecayBrick>();

    ShadowedLight(OxShaderBrick* made, bool withDecay) : root(made)
    {
        EXPECT_TRUE(oxtest::link(*shadow, "shadow", *root, "shad"));
        if (withDecay)
            EXPECT_TRUE(oxtest::link(*decay, "decay", *root, "decay"));
    }
};

TEST(LightRootBricks, generateTheGoldenShaderAloneAndWithShadowAndDecay)
{
    const QMap<QString, QString> golden = lightGoldenSources();
    ASSERT_FALSE(golden.isEmpty()) << "no golden file";
    OxBaseLightBrick base;
    EXPECT_EQ(lightShaderSource(base), golden.value(QStringLiteral("base")));
    for (const LightRootCase& lightCase : kLightRootCases) {
        SCOPED_TRACE(lightCase.name);
        std::unique_ptr<OxShaderBrick> alone(lightCase.make());
        EXPECT_EQ(lightShaderSource(*alone), golden.value(QLatin1String(lightCase.name)));
        ShadowedLight shadowed(lightCase.make(), lightCase.hasDecay);
        EXPECT_EQ(lightShaderSource(*shadowed.root), golden.value(QLatin1String(lightCase.name) + QStringLiteral(" shadowed")));
    }
}

} // namespace
