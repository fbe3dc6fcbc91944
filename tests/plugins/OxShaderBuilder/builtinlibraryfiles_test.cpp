// The built-in library as a start installs it: every block and example
// definition reads back with the published layout and with the plug-in's own
// readers, carries its listed header and preview, and every root of every
// example generates source that the staged compiler takes.
#include "builtinlibrary.h"
#include "oxshadercheck.h"
#include "oxtesthelpers.h"
#include "shaderbuilderpaths.h"
#include "shadergenerationerror.h"
#include "trootblock.h"
#include "tshaderblock.h"
#include "tuserblock.h"
#include "vddisplacementdef.h"
#include "vdimagerdef.h"
#include "vdlightdef.h"
#include "vdmaterialdef.h"
#include "vdvolumedef.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The directory macro has to expand to a string literal, because it is joined to the script name
// as two adjacent literals.
const QString libraryDefinitionTool = QStringLiteral(OXSHADERBUILDER_TEST_DIR "/oxs_tool.py");
const QString libraryBlockTool = QStringLiteral(OXSHADERBUILDER_TEST_DIR "/oxb_tool.py");

// What one example file must hold. The version is the one stored in the file, so it differs
// between rows, and a lightType of -1 marks a definition that is not a light.
struct LibraryDefinitionRow {
    const char* path;
    qint32 version;
    qint32 type;
    qint32 lightType;
    bool preview;
};

// Paths are relative to Shaders/Src. The type column does double duty: it is an expected value,
// and it also picks the class that loads the file, so a wrong number sends the file through
// another definition's reader. Only rows of type 2 have a lightType other than -1, and only the
// two simple volumes come without a preview.
const LibraryDefinitionRow libraryDefinitionRows[] = {
    {"Surface/OxSimplePlastic.oxs", 7, 1, -1, true},
    {"Surface/OxPower.oxs", 7, 1, -1, true},
    {"Surface/OxSimpleSkin.oxs", 7, 1, -1, true},
    {"Surface/Feltmoor/Eyeball.oxs", 7, 1, -1, true},
    {"Surface/Feltmoor/Veined_Marble.oxs", 7, 1, -1, true},
    {"Surface/RenderMan Companion/Blue_Marble.oxs", 7, 1, -1, true},
    {"Surface/RenderMan Companion/Blue_Marble_Mod.oxs", 7, 1, -1, true},
    {"Surface/RenderMan Companion/Checker.oxs", 8, 1, -1, true},
    {"Surface/RenderMan Companion/Glow.oxs", 8, 1, -1, true},
    {"Surface/RiSpec/RI_Constant.oxs", 8, 1, -1, true},
    {"Surface/RiSpec/RI_Matte.oxs", 8, 1, -1, true},
    {"Surface/RiSpec/RI_Metal.oxs", 8, 1, -1, true},
    {"Surface/RiSpec/RI_Plastic.oxs", 8, 1, -1, true},
    {"Surface/RiSpec/RI_PaintedPlastic.oxs", 8, 1, -1, true},
    {"Surface/RiSpec/Simple/RI_Matte_Simple.oxs", 8, 1, -1, true},
    {"Surface/RiSpec/Simple/RI_Metal_Simple.oxs", 8, 1, -1, true},
    {"Surface/RiSpec/Simple/RI_Plastic_Simple.oxs", 8, 1, -1, true},
    {"Surface/RiSpec/Simple/RI_PaintedPlastic_Simple.oxs", 8, 1, -1, true},
    {"Light/OxAmbientLight.oxs", 7, 2, 3, true},
    {"Light/OxAreaLight.oxs", 8, 2, 4, true},
    {"Light/OxDistantLight.oxs", 7, 2, 0, true},
    {"Light/OxIBLLight.oxs", 7, 2, 3, true},
    {"Light/OxPointLight.oxs", 7, 2, 2, true},
    {"Light/OxSpotLight.oxs", 7, 2, 1, true},
    {"Light/Feltmoor/Uberlight.oxs", 8, 2, 1, true},
    {"Displacement/OxDisplace.oxs", 8, 3, -1, true},
    {"Displacement/RiSpec/RI_Bumpy.oxs", 8, 3, -1, true},
    {"Displacement/RiSpec/RI_Ripple.oxs", 8, 3, -1, true},
    {"Volume/RiSpec/RI_DepthCue.oxs", 8, 4, -1, true},
    {"Volume/RiSpec/RI_Fog.oxs", 8, 4, -1, true},
    {"Volume/RiSpec/Simple/RI_DepthCue_Simple.oxs", 8, 4, -1, false},
    {"Volume/RiSpec/Simple/RI_Fog_Simple.oxs", 8, 4, -1, false},
    {"Imager/OxImager.oxs", 5, 7, -1, true},
    {"Imager/RiSpec/RI_Background.oxs", 8, 7, -1, true},
    {"Imager/RiSpec/Simple/RI_Background_Simple.oxs", 8, 7, -1, true},
};

