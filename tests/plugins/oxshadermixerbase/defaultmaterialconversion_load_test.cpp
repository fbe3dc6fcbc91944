// The core converts a default material through the loaded brick library, and
// a headless script prints the converted network as the checked-in listing.
#include "headlessscript.h"
#include "materialholder.h"
#include "oxbrickmaterial.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oximageproperty.h"
#include "oxscene.h"
#include "oxshaderbrick.h"
#include "oxtesthelpers.h"
#include "oxtexture.h"
#include "stagedshadermixer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using DefaultMaterialConversionLoad = StagedShaderMixer;

QString readText(const QString& path)
{
    // A file that cannot be opened reads as an empty string, so the comparison with the script's
    // printed listing fails instead of the test stopping here.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The core finds the library's slot by its signature and hands back the
// filled material; without a material there is nothing to convert.
TEST_F(DefaultMaterialConversionLoad, theCoreConvertsThroughTheLoadedLibrary)
{
    OxDefaultMaterial material(QStringLiteral("Oxa Default Material"));
    // The reflection strength is what brings in the third brick, OxTraceBrick; the other two
    // belong to every conversion.
    material.setReflectionStrength(0.5f);
    // The result belongs to the caller, while the source stays a local object of the test.
    std::unique_ptr<OxBrickMaterial> converted(OxBrickMaterial::convertDefaultMaterial(&material));
    ASSERT_NE(converted, nullptr);
    QStringList classes;
    for (const OxShaderBrick* brick : converted->getBricks())
        classes << QLatin1String(brick->metaObject()->className());
    EXPECT_EQ(classes, (QStringList{QStringLiteral("OxSimpleSurfaceBrick"), QStringLiteral("OxDefaultMaterialBrick"),
                                    QStringLiteral("OxTraceBrick")}));
    // Brick ids count from 1, and 1 is the surface root, the brick that carries the setting.
    EXPECT_TRUE(converted->getBrick(1)->getBrickSettings().value(QStringLiteral("AutoArrange")).toBool());
    EXPECT_EQ(OxBrickMaterial::convertDefaultMaterial(nullptr), nullptr);
}

TEST_F(DefaultMaterialConversionLoad, aHeadlessScriptPrintsTheConvertedNetwork)
{
    QTemporaryDir folder;
    oxScene->clear();
    auto* maps = new OxDefaultMaterial(QStringLiteral("maps"));
    // No image files are written to the folder: the textures are paths for the network to carry.
    maps->setColorMap(new OxTexture(folder.filePath(QStringLiteral("skin.png"))));
    maps->setBumpMap(new OxTexture(folder.filePath(QStringLiteral("bump.png"))));
    maps->getNormalValueMapControl()->setValue(new OxTexture(folder.filePath(QStringLiteral("normals.png"))));
    oxScene->addNode(oxtest::materialHolder(maps));
    ASSERT_TRUE(oxScene->saveScene(folder.filePath(QStringLiteral("maps.kys"))));
    // The scene now exists only as maps.kys, which the script's own process has to load.
    oxScene->clear();
    const QString script = folder.filePath(QStringLiteral("convert.kya"));
    // The script is copied next to maps.kys, so that both lie in the same folder when it runs.
    ASSERT_TRUE(QFile::copy(QStringLiteral(CONVERSION_SCRIPT), script));

    const oxtest::ProcessResult run = oxtest::runHeadlessScript(script, folder.filePath(QStringLiteral("appdata")));
    // The exit code comes first, with both output streams in the message, because a failed script
    // would otherwise show up just as a listing mismatch.
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString() << run.output.toStdString();
    EXPECT_EQ(run.output, readText(QStringLiteral(CONVERSION_LISTING))) << run.output.toStdString();
}

// A script that passes no default material gets a type error, not a crash.
TEST_F(DefaultMaterialConversionLoad, aScriptConvertingNoDefaultMaterialGetsATypeError)
{
    QTemporaryDir folder;
    // The three values are a null, a number and a material of another class. Each call must throw;
    // a call that returned would print "converted" instead. The script catches the errors itself,
    // so it still exits with 0.
    const oxtest::ProcessResult run =
        oxtest::runScriptIn(folder.path(), QStringLiteral("wrong.kya"),
                            "[null, 3, new OxBrickMaterial()].forEach(function(wrong) {\n"
                            "    try { OxBrickMaterial.convertDefaultMaterial(wrong); print('converted'); }\n"
                            "    catch (error) { print(error.name); }\n"
                            "});\n");
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    EXPECT_EQ(run.output, QStringLiteral("TypeError\nTypeError\nTypeError\n"));
}
