// The volume root with the fog and depth-cue bricks: the code each brick
// gives, the volume shader their networks compile to, the root's shader kind
// and passes, and its scene-file records.
#include "brickcode.h"
#include "brickroundtrip.h"
#include "compiledshader.h"
#include "ignoredsectionrecords.h"
#include "lights/oxdepthcuebrick.h"
#include "lights/oxsimplefogbrick.h"
#include "lights/oxsimplevolumebrick.h"
#include "lights/oxsmokebrick.h"
#include "misrecordedbrick.h"
#include "oxboolproperty.h"
#include "oxbrickcamera.h"
#include "oxbrickset.h"
#include "oxenumproperty.h"
#include "oxoutfile.h"
#include "oxscene.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "slo.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Finds a property by name and casts it to the wanted class. A property of another class gives
// null, so a caller that does not check relies on both name and class being right.
template <class P> P* volumeProperty(OxShaderBrick& brick, const char* name)
{
    return qobject_cast<P*>(brick.findProperty(QLatin1String(name)));
}

// The statements after the shader's fixed prologue.
QString volumeBody(OxShaderBrick& root)
{
    OxBrickSet set(&root);
    const QString source = set.compile(QStringLiteral("volume"));
    // An empty source means the compile failed. The error is returned as the body, so the
    // comparison in the caller fails with the reason in view.
    if (source.isEmpty())
        return QStringLiteral("error: ") + set.getError();
    // 16 is the length of the marker line "vector V = -In;" with its newline, so the result starts
    // at the first character after the prologue.
    return source.mid(source.indexOf(QStringLiteral("vector V = -In;\n")) + 16);
}

// The bricks are emitted on their own here, without a network, so each parameter shows as its name
// with the prefix "v_". The network test further down shows what replaces those names.
TEST(VolumeBricks, fogAndDepthCueGiveTheirStatements)
{
    EXPECT_EQ(oxtest::emittedCall(OxSimpleFogBrick()).toStdString(), "{\n"
                                                                     "float d = 1 - exp(-length(I)/v_distance);\n"
                                                                     "v_cOut = mix(v_cIn,v_background,d);\n"
                                                                     "v_oOut = mix(v_oIn,color(1,1,1),d);\n"
                                                                     "}\n");
    EXPECT_EQ(oxtest::emittedCall(OxDepthCueBrick()).toStdString(),
              "{\n"
              "float d = clamp( (depth(v_P) - v_minDistance ) / (v_maxDistance - v_minDistance), 0.0, 1.0);\n"
              "v_cOut = mix( v_cIn, v_background, d );\n"
              "v_oOut = mix( v_oIn,color(1,1,1),d);}\n");
    // The root has no block of its own: it hands its two inputs on to the shader globals Ci and
    // Oi.
    OxSimpleVolumeBrick root;
    EXPECT_EQ(oxtest::emittedCall(root).toStdString(), "Ci=v_cIn;Oi=v_oIn;");
    OxSmokeBrick smoke;
    EXPECT_EQ(oxtest::emittedCall(smoke).toStdString(),
              "oxsmoke(v_P,v_I,v_Ci,v_Oi,v_opacDensity,v_lightDensity,v_integstart,v_integend,v_stepsize,v_maxsteps,"
              "v_scatter,v_smokeoctaves,v_smokefreq,v_smokevary,v_outputColor,v_outputOpacityColor);");
    // The returned string object is owned by the caller, so it goes straight into a unique_ptr.
    std::unique_ptr<OxShaderString> classCode(smoke.getBrickClassShaderCode());
    ASSERT_NE(classCode, nullptr);
    // The smoke call relies on a function defined elsewhere in the shader, and the brick's class
    // code must be exactly that library fragment.
    EXPECT_EQ(classCode->getString(), lookupShaderFragment("smoke"));
}

// One function brick to place in front of the root, with the names of its outputs and the body
// expected after the prologue. `make` returns a new brick that the caller must delete. The output
// names are part of the row because smoke names its outputs differently from fog and depth cue.
struct VolumeNetworkCase {
    const char* name;
    std::function<OxShaderBrick*()> make;
    const char* colorOut;
    const char* opacityOut;
    const char* body;
};

