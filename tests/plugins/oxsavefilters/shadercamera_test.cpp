/*
 * Tests OxShaderCamera by recording the render calls it issues and by sending it through a saved
 * scene file. The helpers put shaders on a camera, run the frame set-up against a recording
 * renderer and produce the projection calls of a plain OxBasicCamera for comparison. The render
 * tests compare whole call lists, so a missing, extra or reordered call fails them. The save test
 * works on the shared oxScene, which it clears before and after, and patches the stored bytes to
 * see how loading treats a wrong shader count.
 */
#include "oxmainwindowtest.h"
#include "oxrendersettings.h"
#include "oxrslshader.h"
#include "oxscene.h"
#include "oxscenefileformat.h"
#include "oxscenefileseal.h"
#include "oxshadercamera.h"
#include "shadermaterialfixture.h"
#include "shaderobjecttestrenderer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

OxRSLShader* addCameraShader(OxShaderCamera& camera, OxRSLShader::ShaderType type, const char* file)
{
    auto* shader = new OxRSLShader;
    // The shader joins the camera while still blank; the type and file set afterwards must still
    // count when the frame is set up.
    camera.addShader(shader);
    shader->setShaderType(type);
    shader->setShaderFile(QLatin1String(file));
    return shader;
}

// What the camera issues when the renderer sets up a frame: the render
// globals, then the projection.
QStringList shaderCameraFrameSetUp(OxShaderCamera& camera)
{
    // A new renderer for each call, so the returned list holds the calls of one frame set-up and
    // nothing from an earlier one.
    OxShaderObjectTestRenderer renderer;
    renderer.startRecording();
    const OxRenderSettings settings(&renderer, nullptr);
    camera.setRenderGlobals(settings);
    camera.setProjection(settings, 320.0f, 240.0f);
    return renderer.issued();
}

// Takes the expected projection from the base class instead of from literal strings, so the tests
// ask only that a shader camera projects as a basic camera of type 8 looking down -z does.
QStringList baseProjection(float width, float height)
{
    OxShaderObjectTestRenderer renderer;
    OxBasicCamera base;
    base.setType(8);
    base.setEndPoint(OxVec3(0.0f, 0.0f, -1.0f), false);
    renderer.startRecording();
    base.setProjection(OxRenderSettings(&renderer, nullptr), width, height);
    return renderer.issued();
}

} // namespace

TEST(ShaderCamera, aNewCameraIsACustomCameraOfTypeEightWithoutScripts)
{
    OxShaderCamera camera;
    EXPECT_EQ(camera.getCameraName(), QStringLiteral("Custom"));
    EXPECT_EQ(camera.getType(), 8);
    EXPECT_EQ(camera.getNumShaders(), 0);
    EXPECT_TRUE(camera.getRenderTimeFile().isEmpty());
    EXPECT_TRUE(camera.getDefinitionFile().isEmpty());
}

TEST(ShaderCamera, theFrameSetUpEmitsGlobalsThenTheScriptThenImagersThenTheProjection)
{
    QTemporaryDir dir;
    OxShaderCamera camera;
    // The imager is added first, yet its call is expected after the atmosphere and the script's
    // calls: the kind of shader decides its place, not the order of adding.
    addCameraShader(camera, OxRSLShader::Imager, "tint");
    addCameraShader(camera, OxRSLShader::VolumeAtmosphere, "fog");
    ASSERT_TRUE(camera.setRenderTimeFile(
        oxtest::writeScript(dir, "camera.kya",
                            "Camera.declare([\"depth\"], [\"uniform float\"]);\n"
                            "Camera.setDisplay(\"out.tif\", \"file\", \"rgba\", [\"string compression\"], [\"lzw\"]);\n"
                            "Camera.setHider(\"hidden\", [\"integer jitter\"], [1]);\n"
                            "Camera.setOption(\"limits\", [\"integer bucketsize\"], [16]);\n"
                            "Camera.setOption(\"searchpath\", [], []);\n")));
    // The script makes five calls but only four show up here, since setOption("searchpath") with
    // empty lists issues nothing.
    const QStringList expected = QStringList{"Atmosphere \"fog\"",
                                             "Declare \"depth\" \"uniform float\"",
                                             "Display \"out.tif\" \"file\" \"rgba\" \"string compression\" [\"lzw\"]",
                                             "Hider \"hidden\" \"integer jitter\" [1]",
                                             "Option \"limits\" \"integer bucketsize\" [16]",
                                             "Imager \"tint\""} +
                                 baseProjection(320.0f, 240.0f);
    EXPECT_EQ(shaderCameraFrameSetUp(camera), expected);
}

