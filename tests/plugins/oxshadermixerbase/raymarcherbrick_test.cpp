// The ray marcher: the volume shader it generates around the density
// networks fed into its scopes for each setting of its shadow switches, its
// parameters, and its switches across a scene file.
#include "brickcode.h"
#include "brickroundtrip.h"
#include "compiledshader.h"
#include "dlcalllog.h"
#include "lights/oxraymarcherbrick.h"
#include "lights/oxsimplevolumebrick.h"
#include "misrecordedbrick.h"
#include "oxboolproperty.h"
#include "oxbrickcamera.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxoutfile.h"
#include "oxscene.h"
#include "oxshaderfragments.h"
#include "slo.h"
#include "testbrickrenderer.h"
#include "testbricks.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Names of the fragments that marcherBody folds back into "<name>", so the golden text shows which
// fragments were used and in what order without repeating their contents.
const char* const kMarcherFragments[] = {"raymarchershadowfunc", "raymarchershadowfuncend", "raymarchertop",
                                         "raymarchermidshadow",  "raymarchermid",           "raymarcherend"};

// The cases of the golden file: "=== <name>" lines, each followed by its text.
QMap<QString, QString> marcherGoldenBodies()
{
    // The path comes from a macro set by the build. If the file can't be opened the map stays
    // empty, which the test reports before it compares any case.
    QFile file(QStringLiteral(RAY_MARCHER_GOLDEN));
    QMap<QString, QString> cases;
    if (!file.open(QIODevice::ReadOnly))
        return cases;
    const QStringList parts = QString::fromUtf8(file.readAll()).split(QStringLiteral("=== "), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        // The first line of a part is the case's name and the rest its text: "=== self shadow"
        // followed by two lines gives the key "self shadow" and those two lines with their
        // newlines. A case's text must not itself contain "=== ", as that would split it.
        const int end = part.indexOf(QLatin1Char('\n'));
        cases.insert(part.left(end), part.mid(end + 1));
    }
    return cases;
}