// Links each function brick into the root, compares the generated body, then compiles the shader
// for real. In the expected bodies the brick's unlinked colour and opacity inputs read Ci and Oi,
// its own values carry the prefix "b0_", and the root's inputs are replaced by the linked outputs,
// giving "Ci=b0_cOut;Oi=b0_oOut;".
TEST(VolumeBricks, rootFedByFogOrDepthCueCompilesToAVolumeShader)
{
    const VolumeNetworkCase cases[] = {
        {"fog", [] { return new OxSimpleFogBrick; }, "cOut", "oOut",
         "\tcolor b0_cOut = 0;\n\tcolor b0_oOut = 0;\n"
         "{\nfloat d = 1 - exp(-length(I)/b0_distance);\nb0_cOut = mix(Ci,b0_background,d);\n"
         "b0_oOut = mix(Oi,color(1,1,1),d);\n}\n\nCi=b0_cOut;Oi=b0_oOut;\n}\n"},
        {"depth cue", [] { return new OxDepthCueBrick; }, "cOut", "oOut",
         "\tcolor b0_cOut = 0;\n\tcolor b0_oOut = 0;\n"
         "{\nfloat d = clamp( (depth(P) - b0_minDistance ) / (b0_maxDistance - b0_minDistance), 0.0, 1.0);\n"
         "b0_cOut = mix( Ci, b0_background, d );\nb0_oOut = mix( Oi,color(1,1,1),d);}\n\nCi=b0_cOut;Oi=b0_oOut;\n}\n"},
        {"smoke", [] { return new OxSmokeBrick; }, "outputColor", "outputOpacityColor",
         "\tcolor b0_outputColor = 0;\n\tcolor b0_outputOpacityColor = 0;\n"
         "oxsmoke(P,I,Ci,Oi,b0_opacDensity,b0_lightDensity,b0_integstart,b0_integend,b0_stepsize,b0_maxsteps,b0_scatter,"
         "b0_smokeoctaves,b0_smokefreq,b0_smokevary,b0_outputColor,b0_outputOpacityColor);\n"
         "Ci=b0_outputColor;Oi=b0_outputOpacityColor;\n}\n"},
    };
    for (const VolumeNetworkCase& networkCase : cases) {
        SCOPED_TRACE(networkCase.name);
        OxSimpleVolumeBrick root;
        // Declared after the root, so it is destroyed before it while the two are still linked;
        // both orders of leaving a network must therefore not be assumed equal when moving these
        // lines.
        std::unique_ptr<OxShaderBrick> function(networkCase.make());
        ASSERT_TRUE(oxtest::link(*function, networkCase.colorOut, root, "cIn"));
        ASSERT_TRUE(oxtest::link(*function, networkCase.opacityOut, root, "oIn"));
        EXPECT_EQ(volumeBody(root).toStdString(), networkCase.body);
        OxBrickSet set(&root);
        const QString source = set.compile(QStringLiteral("fogvolume"));
        // A fatal failure inside the helper would otherwise only leave the helper, and the Slo
        // calls below would then query a shader that was not opened.
        ASSERT_NO_FATAL_FAILURE(oxtest::openCompiledShader(source, QStringLiteral("fogvolume")));
        EXPECT_EQ(Slo_GetType(), SLO_KIND_VOLUME);
        // Each row compiles under the same name "fogvolume", so the shader is closed and the
        // search path reset before the next row opens its own.
        Slo_EndShader();
        Slo_SetPath("");
    }
}

TEST(VolumeBricks, volumeTypeAndPassesFollowTheRootsProperties)
{
    OxSimpleVolumeBrick root;
    EXPECT_TRUE(root.isActiveInBeautyPass());
    EXPECT_FALSE(root.isActiveInShadowPass());
    auto* volumeType = volumeProperty<OxEnumProperty>(root, "Volume Type");
    ASSERT_NE(volumeType, nullptr);
    // Adds entries 2 to 7, so that the property can hold 7, a value beyond the two kinds the root
    // tells apart.
    for (int extra = 2; extra <= 7; ++extra)
        volumeType->addItem(QStringLiteral("Other %1").arg(extra));
    // Value 1 selects the interior, while 0 and the added 7 both give an atmosphere: the root
    // falls back to that kind for a choice it does not know.
    const std::pair<int, int> types[] = {{0, OxBrickSet::Atmosphere}, {1, OxBrickSet::Interior}, {7, OxBrickSet::Atmosphere}};
    for (const auto& valueAndType : types) {
        volumeType->setValue(valueAndType.first);
        EXPECT_EQ(root.type(), valueAndType.second) << valueAndType.first;
    }
    EXPECT_EQ(root.getPreferredName(), QStringLiteral("Volume"));
    EXPECT_EQ(OxSimpleFogBrick().getDefaultCategory(), QStringLiteral("Volume/"));
    EXPECT_EQ(OxDepthCueBrick().getPreferredName(), QStringLiteral("Depth Cue"));
}

