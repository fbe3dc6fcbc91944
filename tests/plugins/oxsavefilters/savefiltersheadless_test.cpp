#include "oxrslshader.h"
#include "oxscene.h"
#include "oxshadercamera.h"
#include "oxshaderlight.h"
#include "oxtesthelpers.h"
#include "shadermaterialfixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A definition that gives its element (the global `global`) one shader.
QString headlessDefinition(const char* global, const char* type, const char* shaderFile)
{
    return QStringLiteral("var shader = new OxRSLShader();\n%1.addShader(shader);\n"
                          "shader.setShaderType(OxRSLShader.%2);\nshader.setShaderFile(\"%3\");\n")
        .arg(QLatin1String(global), QLatin1String(type), QLatin1String(shaderFile));
}

} // namespace

TEST(SaveFiltersHeadless, aScriptBuildsShaderElementsRendersAFrameAndSavesThem)
{
    QTemporaryDir dir;
    oxtest::writeScript(dir, "material.kya", headlessDefinition("Material", "Surface", "plastic").toUtf8());
    oxtest::writeScript(dir, "spot.kya", headlessDefinition("Light", "Light", "spotlight").toUtf8());
    oxtest::writeScript(dir, "camera.kya", headlessDefinition("Camera", "Imager", "background").toUtf8());
    const QString frame = dir.filePath(QStringLiteral("frame.png"));
    const QString scene = dir.filePath(QStringLiteral("scene.kys"));
    oxtest::writeScript(
        dir, "build.kya",
        QStringLiteral("var dir = \"%1/\";\n"
                       "var material = new OxShaderMaterial(dir + \"material.kya\");\n"
                       "var light = new OxShaderLight(dir + \"spot.kya\", OxShaderLight.SpotLight);\n"
                       "light.setName(\"spot\");\n"
                       "var camera = new OxShaderCamera(dir + \"camera.kya\");\n"
                       "camera.setName(\"lens\");\n"
                       "Scene.addNode(light);\n"
                       "Scene.addNode(camera);\n"
                       "print(material.getNumShaders(), material.getShader(0).getShaderFile());\n"
                       "if (!oxApp.getRenderMgr().renderToFile(\"%2\", 64, 48, camera)) throw new Error(\"no frame\");\n"
                       "if (!Scene.saveScene(\"%3\")) throw new Error(Scene.getLastError());\n")
            .arg(dir.path(), frame, scene)
            .toUtf8());
    const oxtest::ProcessResult run = oxtest::runNuvora({QStringLiteral("--headless"), dir.filePath(QStringLiteral("build.kya"))},
                                                        dir.filePath(QStringLiteral("appdata")));
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.error.toStdString();
    EXPECT_EQ(run.output, QStringLiteral("1 plastic\n"));

    const oxtest::ProcessResult png =
        oxtest::runProgram(QStringLiteral("python3"), {QStringLiteral("-c"),
                                                       QStringLiteral("import struct, sys\n"
                                                                      "data = open(sys.argv[1], 'rb').read()\n"
                                                                      "assert data[:8] == b'\\x89PNG\\r\\n\\x1a\\n'\n"
                                                                      "print(*struct.unpack('>II', data[16:24]))\n"),
                                                       frame});
    EXPECT_EQ(png.output.trimmed(), QStringLiteral("64 48")) << png.error.toStdString();

    oxtest::registerSaveFiltersClasses();
    OxScene saved;
    ASSERT_EQ(saved.loadScene(scene), OxScene::Ok) << saved.getLastError().toStdString();
    auto* light = qobject_cast<OxShaderLight*>(saved.findNode(QStringLiteral("spot")));
    auto* camera = qobject_cast<OxShaderCamera*>(saved.findNode(QStringLiteral("lens")));
    ASSERT_TRUE(light && camera);
    EXPECT_EQ(light->getLightType(), OxShaderLight::SpotLight);
    EXPECT_EQ(light->getDefinitionFile(), dir.filePath(QStringLiteral("spot.kya")));
    ASSERT_EQ(light->getNumShaders(), 1);
    EXPECT_EQ(light->getShader(0)->getShaderFile(), QStringLiteral("spotlight"));
    EXPECT_EQ(camera->getType(), 8);
    EXPECT_EQ(camera->getCameraName(), QStringLiteral("Custom"));
    EXPECT_EQ(camera->getDefinitionFile(), dir.filePath(QStringLiteral("camera.kya")));
    ASSERT_EQ(camera->getNumShaders(), 1);
    EXPECT_EQ(camera->getShader(0)->getShaderType(), OxRSLShader::Imager);
    EXPECT_EQ(camera->getShader(0)->getOwner(), camera);
}
