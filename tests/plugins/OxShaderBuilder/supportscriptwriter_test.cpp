/*
 * Runs the script writer on small definition trees and reads back the files it leaves on disk.
 * WriterTree puts one definition into a category folder and gives it its default blocks, write()
 * starts the writing, and the path helpers name the places where results are expected. fourScripts
 * lists the usual set of files, and expectWrittenScripts checks each file as a script before a
 * test looks for exact statements in it. The tests that write scripts load the templates first;
 * the last test calls the lower functions directly and expects refusals.
 */
#include "builtinlibrary.h"
#include "nodescriptcompile.h"
#include "oxtesthelpers.h"
#include "shaderbuilderpaths.h"
#include "supportscriptwriter.h"
#include "trootblock.h"
#include "tshaderkeys.h"
#include "vddisplacementdef.h"
#include "vdimagerdef.h"
#include "vdlightdef.h"
#include "vdmaterialdef.h"
#include "vdvolumedef.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScriptEngine>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A definition in the category folder `category` below the top folder of
// its type, as the library tree holds it.
struct WriterTree {
    WriterTree(VDShaderDef* definition, const QString& category)
        : top(QString(), QString(), QString(), VDShaderDef::TopCategory), item(definition)
    {
        // The top folder takes over the definition's type, so one struct serves materials, lights,
        // volumes and the rest. The default blocks are made last, when the definition already
        // hangs in its category.
        top.categoryType = definition->type;
        auto* folder = new VDShaderDef(category, category, QStringLiteral("/library/") + category, VDShaderDef::CategoryFolder);
        VDShaderDef::addChild(&top, folder);
        VDShaderDef::addChild(folder, definition);
        definition->createDefaultBlocks();
    }
    // Writes with the item's current blocks, so a test can append or change blocks between
    // building the tree and this call. The shader path is only a name passed along; no test
    // creates a file there.
    bool write() { return item->writeSupportScripts(item->blocks, installedShader(), item->getName(), QStringLiteral("sdl")); }
    QString installedShader() const { return QStringLiteral("/shaders/") + item->getName() + QStringLiteral(".sdl"); }
    QString support(const QString& relative) const { return getSupportScriptsPath() + QLatin1Char('/') + relative; }
    QString preset(const QString& relative) const { return getShaderPresetPath(relative); }

    VDShaderDef top;
    VDShaderDef* item;
};

// A missing file and an empty one both give an empty string, so one isEmpty check covers both.
// Latin-1 turns each byte into one character and cannot fail, so an encoded non-ASCII letter would
// show up as its separate bytes.
QString writerFileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Every file exists, holds no marker and parses with both script engines.
void expectWrittenScripts(const QStringList& paths)
{
    // Matches capitals, digits and underscores between two percent signs: %ABC_1% is a leftover
    // marker, while a lone % in an expression is not.
    static const QRegularExpression marker(QStringLiteral("%[A-Z_0-9]+%"));
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QString text = writerFileText(path);
        // ASSERT leaves only this helper: the remaining paths and the node check are skipped, but
        // the calling test goes on.
        ASSERT_FALSE(text.isEmpty());
        EXPECT_FALSE(marker.match(text).hasMatch()) << marker.match(text).captured().toStdString();
        // Parses without running, which matters because the scripts use host objects such as
        // oShader that do not exist here.
        const QScriptSyntaxCheckResult check = QScriptEngine::checkSyntax(text);
        EXPECT_EQ(check.state(), QScriptSyntaxCheckResult::Valid)
            << check.errorMessage().toStdString() << " at line " << check.errorLineNumber();
    }
    oxtest::expectNodeCompilesScripts(paths);
}

// The order is fixed, as tests pick files by index: 0 is the preset, 1 the Def script, 2 Params
// and 3 Attribs. The preset lies below another base folder and has no suffix.
QStringList fourScripts(const WriterTree& tree, const QString& dir, const QString& presetDir)
{
    const QString name = tree.item->getName();
    return {tree.preset(presetDir + QLatin1Char('/') + name + QStringLiteral(".kya")),
            tree.support(dir + QLatin1Char('/') + name + QStringLiteral("Def.kya")),
            tree.support(dir + QLatin1Char('/') + name + QStringLiteral("Params.kya")),
            tree.support(dir + QLatin1Char('/') + name + QStringLiteral("Attribs.kya"))};
}

} // namespace