TEST(ShaderCamera, renderCallsOutsideTheRenderTimeScriptOrWithUnequalListsDoNothing)
{
    QTemporaryDir dir;
    OxShaderCamera camera;
    oxtest::WarningCatcher warnings;
    OxShaderObjectTestRenderer renderer;
    renderer.startRecording();
    // The lists have equal lengths, so it is only the lack of a running render-time script that
    // keeps these two calls from being issued.
    camera.setDisplay("out.tif", "file", "rgb", {"string compression"}, {"lzw"});
    camera.declare({"a"}, {"float"});
    EXPECT_EQ(renderer.issued(), QStringList());

    // Three names meet two types, and one token meets no value. Neither call may be issued even in
    // part, so the frame below comes down to the bare projection, and each mismatch leaves its own
    // warning.
    ASSERT_TRUE(camera.setRenderTimeFile(oxtest::writeScript(dir, "bad.kya",
                                                             "Camera.declare([\"a\", \"b\", \"c\"], [\"float\", \"float\"]);\n"
                                                             "Camera.setHider(\"hidden\", [\"integer jitter\"], []);\n")));
    EXPECT_EQ(shaderCameraFrameSetUp(camera), baseProjection(320.0f, 240.0f));
    EXPECT_TRUE(warnings.warnings().contains("List length mismatch in OxShaderCamera::declare()!"));
    EXPECT_TRUE(warnings.warnings().contains("List length mismatch in OxShaderCamera::setHider()!"));
}

TEST(ShaderCamera, aScriptMadeCameraSavesItsSectionsInOrderAndComesBack)
{
    oxtest::registerSaveFiltersClasses();
    QTemporaryDir dir;
    oxScene->clear();
    auto* camera = new OxShaderCamera;
    camera->setName(QStringLiteral("shader camera"));
    camera->setCameraName(QStringLiteral("Lens"));
    // The script holds just a newline: it issues nothing, but gives the camera a path to save and
    // restore.
    const QString renderTimeFile = oxtest::writeScript(dir, "frame.kya", "\n");
    ASSERT_TRUE(camera->setRenderTimeFile(renderTimeFile));
    addCameraShader(*camera, OxRSLShader::Imager, "tint");
    addCameraShader(*camera, OxRSLShader::VolumeAtmosphere, "fog");
    oxScene->addNode(camera);
    const QString path = dir.filePath(QStringLiteral("camera.kys"));
    ASSERT_TRUE(oxScene->saveScene(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Section 83 (a count of 2 and two references) comes right before 82.
    QByteArray shaders(6, '\0');
    // Builds the six-byte section header to search for: a 16-bit id, then a 32-bit length, both
    // little-endian. The length of 16 is 4 bytes for the count plus 12 for the two references.
    qToLittleEndian<qint16>(OxShaderCamera::SectionShaders, reinterpret_cast<uchar*>(shaders.data()));
    qToLittleEndian<quint32>(16, reinterpret_cast<uchar*>(shaders.data()) + 2);
    // The count of 2 is part of the pattern, which makes a chance match elsewhere in the file less
    // likely. `at` is the offset of the section's id.
    const int at = bytes.indexOf(shaders + QByteArray::fromHex("02000000"));
    // Also rejects the -1 that indexOf returns when the section is not found.
    ASSERT_GT(at, OxSceneFileFormat::kHeaderSize);
    // The next section starts after 6 header bytes and 16 bytes of content, hence 22.
    EXPECT_EQ(qFromLittleEndian<qint16>(reinterpret_cast<const uchar*>(bytes.constData()) + at + 22),
              OxShaderCamera::SectionRenderTimeFile);

    // Empties the scene first, so that the node found below can only come from the file.
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
    auto* loaded = qobject_cast<OxShaderCamera*>(oxScene->findNode(QStringLiteral("shader camera")));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getCameraName(), QStringLiteral("Lens"));
    EXPECT_EQ(loaded->getType(), 8);
    EXPECT_EQ(loaded->getRenderTimeFile(), renderTimeFile);
    ASSERT_EQ(loaded->getNumShaders(), 2);
    EXPECT_EQ(loaded->getShader(0)->getShaderFile(), QStringLiteral("tint"));
    EXPECT_EQ(loaded->getShader(1)->getShaderType(), OxRSLShader::VolumeAtmosphere);
    EXPECT_EQ(loaded->getShader(1)->getOwner(), loaded);

    // A shader count beyond the references stored fails the load; a
    // negative one reads none.
    const auto loadWithCount = [&](qint32 count) {
        // Each call patches a new copy of the good file, so one damaged count never carries over
        // to the next. The count lies right behind the section header, at `at` + 6, and is changed
        // before the bytes go through resealedSceneFile.
        QByteArray damaged = bytes;
        qToLittleEndian<qint32>(count, reinterpret_cast<uchar*>(damaged.data()) + at + 6);
        const QString damagedPath = dir.filePath(QStringLiteral("damaged.kys"));
        QFile out(damagedPath);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(oxtest::resealedSceneFile(damaged));
        // Closing flushes the buffered bytes to disk; loadScene opens the file by its path and
        // needs them there.
        out.close();
        oxScene->clear();
        return oxScene->loadScene(damagedPath);
    };
    // One count is the largest a qint32 can hold, the other just one more than the two references
    // stored.
    for (qint32 huge : {0x7fffffff, 3})
        EXPECT_EQ(loadWithCount(huge), OxScene::Failed) << huge;
    ASSERT_EQ(loadWithCount(-2), OxScene::Ok);
    // The scene has been cleared and loaded several times since `loaded` was set, so the camera
    // must be looked up again before use.
    loaded = qobject_cast<OxShaderCamera*>(oxScene->findNode(QStringLiteral("shader camera")));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getNumShaders(), 0);
    // oxScene is shared by the whole program; leave no camera in it for later tests.
    oxScene->clear();
}