// Paths are relative to Blocks. Skin is the one macro here; the block test recognises it by its
// base name, so a further macro needs that check extended too.
const char* const libraryBlockFiles[] = {"Functions/oxClamp.oxb",
                                         "Functions/oxColorVal.oxb",
                                         "Functions/oxEnvironment.oxb",
                                         "Functions/oxFloatToColor.oxb",
                                         "Functions/oxNormal.oxb",
                                         "Functions/oxTexture.oxb",
                                         "Macros/Skin.oxb"};

// Runs a Python reader on the file and turns its key=value lines into a map. A failed run is
// recorded but does not stop the caller, which then sees missing keys as empty strings.
QMap<QString, QString> readWithTool(const QString& tool, const QString& file)
{
    const oxtest::ProcessResult result = oxtest::runProgram(QStringLiteral("python3"), {tool, QStringLiteral("read"), file});
    EXPECT_EQ(result.exitCode, 0) << file.toStdString() << ": " << result.error.toStdString();
    QMap<QString, QString> fields;
    // Only the first equals sign separates key from value: "a=b=c" gives key "a" and value "b=c".
    // If a key is repeated, the last line wins.
    for (const QString& line : result.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        fields.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    return fields;
}

// Builds an empty definition of the class that matches the type, ready for load(). Type 1, like
// any value without a case of its own, ends up as a material.
std::unique_ptr<VDShaderDef> libraryDefinitionOfType(qint32 type, const QString& path)
{
    // Strips the directory and the last suffix, so "Surface/OxPower.oxs" becomes "OxPower".
    const QString name = QFileInfo(path).completeBaseName();
    switch (type) {
    case VDShaderDef::Light:
        return std::make_unique<VDLightDef>(name, name, path);
    case VDShaderDef::Displacement:
        return std::make_unique<VDDisplacementDef>(name, name, path);
    case VDShaderDef::Volume:
        return std::make_unique<VDVolumeDef>(name, name, path);
    case VDShaderDef::Imager:
        return std::make_unique<VDImagerDef>(name, name, path);
    default:
        return std::make_unique<VDMaterialDef>(name, name, path);
    }
}

// The generated source of every root, or the failure as its text.
QStringList librarySources(VDShaderDef& definition)
{
    QStringList sources;
    // The const view keeps the loop from detaching the definition's block list.
    for (TShaderBlock* block : qAsConst(definition.blocks)) {
        auto* root = dynamic_cast<TRootBlock*>(block);
        if (!root)
            continue;
        // Blocks can feed more than one root, so all of them are reset before each root, not just
        // once per definition. Otherwise the second root would start from the state that
        // generating the first one left behind.
        for (TShaderBlock* each : qAsConst(definition.blocks))
            each->resetCodeGeneration();
        // A failing root is reported and skipped, so the remaining roots are still tried. It adds
        // nothing to the list, which can therefore be shorter than the number of roots.
        try {
            sources << root->generateShader(definition.blocks, nullptr);
        } catch (const ShaderGenerationError& error) {
            ADD_FAILURE() << definition.name.toStdString() << ": " << error.message().toStdString();
        }
    }
    return sources;
}

QString libraryDefinitionPath(const LibraryDefinitionRow& row)
{
    return QDir(getShaderBuilderDataPath()).filePath(QStringLiteral("Shaders/Src/") + QLatin1String(row.path));
}

// Returns the definition even when loading fails, since a function with a return value cannot use
// the ASSERT macros. The caller's trace names the row concerned.
std::unique_ptr<VDShaderDef> loadLibraryDefinition(const LibraryDefinitionRow& row, qint32& version)
{
    std::unique_ptr<VDShaderDef> definition = libraryDefinitionOfType(row.type, libraryDefinitionPath(row));
    EXPECT_TRUE(definition->load(version, libraryDefinitionPath(row)));
    return definition;
}

TEST(BuiltInLibraryFiles, everyExampleReadsBackWithItsHeaderAndPreview)
{
    // Installation comes first because both readers below open the files under the data path.
    installBuiltInLibrary(true);
    for (const LibraryDefinitionRow& row : libraryDefinitionRows) {
        SCOPED_TRACE(row.path);
        // The script and the plug-in's own loader are each compared with the table, so a mistake
        // shared by the plug-in's writer and reader still shows up.
        const QMap<QString, QString> fields = readWithTool(libraryDefinitionTool, libraryDefinitionPath(row));
        EXPECT_EQ(fields.value(QStringLiteral("version")).toInt(), row.version);
        EXPECT_EQ(fields.value(QStringLiteral("type")).toInt(), row.type);
        EXPECT_EQ(fields.value(QStringLiteral("lightType")).toInt(), row.lightType);
        // An example without a preview expects a null string, which equals an empty one, so an
        // absent key and an empty value both pass.
        EXPECT_EQ(fields.value(QStringLiteral("thumbnailPng")), row.preview ? QStringLiteral("True") : QString());
        // Compared as text, because toInt() would turn a missing field into 0 as well.
        EXPECT_EQ(fields.value(QStringLiteral("left")), QStringLiteral("0"));

        // No row lists version 0, so a load that leaves the number untouched fails the next check.
        qint32 version = 0;
        const std::unique_ptr<VDShaderDef> definition = loadLibraryDefinition(row, version);
        EXPECT_EQ(version, row.version);
        EXPECT_EQ(definition->type, row.type);
        EXPECT_EQ(definition->lightType, row.lightType);
        // Data that holds no PNG gives a null image, whose size is 0 by 0.
        EXPECT_EQ(QImage::fromData(definition->thumbnail, "PNG").size(), row.preview ? QSize(64, 64) : QSize(0, 0));
        EXPECT_NE(definition->findRootBlock(0), nullptr);
    }
}

TEST(BuiltInLibraryFiles, everyRootOfEveryExampleGeneratesSourceTheCompilerTakes)
{
    installBuiltInLibrary(true);
    // Put in front of each source so that DELIGHT is defined, without redefining it if it already
    // is. Line numbers in the compiler's messages are thereby three higher than in the generated
    // text.
    const QString delightGuard = QStringLiteral("#ifndef DELIGHT\n#define DELIGHT\n#endif\n");
    for (const LibraryDefinitionRow& row : libraryDefinitionRows) {
        SCOPED_TRACE(row.path);
        qint32 version = 0;
        const std::unique_ptr<VDShaderDef> definition = loadLibraryDefinition(row, version);
        const QStringList sources = librarySources(*definition);
        // Without this check an example that yields no source would pass, as the loop below would
        // have nothing to compile.
        EXPECT_FALSE(sources.isEmpty());
        // Numbers the sources from 1 to give each its own name, such as OxPower1 for the first one
        // of OxPower.
        int root = 0;
        for (const QString& source : sources) {
            const oxtest::ShaderCompileResult compiled =
                oxtest::compileShaderSource(delightGuard + source, definition->name + QString::number(++root));
            EXPECT_TRUE(compiled.ok) << compiled.messages.toStdString() << source.toStdString();
        }
    }
}

TEST(BuiltInLibraryFiles, everyBlockReadsBackWithThePublishedLayoutAndTheBlockReader)
{
    installBuiltInLibrary(true);
    for (const char* file : libraryBlockFiles) {
        SCOPED_TRACE(file);
        const QString path = QDir(getShaderBuilderDataPath()).filePath(QStringLiteral("Blocks/") + QLatin1String(file));
        const QMap<QString, QString> fields = readWithTool(libraryBlockTool, path);
        const QString name = QFileInfo(path).completeBaseName();
        EXPECT_EQ(fields.value(QStringLiteral("fileName")), name);
        // Only the path is filled in; the name is empty and the kind is 0, so a matching name has
        // to come from the file or its path.
        TUserBlock block(0, path, QString(), 0, QString(), QString());
        // Ends the whole test, not just this round, since the checks below dereference the loaded
        // prototype.
        ASSERT_TRUE(block.load());
        EXPECT_EQ(block.name, name);
        EXPECT_EQ(block.kindCode, name == QLatin1String("Skin") ? TUserBlock::MacroCode : TUserBlock::FunctionCode);
        EXPECT_FALSE(block.prototype->inputs.isEmpty());
    }
}

} // namespace