TEST(SupportScriptWriter, eachKindOfDefinitionWritesItsScriptsWhereTheyBelongWithEveryMarkerFilled)
{
    loadScriptTemplates();
    {
        SCOPED_TRACE("surface with sub-shaders");
        WriterTree tree(new VDMaterialDef(QStringLiteral("Skin"), QStringLiteral("Skin"), QString()), QStringLiteral("Mine"));
        // Sub-shader roots come on top of the default blocks. Each adds a Params and an Attribs
        // script with its own suffix, but no Def script or preset, so this definition has eight
        // files to check.
        tree.item->blocks << new TRootBlock(QString(), QString(), 0, 0, RootKind::AtmosphereSub)
                          << new TRootBlock(QString(), QString(), 0, 100, RootKind::DisplacementSub);
        // A displacement sub root starts with 3 passes, which would give setActiveInShadowPass(
        // true ). Setting 2 makes the false expected below prove that the block's own value is
        // used.
        tree.item->blocks.last()->passes = 2;
        ASSERT_TRUE(tree.write());
        QStringList paths = fourScripts(tree, QStringLiteral("Surface/Mine"), QStringLiteral("Surface/Mine"));
        for (const char* sub : {"Skin___atmosphereParams.kya", "Skin___atmosphereAttribs.kya", "Skin___displacementParams.kya",
                                "Skin___displacementAttribs.kya"})
            paths << tree.support(QStringLiteral("Surface/Mine/") + QLatin1String(sub));
        expectWrittenScripts(paths);
        const QString definition = writerFileText(paths.at(1));
        // The statements are matched as one string, so their order, line breaks and closing blank
        // line count too. They stand in the Def script of the parent shader.
        EXPECT_TRUE(
            definition.contains(QStringLiteral("oShader.setShaderType( OxRSLShader.Displacement );\n"
                                               "oShader.setShaderFile( \"ShaderBuilder/Surface/Mine/Skin___displacement\" );\n"
                                               "oShader.setDefinitionFile( \"support/ShaderBuilder/Surface/Mine/"
                                               "Skin___displacementParams.kya\" );\n"
                                               "oShader.setRenderTimeFile( \"support/ShaderBuilder/Surface/Mine/"
                                               "Skin___displacementAttribs.kya\" );\n"
                                               "oShader.setActiveInShadowPass( false );\n\n")))
            << definition.toStdString();
        EXPECT_TRUE(definition.contains(QStringLiteral("oShader.setShaderFile( \"ShaderBuilder/Surface/Mine/Skin\" );")));
    }
    // Light type: the light-type text and number the scripts get.
    const struct {
        qint32 lightType;
        // Null for the area light, which is recognised by its heading instead of a setLightType
        // statement.
        const char* typeText;
        // Does not follow the order of lightType: 0 gives 4, while 2 gives 1.
        const char* number;
    } lights[] = {{0, "OxShaderLight.DistantLight", "4"},
                  {1, "OxShaderLight.SpotLight", "2"},
                  {2, "OxShaderLight.PointLight", "1"},
                  {3, "OxShaderLight.NullLight", "3"},
                  {4, nullptr, "5"}};
    // Each round writes Lamp to the same paths again. As the numbers all differ, a file left over
    // from the round before would fail the checks.
    for (const auto& light : lights) {
        SCOPED_TRACE(light.lightType);
        auto* definition = new VDLightDef(QStringLiteral("Lamp"), QStringLiteral("Lamp"), QString());
        // Must be set before the tree is built, because the WriterTree constructor already makes
        // the default blocks.
        definition->lightType = light.lightType;
        WriterTree tree(definition, QStringLiteral("Mine"));
        ASSERT_TRUE(tree.write());
        const QStringList paths = fourScripts(tree, QStringLiteral("Light/Mine"), QStringLiteral("Light/Mine"));
        expectWrittenScripts(paths);
        const QString script = writerFileText(paths.at(1));
        if (light.typeText) {
            EXPECT_TRUE(script.contains(QStringLiteral("Light.setLightType( %1 );").arg(QLatin1String(light.typeText))));
            EXPECT_TRUE(script.contains(QStringLiteral("var nLightType = %1;").arg(QLatin1String(light.number))));
        } else {
            EXPECT_TRUE(script.contains(QStringLiteral("Area Light Shader Definition : Lamp")));
        }
        // The Attribs script carries the number as well and has to agree with the Def script.
        EXPECT_TRUE(
            writerFileText(paths.at(3)).contains(QStringLiteral("var nLightType = %1;").arg(QLatin1String(light.number))));
    }
    {
        SCOPED_TRACE("volume");
        WriterTree tree(new VDVolumeDef(QStringLiteral("Fog"), QStringLiteral("Fog"), QString()), QStringLiteral("Mine"));
        ASSERT_TRUE(tree.write());
        QStringList paths;
        // One volume definition yields six variants of four files each, 24 in all, with the
        // variant folders repeated below both the preset and the support base.
        for (const char* variant : {"Surface/Atmosphere", "Surface/Interior", "Surface/Exterior", "Global/Atmosphere",
                                    "Global/Interior", "Global/Exterior"})
            paths += fourScripts(tree, QStringLiteral("Volume/Mine/") + QLatin1String(variant),
                                 QStringLiteral("Volume/Mine/") + QLatin1String(variant));
        expectWrittenScripts(paths);
        const QString globalInterior = writerFileText(tree.support(QStringLiteral("Volume/Mine/Global/Interior/FogDef.kya")));
        EXPECT_TRUE(globalInterior.contains(QStringLiteral("OxRSLShader.VolumeInterior")));
        // The shader path has no Global/Interior part, although the script naming it lies in that
        // folder.
        EXPECT_TRUE(globalInterior.contains(QStringLiteral("\"ShaderBuilder/Volume/Mine/Fog\"")));
    }
    for (VDShaderDef* definition :
         std::initializer_list<VDShaderDef*>{new VDDisplacementDef(QStringLiteral("Dent"), QStringLiteral("Dent"), QString()),
                                             new VDImagerDef(QStringLiteral("Tint"), QStringLiteral("Tint"), QString())}) {
        SCOPED_TRACE(definition->getName().toStdString());
        WriterTree tree(definition, QStringLiteral("Mine"));
        ASSERT_TRUE(tree.write());
        const QString dir = QLatin1String(definition->type == VDShaderDef::Imager ? "Imager/Mine" : "Displacement/Mine");
        expectWrittenScripts(fourScripts(tree, dir, dir));
    }
}

