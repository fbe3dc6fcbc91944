/*
 * Runs the exporter in a separate headless application process and reads the resulting file back
 * with Assimp and with Blender. The fixture stores the layout under test as settings, writes a
 * script that builds and exports a keyed scene, and keeps the field of view the script prints for
 * comparison. The readers' tests repeat for the layouts from allFbxLayouts. A last test loads the
 * staged plugin into the test process instead and asks the export manager for its exporter.
 */
#include "blenderimport.h"
#include "fbxexportfixture.h"
#include "fbxoutsidereaders.h"
#include "oxapp.h"
#include "oxexporter.h"
#include "oxexportmgr.h"
#include "oxplugin.h"
#include "oxstagedplugin.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <gtest/gtest.h>
#include <memory>

#include <cmath>

namespace {

// A camera and three lights keyed at frames 0 and 30 (ticks 0 and 4800),
// exported by a script that answers the options dialog with OK.
const char* const SceneScript = R"(
function keyed(node, label, x) {
    node.setLabel(label);
    Scene.addNode(node);
    node.getXPosControl().setKey(0, x);
    node.getXPosControl().setKey(4800, x + 3);
    node.getYRotControl().setKey(0, 0);
    node.getYRotControl().setKey(4800, 45);
    return node;
}
var camera = keyed(new OxBasicCamera(), "Shot", 1);
camera.setClippingPlanes(0.5, 250);
keyed(new OxSpotLight(), "Spot", 2).getIntensityControl().setKey(4800, 0.5);
keyed(new OxPointLight(), "Bulb", 3);
keyed(new OxDistantLight(), "Sun", 4);
print("fov", camera.getFieldOfView());
OxQuestions.queueDialogResult(1);
var code = oxApp.getExportMgr().exportWith(new LuExportAliasFbx(), "%1");
if (code !== 0) throw new Error("export code " + code);
)";

// GoogleTest makes a new fixture object for each test and layout, so no run sees the settings,
// script or exported file of another.
class FbxHeadless : public ::testing::TestWithParam<FbxLayout> {
protected:
    // Runs the script with the layout stored as the exporter's settings; the path of the file.
    QString exportScene()
    {
        // The settings live inside the temporary folder, which is handed to the child process as
        // its application data.
        const QString appData = folder.filePath(QStringLiteral("appdata"));
        {
            // The inner scope matters: QSettings writes its pending values to disk at the latest
            // in its destructor, and that has to happen before the child process starts.
            QSettings settings(appData + QStringLiteral("/settings.ini"), QSettings::IniFormat);
            settings.beginGroup(QStringLiteral("OxFbxExport"));
            settings.setValue(QStringLiteral("FileFormat"), GetParam().fileFormat);
            settings.setValue(QStringLiteral("FileBinary"), GetParam().binary);
        }
        const QString target = folder.filePath(QStringLiteral("scene.fbx"));
        QFile script(folder.filePath(QStringLiteral("export.kya")));
        // The checks in this function are EXPECT and not ASSERT, because GoogleTest's fatal
        // assertions return without a value and the function returns a path.
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QString::fromLatin1(SceneScript).arg(target).toUtf8());
        // Closing flushes the buffered text, so the child process reads the whole script.
        script.close();
        const oxtest::ProcessResult run = oxtest::runNuvora({QStringLiteral("--headless"), script.fileName()}, appData);
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString() << run.error.toStdString();
        // An export prints nothing of its own.
        EXPECT_FALSE(run.output.contains(QStringLiteral("FBX version number"))) << run.output.toStdString();
        fieldOfView = run.output.section(QStringLiteral("fov "), 1).section(QLatin1Char('\n'), 0, 0).toDouble();
        return target;
    }
    // Matches by prefix, since Assimp can append a suffix of its own to a node's name when it
    // splits up the transform. The first match wins; null means that the node has no channel.
    static const aiNodeAnim* channel(const aiAnimation* animation, const char* node)
    {
        for (unsigned i = 0; i < animation->mNumChannels; ++i)
            if (QByteArray(animation->mChannels[i]->mNodeName.C_Str()).startsWith(node))
                return animation->mChannels[i];
        return nullptr;
    }

    QTemporaryDir folder;
    double fieldOfView = 0;
};

