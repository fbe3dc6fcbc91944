/*
 * Provides the shader material tests with definition scripts, a syntax check through node, and a
 * round trip of the global scene through files. saveSceneBytes() and loadDamagedScene() are two
 * halves of one path: the first yields the file's bytes and an empty scene, the second takes
 * changed bytes, reseals them and loads them.
 */
#include "shadermaterialfixture.h"

#include "linkedplugin.h"
#include "oxapp.h"
#include "oxscene.h"
#include "oxscenefileseal.h"
#include "oxtestfiles.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace oxtest {

void registerSaveFiltersClasses()
{
    oxtest::registerLinkedPlugin();
}

void expectScriptParses(const QTemporaryDir& dir, const QString& text)
{
    const QString path = dir.filePath(QStringLiteral("check.js"));
    QFile file(path);
    // A failed assertion returns from this helper only; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    // Closing flushes the buffered text, which node could otherwise miss.
    file.close();
    // With --check node parses without running, so the application's own objects need not exist
    // there.
    const ProcessResult check = runProgram(QStringLiteral("node"), {QStringLiteral("--check"), path});
    EXPECT_EQ(check.exitCode, 0) << check.error.toStdString();
}

QString writeScript(const QTemporaryDir& dir, const char* name, const QByteArray& code)
{
    const QString path = dir.filePath(QLatin1String(name));
    writeFileBytes(path, code);
    return path;
}

QString writeEmptyDefinition(const QTemporaryDir& dir)
{
    // The script is a single newline: the file is not empty, yet there is nothing in it to run.
    return writeScript(dir, "empty.kya", "\n");
}

QString writeShaderMaterialDefinition(const QTemporaryDir& dir)
{
    // The damage tests rely on the counts here: two shaders, and three bindings on the first. They
    // find the counts in the saved file by these values, so a shader or binding added here must be
    // matched there.
    return writeScript(dir, "definition.kya",
                       "var roughness = new OxFloatProperty();\n"
                       "roughness.setName(\"Roughness\");\n"
                       "Material.addProperty(roughness);\n"
                       "roughness.setValue(0.25);\n"
                       "var surface = new OxRSLShader();\n"
                       "Material.addShader(surface);\n"
                       "surface.setShaderType(1);\n"
                       "surface.setShaderFile(\"brushed\");\n"
                       "surface.addShaderProperty(Material.getDiffuseProperty(), \"color Cs\");\n"
                       "surface.addMappableProperty(Material.getOpacityProperty(), \"float Kop\", \"string opmap\");\n"
                       "surface.addShaderProperty(roughness, \"float roughness\");\n"
                       "var bumps = new OxRSLShader();\n"
                       "Material.addShader(bumps);\n"
                       "bumps.setShaderType(7);\n"
                       "bumps.setShaderFile(\"dents\");\n"
                       "bumps.setActiveInShadowPass(true);\n"
                       "bumps.setActiveInBakePass(true);\n"
                       "bumps.addMapProperty(Material.getDiffuseProperty(), \"string dentmap\");\n");
}

bool saveSceneBytes(const QString& path, QByteArray* bytes)
{
    if (!oxScene->saveScene(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    // The scene is cleared only on success; after a false it still holds its nodes.
    oxScene->clear();
    return true;
}

int loadDamagedScene(const QByteArray& damaged, const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // Resealing comes after the damage, so the seal is made for the bytes that are really written.
    file.write(resealedSceneFile(damaged));
    file.close();
    oxScene->clear();
    return oxScene->loadScene(path);
}

} // namespace oxtest