TEST(SupportScriptWriter, namesFromTheDiskStayInsideTheirScriptLiterals)
{
    loadScriptTemplates();
    // Holds a quote, a backslash, a space and a non-ASCII letter. The unescaped name is also part
    // of the file names, so the test needs a file system that accepts these characters.
    const QString name = QStringLiteral("Q\"u\\o \u00e9");
    WriterTree tree(new VDMaterialDef(name, name, QString()), QStringLiteral("Mine"));
    ASSERT_TRUE(tree.write());
    const QStringList paths = fourScripts(tree, QStringLiteral("Surface/Mine"), QStringLiteral("Surface/Mine"));
    expectWrittenScripts(paths);
    EXPECT_TRUE(writerFileText(paths.at(1)).contains(QStringLiteral("Material.setMaterialName( \"Q\\\"u\\\\o \\u00e9\" );")));
    EXPECT_TRUE(writerFileText(paths.at(1))
                    .contains(QStringLiteral(
                        "oShader.setDefinitionFile( \"support/ShaderBuilder/Surface/Mine/Q\\\"u\\\\o \\u00e9Params.kya\" );")));
}

TEST(SupportScriptWriter, anUnwritableSupportFolderStopsAtTheDefinitionScriptAndKeepsThePreset)
{
    loadScriptTemplates();
    // The category is used by this test alone, so the plain file put in its place cannot block the
    // Displacement/Mine folder of another test.
    WriterTree tree(new VDDisplacementDef(QStringLiteral("Dent"), QStringLiteral("Dent"), QString()), QStringLiteral("Blocked"));
    // A folder below a plain file cannot be made by any user.
    QDir().mkpath(tree.support(QStringLiteral("Displacement")));
    QFile plain(tree.support(QStringLiteral("Displacement/Blocked")));
    // Opening for writing is enough to create the empty file.
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_FALSE(tree.write());
    // A false result does not mean that nothing was written: the preset has its own base folder
    // and stays on disk.
    EXPECT_TRUE(QFile::exists(tree.preset(QStringLiteral("Displacement/Blocked/Dent.kya"))));
    EXPECT_FALSE(QFile::exists(tree.support(QStringLiteral("Displacement/Blocked/DentDef.kya"))));
}

TEST(SupportScriptWriter, passStatementsAndVolumeKindsFollowTheirTables)
{
    // The values act like two bits: 2 stands for the normal passes and 1 for the shadow pass. So 3
    // is active in both, 2 is switched off for shadows, 1 runs only there, and 0 gives no
    // statement at all.
    EXPECT_EQ(passStatements(3), QStringLiteral("oShader.setActiveInShadowPass( true );"));
    EXPECT_EQ(passStatements(2), QStringLiteral("oShader.setActiveInShadowPass( false );"));
    EXPECT_EQ(passStatements(1), QStringLiteral("oShader.setActiveInShadowPass( true );oShader.setOnlyInShadowPass( true );"));
    EXPECT_EQ(passStatements(0), QString());
    WriterTree tree(new VDVolumeDef(QStringLiteral("Haze"), QStringLiteral("Haze"), QString()), QStringLiteral("Mine"));
    // 0 and 4 lie just outside the accepted volume kinds, and both calls must refuse without
    // leaving a file. The name Haze occurs in no other test, so a file found below could only come
    // from here.
    EXPECT_FALSE(writeVolumeSupportScripts(*tree.item, tree.installedShader(), false, 0));
    EXPECT_FALSE(writeVolumeSupportScripts(*tree.item, tree.installedShader(), true, 4));
    EXPECT_FALSE(QFile::exists(tree.support(QStringLiteral("Volume/Mine/Surface/Atmosphere/HazeDef.kya"))));
    EXPECT_FALSE(QFile::exists(tree.preset(QStringLiteral("Volume/Mine/Global/Exterior/Haze.kya"))));
}