TEST_P(FbxHeadless, assimpReadsTheCameraTheLightsAndTheirAnimation)
{
    const QString path = exportScene();
    // The importer owns the scene, so it has to outlive the camera, light and animation pointers
    // taken from it.
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(path.toStdString(), 0);
    ASSERT_TRUE(scene) << importer.GetErrorString();
    ASSERT_EQ(scene->mNumCameras, 1u);
    const aiCamera* camera = scene->mCameras[0];
    EXPECT_STREQ(camera->mName.C_Str(), "Shot");
    EXPECT_NEAR(camera->mClipPlaneNear, 0.5, 1e-5);
    EXPECT_NEAR(camera->mClipPlaneFar, 250, 1e-3);
    // Compares with the number the script printed, without converting units.
    EXPECT_NEAR(camera->mHorizontalFOV, fieldOfView, 1e-4);
    ASSERT_EQ(scene->mNumLights, 3u);
    const struct {
        const char* name;
        aiLightSourceType type;
    } lights[] = {{"Spot", aiLightSource_SPOT}, {"Bulb", aiLightSource_POINT}, {"Sun", aiLightSource_DIRECTIONAL}};
    // Looks the lights up by name, so the test does not depend on the order in which they were
    // written.
    for (const auto& expected : lights) {
        const aiLight* found = nullptr;
        for (unsigned i = 0; i < scene->mNumLights; ++i)
            if (QByteArray(scene->mLights[i]->mName.C_Str()) == expected.name)
                found = scene->mLights[i];
        ASSERT_TRUE(found) << expected.name;
        EXPECT_EQ(found->mType, expected.type) << expected.name;
        // White lights: every channel alike.
        EXPECT_GT(found->mColorDiffuse.r, 0.0f);
        EXPECT_FLOAT_EQ(found->mColorDiffuse.r, found->mColorDiffuse.b);
    }
    ASSERT_EQ(scene->mNumAnimations, 1u);
    const aiAnimation* animation = scene->mAnimations[0];
    EXPECT_TRUE(QByteArray(animation->mName.C_Str()).contains("Scene Anim")) << animation->mName.C_Str();
    // Assimp reports 0 ticks per second when the rate is unspecified; 1 then stands in and avoids
    // a division by zero.
    const double perSecond = animation->mTicksPerSecond > 0 ? animation->mTicksPerSecond : 1.0;
    // The numbers are the X values the script passes to keyed(); each node ends 3 higher, so
    // "Shot" runs from 1 to 4.
    for (const auto& expected : {std::make_pair("Shot", 1.0), std::make_pair("Bulb", 3.0), std::make_pair("Sun", 4.0)}) {
        const aiNodeAnim* keys = channel(animation, expected.first);
        ASSERT_TRUE(keys) << expected.first;
        // Two keys are the least that can show a movement, and the check also keeps the unsigned
        // index of the last key from wrapping around at zero.
        ASSERT_GE(keys->mNumPositionKeys, 2u) << expected.first;
        const aiVectorKey& first = keys->mPositionKeys[0];
        const aiVectorKey& last = keys->mPositionKeys[keys->mNumPositionKeys - 1];
        EXPECT_NEAR(first.mTime / perSecond, 0.0, 1e-4);
        // The script's second key, at tick 4800 or frame 30, lies one second into the animation.
        EXPECT_NEAR(last.mTime / perSecond, 1.0, 1e-4);
        // The standard layout keeps X; the turned one writes X as -Y.
        const float start = GetParam().fileFormat == 0 ? first.mValue.x : -first.mValue.y;
        // In the turned layout "Bulb" ends at y = -6, and changing the sign gives back the 6 it
        // was keyed with.
        const float end = GetParam().fileFormat == 0 ? last.mValue.x : -last.mValue.y;
        EXPECT_NEAR(start, expected.second, 1e-4) << expected.first;
        EXPECT_NEAR(end, expected.second + 3, 1e-4) << expected.first;
    }
}

TEST_P(FbxHeadless, blenderImportsTheBinaryFilesWithTheirActions)
{
    // Both skips come before exportScene(), so no child process is started for a case that cannot
    // be checked.
    if (!GetParam().binary)
        GTEST_SKIP() << "Blender reads binary FBX files only";
    if (!FbxOutsideReaders::hasBlender())
        GTEST_SKIP() << "blender is not installed (Debian's blender package); this check needs it";
    const BlenderImport probe(exportScene());
    // The remaining checks read the probe's output, so the test stops here when there is none.
    ASSERT_TRUE(probe.printed());
    EXPECT_TRUE(probe.errors().isEmpty()) << probe.line();
    QStringList lightTypes;
    int cameras = 0, animated = 0;
    for (const QJsonValue& entry : probe.objects()) {
        const QJsonObject object = entry.toObject();
        if (object.value(QStringLiteral("type")) == QStringLiteral("CAMERA"))
            ++cameras;
        if (object.value(QStringLiteral("type")) == QStringLiteral("LIGHT"))
            lightTypes << object.value(QStringLiteral("light")).toString();
        // Counts the objects whose action has a frame range. The camera and the three lights are
        // all keyed, hence the 4 expected below.
        if (object.value(QStringLiteral("action_range")).isArray())
            ++animated;
    }
    // Sorting removes the dependence on Blender's object order. The distant light comes back as
    // "SUN".
    lightTypes.sort();
    EXPECT_EQ(cameras, 1) << probe.line();
    EXPECT_EQ(lightTypes, QStringList({QStringLiteral("POINT"), QStringLiteral("SPOT"), QStringLiteral("SUN")})) << probe.line();
    EXPECT_EQ(animated, 4) << probe.line();
}

INSTANTIATE_TEST_SUITE_P(Layouts, FbxHeadless, ::testing::ValuesIn(allFbxLayouts()), fbxLayoutName);

TEST(FbxStagedPlugin, loadsAndServesFbxFilesToTheExportManager)
{
    // Filled in by the loader and needed again for the check of the entry points.
    QString path;
    OxPlugin* plugin = oxtest::loadStagedPlugin(QStringLiteral("oxfbxexporter.so"), &path);
    ASSERT_TRUE(plugin);
    EXPECT_EQ(plugin->getName(), QStringLiteral("FBX Exporter"));
    EXPECT_EQ(plugin->getVersion(), 0x02000820ul);
    EXPECT_TRUE(plugin->getDescription().startsWith(QStringLiteral("Exports in the Autodesk FBX format.")));
    EXPECT_TRUE(plugin->getDescription().contains(QStringLiteral("<p>")));
    oxtest::expectEntryPoints(path, plugin);
    // The caller takes ownership of the exporter found. The test creates no file at this path.
    const std::unique_ptr<OxExporter> exporter(oxApp->getExportMgr()->findExporter(QStringLiteral("/tmp/scene.fbx")));
    ASSERT_TRUE(exporter);
    EXPECT_EQ(exporter->getDescription(), QStringLiteral("Autodesk FBX"));
    // Checks the class by its meta-object name, so this file needs no header of the exporter.
    EXPECT_STREQ(exporter->metaObject()->className(), "LuExportAliasFbx");
}

} // namespace