TEST(VolumeBrickScenes, rootRestoresItsPropertiesByIndex)
{
    QTemporaryDir folder;
    auto* made = new OxSimpleVolumeBrick;
    // The three values differ from those of a new root, which is an atmosphere active in the
    // beauty pass and not in the shadow pass. A record dropped on saving or loading would
    // therefore show up below.
    volumeProperty<OxEnumProperty>(*made, "Volume Type")->setValue(1);
    volumeProperty<OxBoolProperty>(*made, "shadowPassActive")->setBoolValue(true);
    volumeProperty<OxBoolProperty>(*made, "beautyPassActive")->setBoolValue(false);
    OxShaderBrick* loaded = oxtest::roundTrip(made, folder.filePath(QStringLiteral("volume.kys")));
    ASSERT_NE(loaded, nullptr) << oxScene->getLastError().toStdString();
    EXPECT_EQ(loaded->type(), OxBrickSet::Interior);
    EXPECT_TRUE(loaded->isActiveInShadowPass());
    EXPECT_FALSE(loaded->isActiveInBeautyPass());
    // The restored properties are the ones the brick answers from.
    volumeProperty<OxEnumProperty>(*loaded, "Volume Type")->setValue(0);
    // Setting the properties a second time, now after loading, tells a live property from a value
    // that was merely copied into the brick.
    volumeProperty<OxBoolProperty>(*loaded, "beautyPassActive")->setBoolValue(true);
    EXPECT_EQ(loaded->type(), OxBrickSet::Atmosphere);
    EXPECT_TRUE(loaded->isActiveInBeautyPass());

    // The scene is global, so it is emptied for the tests that follow.
    oxScene->clear();
}

// An atmosphere belongs to a camera, so it is saved and loaded there.
TEST(VolumeBrickScenes, atmosphereNetworkComesBackInItsCamera)
{
    QTemporaryDir folder;
    auto* root = new OxSimpleVolumeBrick;
    auto* fog = new OxSimpleFogBrick;
    ASSERT_TRUE(oxtest::link(*fog, "cOut", *root, "cIn"));
    ASSERT_TRUE(oxtest::link(*fog, "oOut", *root, "oIn"));
    // Moves one pass flag away from its default and leaves the other alone, so the load is checked
    // for a changed and an unchanged value.
    volumeProperty<OxBoolProperty>(*root, "shadowPassActive")->setBoolValue(true);
    // The body is taken before saving, since it is the reference for the network that comes back.
    const QString body = volumeBody(*root);
    const QList<OxShaderBrick*> loaded = oxtest::cameraRoundTrip({root, fog}, folder.filePath(QStringLiteral("atmosphere.kys")));
    ASSERT_EQ(loaded.size(), 2) << oxScene->getLastError().toStdString();
    EXPECT_EQ(loaded[0]->type(), OxBrickSet::Atmosphere);
    EXPECT_TRUE(loaded[0]->isActiveInShadowPass());
    EXPECT_TRUE(loaded[0]->isActiveInBeautyPass());
    // Being among the camera's bricks is not enough: the loaded brick must also be the root of the
    // camera's atmosphere set.
    EXPECT_EQ(oxtest::loadedBrickCamera()->getBrickSet(OxBrickCamera::AtmosphereSet)->getRoot(), loaded[0]);
    EXPECT_EQ(volumeBody(*loaded[0]).toStdString(), body.toStdString());
    oxScene->clear();
}

// Saved as the volume root, with the beauty pass where its volume type belongs.
OxShaderBrick* volumeWrongTypeRecord()
{
    return new oxtest::MisrecordedBrick<OxSimpleVolumeBrick>(0x3000, {{"beautyPassActive", 0}});
}

// Writes the wrong file first, then leaves a good scene loaded and tries the wrong file on top of
// it. The order matters, because the good scene has to be the current one when the load fails.
TEST(VolumeBrickScenes, rootRecordOfTheWrongClassFailsTheLoadAndKeepsTheScene)
{
    QTemporaryDir folder;
    const QString goodPath = folder.filePath(QStringLiteral("good.kys"));
    const QString wrongPath = folder.filePath(QStringLiteral("wrong.kys"));
    // The round trip returns no bricks because the load part fails, but the saved file stays in
    // the folder and is loaded again below.
    EXPECT_TRUE(oxtest::cameraRoundTrip({volumeWrongTypeRecord()}, wrongPath).isEmpty());
    const QList<OxShaderBrick*> good = oxtest::cameraRoundTrip({new OxSimpleVolumeBrick}, goodPath);
    ASSERT_EQ(good.size(), 1) << oxScene->getLastError().toStdString();
    OxBrickCamera* camera = oxtest::loadedBrickCamera();

    EXPECT_EQ(oxScene->loadScene(wrongPath), OxScene::Failed);
    EXPECT_TRUE(oxScene->getLastError().contains(QStringLiteral("Failure to cast OxAssertCast")))
        << oxScene->getLastError().toStdString();
    // Comparing the pointers, not just the contents, shows that the failed load kept the same
    // camera and the same bricks instead of rebuilding them.
    EXPECT_EQ(oxtest::loadedBrickCamera(), camera);
    EXPECT_EQ(camera->getBricks().values(), good);
    oxScene->clear();
}

TEST(VolumeBrickScenes, smokeComesBackAndIgnoresRecordsInItsSection)
{
    oxtest::expectSectionRecordsIgnored<OxSmokeBrick>(48, {{"P", 0}, {"scatter", 1}});
}

} // namespace