// The shadow-function names in `source`, in order of appearance.
QStringList marcherFunctionNames(const QString& source)
{
    // The shadow function is recognised by the start of its parameter list, and the capture holds
    // its name. The name is generated, so it is read from the source and not assumed.
    static const QRegularExpression definition(QStringLiteral("void (\\w+)\\(point CurrentRayMarchPointIn"));
    QStringList names;
    for (QRegularExpressionMatchIterator it = definition.globalMatch(source); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

// The statements after the shader's fixed prologue, with the shadow function
// named "[~shadowFunc~]" again and each whole fragment shown as "<name>".
QString marcherBody(OxShaderBrick& root)
{
    OxBrickSet set(&root);
    QString source = set.compile(QStringLiteral("volume"));
    // A failed compile is returned as text, so the comparison with the golden case fails and
    // prints the reason.
    if (source.isEmpty())
        return QStringLiteral("error: ") + set.getError();
    // This must come before the fragments are folded: they hold the placeholder, so their text
    // would not be found while the generated name stands in it. The replacement covers the calls
    // as well as the definition.
    for (const QString& name : marcherFunctionNames(source))
        source.replace(name, QStringLiteral("[~shadowFunc~]"));
    for (const char* fragment : kMarcherFragments)
        source.replace(lookupShaderFragment(fragment), QStringLiteral("<%1>").arg(QLatin1String(fragment)));
    // The last line of the prologue, with its newline, is 16 characters long, so the body starts
    // right after it. Anything before that line is cut away.
    return source.mid(source.indexOf(QStringLiteral("vector V = -In;\n")) + 16);
}

// Gives null when the brick has no property of that name or it is not a boolean.
OxBoolProperty* marcherSwitch(OxShaderBrick& brick, const char* name)
{
    return qobject_cast<OxBoolProperty*>(brick.findProperty(QLatin1String(name)));
}

// A volume root fed by a ray marcher, with a density brick in the step scope
// and a shadow-density brick in the shadow scope.
struct MarchedVolume {
    OxSimpleVolumeBrick root;
    OxRayMarcherBrick marcher;
    OxTestMultiplyBrick density;
    OxTestMultiplyBrick shadowDensity;

    // The links are checked with EXPECT because a fatal assertion returns from its function, which
    // a constructor does not allow. A failed link is reported and the test carries on.
    MarchedVolume(bool detectShadows, bool selfShadow)
    {
        EXPECT_TRUE(oxtest::link(marcher, "cOut", root, "cIn"));
        EXPECT_TRUE(oxtest::link(marcher, "oOut", root, "oIn"));
        EXPECT_TRUE(oxtest::link(density, "out", marcher, "density"));
        EXPECT_TRUE(oxtest::link(shadowDensity, "out", marcher, "shadow_density"));
        marcherSwitch(marcher, "Detect Shadows")->setBoolValue(detectShadows);
        marcherSwitch(marcher, "Self Shadow")->setBoolValue(selfShadow);
    }
};

TEST(RayMarcherBrick, marchesAroundItsScopesWithTheLightGatheringItsSwitchesAskFor)
{
    const QMap<QString, QString> golden = marcherGoldenBodies();
    ASSERT_FALSE(golden.isEmpty()) << "no golden file";
    // Four settings share three golden cases: "Self Shadow" has no effect while "Detect Shadows"
    // is off, so the first two rows expect the same text.
    const struct {
        const char* golden;
        bool detectShadows;
        bool selfShadow;
    } cases[] = {
        {"no shadows", false, true},
        {"no shadows", false, false},
        {"detect shadows", true, false},
        {"self shadow", true, true},
    };
    for (const auto& marchCase : cases) {
        SCOPED_TRACE(std::string(marchCase.golden) + (marchCase.selfShadow ? " (self shadow on)" : ""));
        MarchedVolume volume(marchCase.detectShadows, marchCase.selfShadow);
        EXPECT_EQ(marcherBody(volume.root).toStdString(), golden.value(QLatin1String(marchCase.golden)).toStdString());
        // Compiled a second time because marcherBody has rewritten its copy with placeholders,
        // which is no longer shader source.
        OxBrickSet set(&volume.root);
        const QString source = set.compile(QStringLiteral("raymarched"));
        // A fatal failure inside the helper returns from the helper alone. This wrapper stops the
        // test too, before the Slo calls ask about a shader that was not opened.
        ASSERT_NO_FATAL_FAILURE(oxtest::openCompiledShader(source, QStringLiteral("raymarched")));
        EXPECT_EQ(Slo_GetType(), SLO_KIND_VOLUME);
        // Closed before the next row opens another shader under the same name.
        Slo_EndShader();
        Slo_SetPath("");
    }
}

TEST(RayMarcherBrick, declaresItsScopedParametersAndLeavesTheRendererAlone)
{
    OxRayMarcherBrick marcher;
    EXPECT_EQ(marcher.type(), OxBrickSet::AnyShader);
    EXPECT_EQ(marcher.getPreferredName(), QStringLiteral("Ray Marcher"));
    EXPECT_EQ(marcher.getDefaultCategory(), QStringLiteral("Volume/"));
    EXPECT_TRUE(marcher.isScopedBrick());
    // The three scopes are 0 for the shadow density, 1 for the colour and density at a step, and 2
    // for the results, as the scope numbers in the list below show.
    EXPECT_EQ(marcher.getNumScopesNeeded(), 3);
    EXPECT_EQ(oxtest::emittedScope(marcher, -1), QString());

    QStringList params;
    for (int i = 0; i < marcher.getNumParameters(); ++i) {
        const OxBrickParam* param = marcher.getParameter(i);
        // The number is the parameter's scope, and ":fixed" marks one that takes no link.
        params << QStringLiteral("%1:%2:%3%4")
                      .arg(param->getArgName(), param->getLabel())
                      .arg(param->getScope())
                      .arg(param->isConnectable() ? QString() : QStringLiteral(":fixed"));
    }
    EXPECT_EQ(params.join(QLatin1Char(' ')).toStdString(),
              "smokeColor:Smoke Color:1 density:Smoke Denisty:1 accelerator:Accelerator:0:fixed "
              "stepsize:Step Size:0:fixed maxdist:Max Distance:0:fixed mindist:Min Distance:-1 "
              "shadow_density:Shadow Density:0 shadow_accelerator:Shadow Accelerator:0:fixed "
              "shadow_stepsize:Shadow Step Size:0:fixed shadow_maxdist:Shadow Max Distance:0:fixed "
              "P:P:0 I:I:0 cOut:Ci:2 oOut:0i:2");
    QStringList scoped;
    // The two march points are listed once for scope 1 and once for scope 0, so bricks in either
    // scope can refer to them by the same names.
    for (const OxBrickParam* param : marcher.getScopedParams())
        scoped << QStringLiteral("%1:%2").arg(param->getArgName()).arg(param->getScope());
    EXPECT_EQ(scoped.join(QLatin1Char(' ')).toStdString(),
              "ShaderRayMarchPoint:1 CurrentRayMarchPoint:1 ShaderRayMarchPoint:0 CurrentRayMarchPoint:0");

    // Its render settings neither call the renderer nor set tokens.
    OxBrickSet set;
    oxtest::OxTestBrickRenderer renderer;
    // Cleared before recording starts, so that calls logged by earlier tests don't count.
    DlCallLog::clear();
    DlCallLog::enable();
    marcher.setBrickRenderSettings(&set, &renderer);
    DlCallLog::disable();
    EXPECT_TRUE(DlCallLog::entries().empty());
    EXPECT_TRUE(set.getTokens().isEmpty());
    EXPECT_TRUE(set.getAttributes().isEmpty());
}

// Every change of a shadow switch makes the compiled shader stale.
void expectSwitchesInvalidateFiles(OxShaderBrick& marcher)
{
    // Leaves both switches turned over. The scene test depends on this: its restored brick goes in
    // with self shadow off and detect shadows on, and comes out the other way round.
    QSignalSpy invalidated(&marcher, &OxShaderBrick::invalidateFiles);
    for (const char* name : {"Self Shadow", "Detect Shadows"}) {
        OxBoolProperty* toggle = marcherSwitch(marcher, name);
        ASSERT_NE(toggle, nullptr) << name;
        const int before = invalidated.count();
        // The value is inverted, not set to a constant, so it is a real change whatever state the
        // brick arrives in.
        toggle->setBoolValue(!toggle->getBoolValue());
        EXPECT_EQ(invalidated.count(), before + 1) << name;
    }
}

TEST(RayMarcherBrickScenes, restoredSwitchesStillDecideTheCodeAndInvalidateFiles)
{
    OxRayMarcherBrick made;
    EXPECT_TRUE(marcherSwitch(made, "Self Shadow")->getBoolValue());
    EXPECT_TRUE(marcherSwitch(made, "Detect Shadows")->getBoolValue());
    expectSwitchesInvalidateFiles(made);

    QTemporaryDir folder;
    auto* root = new OxSimpleVolumeBrick;
    auto* marcher = new OxRayMarcherBrick;
    ASSERT_TRUE(oxtest::link(*marcher, "cOut", *root, "cIn"));
    // One switch is moved off its default, so a load that merely rebuilt the defaults would be
    // caught.
    marcherSwitch(*marcher, "Self Shadow")->setBoolValue(false);
    const QList<OxShaderBrick*> loaded = oxtest::cameraRoundTrip({root, marcher}, folder.filePath(QStringLiteral("marcher.kys")));
    ASSERT_EQ(loaded.size(), 2) << oxScene->getLastError().toStdString();
    OxShaderBrick& restored = *loaded[1];
    EXPECT_FALSE(marcherSwitch(restored, "Self Shadow")->getBoolValue());
    EXPECT_TRUE(marcherSwitch(restored, "Detect Shadows")->getBoolValue());
    // Emits the code anew at each call, so the checks below see the switches as they are at that
    // moment.
    const auto scopeZero = [&] { return oxtest::emittedScope(restored, 0); };
    EXPECT_TRUE(scopeZero().endsWith(lookupShaderFragment("raymarchermid")));
    expectSwitchesInvalidateFiles(restored);
    // Now self shadow on, detect shadows off: no light gathering at all.
    EXPECT_TRUE(scopeZero().endsWith(lookupShaderFragment("raymarchertop")));
    // With both switches on, the light is dimmed by the shadow value: 0.25 lets three quarters of
    // Cl through, and values of 1 and above let nothing through.
    marcherSwitch(restored, "Detect Shadows")->setBoolValue(true);
    EXPECT_TRUE(scopeZero().contains(QStringLiteral("li += Cl * (1 - clamp(shadowVal, 0, 1));")));
    EXPECT_EQ(oxtest::loadedBrickCamera()->getBrickSet(OxBrickCamera::AtmosphereSet)->getRoot(), loaded[0]);
    oxScene->clear();
}

// Saved as the ray marcher, with a parameter where its "Self Shadow" belongs.
OxShaderBrick* marcherWrongSwitchRecord()
{
    return new oxtest::MisrecordedBrick<OxRayMarcherBrick>(48, {{"density", 0}});
}

TEST(RayMarcherBrickScenes, switchRecordOfTheWrongClassFailsTheLoad)
{
    QTemporaryDir folder;
    // An empty list stands for a failed load; the error text below then shows that it failed at
    // the cast and not for some other reason.
    EXPECT_TRUE(oxtest::cameraRoundTrip({marcherWrongSwitchRecord()}, folder.filePath(QStringLiteral("wrong.kys"))).isEmpty());
    EXPECT_TRUE(oxScene->getLastError().contains(QStringLiteral("Failure to cast OxAssertCast")))
        << oxScene->getLastError().toStdString();
    oxScene->clear();
}

} // namespace
