/*
 * Checks shader definitions as objects in a category tree and as files: saving and loading, older
 * layouts, damaged input, paths, renaming, duplication, XML export and a full disk. A fixture
 * holds one surface category, and its helpers add either a bare definition or one with five
 * connected blocks. Files are then read back through the definition class, compared byte by byte,
 * or handed to outside programs, so that a mistake shared by the class's own reader and writer can
 * still show. Definitions must join the category before their paths are used, because the folder
 * comes from the parents.
 */
#include "filetoolfields.h"
#include "int32bytes.h"
#include "oxapp.h"
#include "oxquestions.h"
#include "oxtestfiles.h"
#include "oxtesthelpers.h"
#include "redpng.h"
#include "shaderbuilderpaths.h"
#include "smalldisk.h"
#include "tparameterblock.h"
#include "trendertimeblock.h"
#include "trootblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"
#include "vdshaderdef.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The Python tool reads and writes the binary format by itself, independently of the class under
// test.
const QString definitionFileTool = QStringLiteral(OXSHADERBUILDER_TEST_DIR "/oxs_tool.py");

// Gives the first input with this name, or null if there is none. Callers pass the result straight
// into a connection, so they must ask for a name the block really has.
TShaderInput* definitionInputNamed(TShaderBlock* block, const QString& name)
{
    for (TShaderInput* input : block->inputs)
        if (input->name == name)
            return input;
    return nullptr;
}

// The surface category of the catalogue with definitions added to it.
class ShaderDefinitions : public ::testing::Test {
protected:
    // Tests reuse names such as "Glow", so files from an earlier test have to go; otherwise a
    // rename or an existence check could meet them.
    void SetUp() override
    {
        QDir(getShaderBuilderDataPath() + QStringLiteral("/Shaders")).removeRecursively();
        OxQuestions::reset();
        category.categoryType = VDShaderDef::Surface;
    }
    void TearDown() override
    {
        // An answer still queued means that a question the test expected was never asked.
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
        OxQuestions::reset();
    }
    VDShaderDef* addDefinition(const QString& name)
    {
        auto* definition = new VDShaderDef(name, name, QString(), VDShaderDef::Surface);
        // Joining the category comes before the file name is built, since getCategoryPath depends
        // on the parent. Nothing is written to disk until save() is called.
        VDShaderDef::addChild(&category, definition);
        definition->fileName = definition->getCategoryPath() + QLatin1Char('/') + name + ".oxs";
        return definition;
    }
    // Parameters feed a render-time block that serves the surface root; two sub-shader roots.
    VDShaderDef* fullDefinition(const QString& name)
    {
        VDShaderDef* definition = addDefinition(name);
        definition->createDefaultBlocks();
        auto* parameters = new TParameterBlock(0, 0, BlockKind::Variable, QString());
        TShaderOutput* gloss = parameters->setParameter(QStringLiteral("gloss"), QStringLiteral("Gloss"), QString(),
                                                        RslType::Float, 0, MappingMode::None, QString());
        auto* renderTime = new TRenderTimeBlock(QString(), 200, 0);
        // The first input's placeholder turns into a token when the script is generated, so this
        // line comes out as "___token1 = 2;".
        renderTime->initializeCode = QStringLiteral("%1% = 2;");
        gloss->connectInput(renderTime->addInput(QStringLiteral("Gloss"), RslType::Float, 0));
        // Prepending in this order gives parameters at 0, the render-time block at 1 and the
        // surface root at 2. The sub-shader roots follow at 3 and 4, and later tests rely on these
        // positions.
        definition->blocks.prepend(renderTime);
        definition->blocks.prepend(parameters);
        renderTime->outputs[0]->connectInput(definitionInputNamed(definition->blocks[2], "RenderTime Script"));
        definition->blocks.append(new TRootBlock(QString(), QString(), 600, 200, RootKind::AtmosphereSub));
        definition->blocks.append(new TRootBlock(QString(), QString(), 600, 400, RootKind::DisplacementSub));
        definition->thumbnail = oxtest::redPng(4, 4);
        return definition;
    }
    // Held by value, so each test starts with a new category; SetUp gives it its surface type.
    VDShaderDef category{QStringLiteral("Surface"), QStringLiteral("Surface"), QString(), VDShaderDef::TopCategory};
};

TEST_F(ShaderDefinitions, aSavedDefinitionReadsBackUnderTheNameOfItsFile)
{
    VDShaderDef* saved = fullDefinition(QStringLiteral("Glow"));
    ASSERT_TRUE(saved->save());
    const QString folder = category.getCategoryPath();
    // The copy still stores the name "Glow" inside. Loading it shows that the file's own name wins
    // over the stored one.
    ASSERT_TRUE(QFile::copy(folder + "/Glow.oxs", folder + "/Shine.oxs"));

    VDShaderDef* read = addDefinition(QStringLiteral("Other"));
    // A value that differs from the stored -1, so the check below proves that the light type was
    // read.
    read->lightType = 5;
    qint32 version = 0;
    ASSERT_TRUE(read->load(version, folder + "/Shine.oxs"));
    EXPECT_EQ(version, 8);
    EXPECT_EQ(read->name, QStringLiteral("Shine"));
    EXPECT_EQ(read->lightType, -1);
    EXPECT_EQ(read->thumbnail, saved->thumbnail);
    EXPECT_FALSE(QImage::fromData(read->thumbnail, "PNG").isNull());
    ASSERT_EQ(read->blocks.size(), 5);
    EXPECT_NE(read->findParameterBlock(), nullptr);
    // Kind 0 asks for the main root. It takes the file's name as both name and caption, while the
    // sub-shader roots keep fixed names and take the file's name plus a suffix as their caption.
    TRootBlock* main = read->findRootBlock(0);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->name, QStringLiteral("Shine"));
    EXPECT_EQ(main->caption, QStringLiteral("Shine"));
    EXPECT_EQ(read->findRootBlock(RootKind::AtmosphereSub)->caption, QStringLiteral("Shine___atmosphere"));
    EXPECT_EQ(read->findRootBlock(RootKind::AtmosphereSub)->name, QStringLiteral("Atmosphere"));
    EXPECT_EQ(read->findRootBlock(RootKind::DisplacementSub)->caption, QStringLiteral("Shine___displacement"));
    EXPECT_EQ(read->findRootBlock(RootKind::DisplacementSub)->name, QStringLiteral("Displacement"));
    ASSERT_NE(read->findRenderTimeBlock(0), nullptr);
    // A render-time block belongs to the root it feeds. This one is connected to the surface root
    // only, so the atmosphere root has neither a block nor a script.
    EXPECT_EQ(read->findRenderTimeBlock(RootKind::AtmosphereSub), nullptr);
    EXPECT_EQ(read->getRenderTimeScript(0), generateRenderTimeScript(read->findRenderTimeBlock(0)));
    EXPECT_TRUE(read->getRenderTimeScript(0).contains("___token1 = 2;"));
    EXPECT_TRUE(read->getRenderTimeScript(0).contains("findProperty( \"Gloss\" )"));
    EXPECT_TRUE(read->getRenderTimeScript(RootKind::AtmosphereSub).isEmpty());

    const QMap<QString, QString> stored = oxtest::fileToolFields(definitionFileTool, folder + "/Glow.oxs");
    EXPECT_EQ(stored.value("version"), "8");
    EXPECT_EQ(stored.value("name"), "Glow");
    EXPECT_EQ(stored.value("thumbnailPng"), "True");
    EXPECT_EQ(stored.value("blocks"), "5");
    // The class number tells the reader which kind of block follows: 1 for the parameter block, 2
    // for a root, 3 for a render-time block.
    EXPECT_EQ(stored.value("block2.class"), "2");
    EXPECT_EQ(stored.value("block1.class"), "3");
    EXPECT_EQ(stored.value("block0.class"), "1");
    // One connection runs from the gloss parameter to the render-time block and one from there to
    // the surface root.
    EXPECT_EQ(stored.value("connections"), "2");
    EXPECT_EQ(stored.value("left"), "0");

    // Saving writes into the category folder under the definition's name, whatever the file name says.
    QFile::remove(folder + "/Shine.oxs");
    read->fileName = QStringLiteral("elsewhere/Shine.oxs");
    ASSERT_TRUE(read->save());
    VDShaderDef* again = addDefinition(QStringLiteral("Shine"));
    // With no path passed in, load reads the definition's own fileName, which addDefinition has
    // set to Shine.oxs in the category folder.
    ASSERT_TRUE(again->load(version, QString()));
    EXPECT_EQ(again->blocks.size(), 5);
    EXPECT_EQ(again->getRenderTimeScript(0), read->getRenderTimeScript(0));
}

TEST_F(ShaderDefinitions, olderVersionsAndTypeZeroReadAsTheLayoutOfTheirVersion)
{
    // One plain block record after the header fields of each version.
    QBuffer record;
    record.open(QIODevice::WriteOnly);
    TRootBlock(QString(), QString(), 0, 0, RootKind::Light).saveToStream(&record);
    // The part common to the versions: a block count of 1, class 2 for a root, the block's record
    // and a connection count of 0.
    const QByteArray blocksPart = oxtest::int32Bytes(1) + oxtest::int32Bytes(2) + record.data() + oxtest::int32Bytes(0);
    const QByteArray name = oxtest::int32Bytes(3) + "Old";
    struct Case {
        qint32 version;
        QByteArray afterName;
        qint32 lightType;
    };
    // Version 1 has nothing after the name, version 2 adds the light type and version 3 the
    // thumbnail with its length in front. Version 12 is higher than the 8 that save() writes and
    // is read with that same full layout.
    const QList<Case> cases = {
        {1, QByteArray(), 7},
        {2, oxtest::int32Bytes(3), 3},
        {3, oxtest::int32Bytes(4) + oxtest::int32Bytes(0), 4},
        {12, oxtest::int32Bytes(2) + oxtest::int32Bytes(3) + "png", 2},
    };
    VDShaderDef* definition = addDefinition(QStringLiteral("Legacy"));
    // The file is written directly here, so the folder that save() would otherwise provide must be
    // made first.
    forceDirectories(definition->getCategoryPath());
    for (const Case& row : cases) {
        SCOPED_TRACE(row.version);
        oxtest::writeFileBytes(definition->fileName,
                               oxtest::int32Bytes(row.version) + oxtest::int32Bytes(0) + name + row.afterName + blocksPart);
        // Version 1 stores no light type, so this 7 must survive the load; the other rows
        // overwrite it with 3, 4 and 2.
        definition->lightType = 7;
        // Unlike the light type, an old thumbnail must not survive, even when the version has no
        // field for one.
        definition->thumbnail = "stale";
        qint32 version = 0;
        ASSERT_TRUE(definition->load(version, QString()));
        EXPECT_EQ(version, row.version);
        // The file stores type 0 and the definition comes out as a surface all the same.
        EXPECT_EQ(definition->type, VDShaderDef::Surface);
        EXPECT_EQ(definition->name, QStringLiteral("Legacy"));
        EXPECT_EQ(definition->lightType, row.lightType);
        EXPECT_EQ(definition->thumbnail, row.version == 12 ? QByteArray("png") : QByteArray());
        ASSERT_EQ(definition->blocks.size(), 1);
        // The cast holds because the record was stored as class 2, a root block.
        EXPECT_EQ(static_cast<TRootBlock*>(definition->blocks[0])->caption, QStringLiteral("Legacy"));
    }
}

TEST_F(ShaderDefinitions, filesWrittenByAnIndependentWriterLoad)
{
    VDShaderDef* definition = addDefinition(QStringLiteral("Written"));
    forceDirectories(definition->getCategoryPath());
    for (const char* version : {"1", "2", "3", "8"}) {
        SCOPED_TRACE(version);
        const oxtest::ProcessResult written =
            oxtest::runProgram(QStringLiteral("python3"), {definitionFileTool, "write", version, "0", "2", definition->fileName});
        ASSERT_EQ(written.exitCode, 0) << written.error.toStdString();
        // Stays at 6 after the version 1 file, which has no light type, and becomes 2 after the
        // others.
        definition->lightType = 6;
        qint32 read = 0;
        ASSERT_TRUE(definition->load(read, QString()));
        EXPECT_EQ(definition->type, VDShaderDef::Surface);
        EXPECT_EQ(definition->lightType, QByteArray(version) == "1" ? 6 : 2);
        EXPECT_TRUE(definition->thumbnail.isEmpty());
        ASSERT_NE(definition->findRootBlock(0), nullptr);
        EXPECT_EQ(definition->findRootBlock(0)->caption, QStringLiteral("Written"));
        // Saving what was just loaded and reading it with the tool closes the circle: a foreign
        // file goes in and a readable one comes out.
        ASSERT_TRUE(definition->save());
        EXPECT_EQ(oxtest::fileToolFields(definitionFileTool, definition->fileName).value("left"), "0");
    }
}

TEST_F(ShaderDefinitions, aDamagedFileGivesFalseAndLeavesNoBlocks)
{
    VDShaderDef* saved = fullDefinition(QStringLiteral("Glow"));
    ASSERT_TRUE(saved->save());
    const QByteArray whole = oxtest::existingFileBytes(saved->fileName);
    // The four bytes of "Glow" count once for the length field and once for the text, so the
    // thumbnail's length sits at byte 20. A definition with a longer name would move it.
    const int thumbnailAt = 4 + 4 + 4 + 4 + 4; // version, type, name "Glow", light type
    const int pngSize = saved->thumbnail.size();
    // The block count follows the thumbnail's own length field and its data: 20 + 4 + the size of
    // the picture.
    const int blockCountAt = thumbnailAt + 4 + pngSize;
    // A connection takes 16 bytes, four numbers in the order output block, output port, input
    // block, input port, and the last one ends the file.
    const int lastConnectionAt = whole.size() - 16;
    // Overwrites four bytes in a copy, so the length stays the same and the rows do not affect one
    // another.
    auto patched = [&](int at, qint32 value) { return QByteArray(whole).replace(at, 4, oxtest::int32Bytes(value)); };
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    QList<Case> cases = {
        {"huge thumbnail", patched(thumbnailAt, 0x7fffffff)},
        {"negative thumbnail", patched(thumbnailAt, -2)},
        {"huge block count", patched(blockCountAt, 0x7ffffff0)},
        {"negative block count", patched(blockCountAt, -1)},
        {"huge connection count", patched(lastConnectionAt - 4, 0x10000000)},
        {"output block -1", patched(lastConnectionAt, -1)},
        {"output port past the list", patched(lastConnectionAt + 4, 9)},
        {"input block past the list", patched(lastConnectionAt + 8, 5)},
        {"input port -1", patched(lastConnectionAt + 12, -1)},
    };
    // Adds every shorter beginning of the file, from no bytes up to one byte short, so a read can
    // break off inside any field.
    for (int cut = 0; cut < whole.size(); ++cut)
        cases.append({"cut", whole.left(cut)});
    VDShaderDef* definition = addDefinition(QStringLiteral("Damaged"));
    forceDirectories(definition->getCategoryPath());
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        oxtest::writeFileBytes(definition->fileName, row.bytes);
        // Gives the definition a block beforehand, so an empty list after the failed load proves
        // that load cleared it.
        definition->createDefaultBlocks();
        qint32 version = 0;
        EXPECT_FALSE(definition->load(version, QString()));
        EXPECT_TRUE(definition->blocks.isEmpty());
        EXPECT_TRUE(definition->thumbnail.isEmpty());
    }
    // The version is an output reference, so it needs an object to refer to; the temporary one
    // lives until the end of this statement.
    EXPECT_FALSE(definition->load(*std::make_unique<qint32>(), definition->fileName + ".missing"));
}

TEST_F(ShaderDefinitions, connectionsToBlocksOutsideTheDefinitionAreLeftOut)
{
    VDShaderDef* definition = addDefinition(QStringLiteral("Lonely"));
    definition->createDefaultBlocks();
    // This block is never put into the definition's list, so a connection to it has no index that
    // could be stored.
    TShaderBlock outside(QStringLiteral("outside"), 0, 0, BlockKind::Function, QString(), false);
    TShaderOutput* stray = definition->blocks[0]->addOutput(MappingMode::None, QStringLiteral("o"), RslType::Float, 0, QString());
    stray->connectInput(outside.addInput(QStringLiteral("i"), RslType::Float, 0));
    ASSERT_TRUE(definition->save());
    const QByteArray bytes = oxtest::existingFileBytes(definition->fileName);
    // The connection count is the last number in the file when no connections follow it, so a 0
    // there shows that the stray one was dropped.
    EXPECT_EQ(bytes.right(4), oxtest::int32Bytes(0));
    qint32 version = 0;
    EXPECT_TRUE(definition->load(version, QString()));

    VDShaderDef* empty = addDefinition(QStringLiteral("Empty"));
    ASSERT_TRUE(empty->save());
    // Without blocks the file ends in two zeros, the block count and the connection count, and it
    // still loads as a valid definition.
    EXPECT_EQ(oxtest::existingFileBytes(empty->fileName).right(8), oxtest::int32Bytes(0) + oxtest::int32Bytes(0));
    EXPECT_TRUE(empty->load(version, QString()));
    EXPECT_TRUE(empty->blocks.isEmpty());
}

TEST_F(ShaderDefinitions, theCatalogueTreeGivesFoldersAndPaths)
{
    VDShaderDef* definition = addDefinition(QStringLiteral("Glow"));
    EXPECT_EQ(category.getRelativeCategoryPath(), QStringLiteral("Surface"));
    // A definition's relative path is that of the folder it lies in; its own name is not part of
    // it.
    EXPECT_EQ(definition->getRelativeCategoryPath(), QStringLiteral("Surface"));
    EXPECT_EQ(definition->getCategoryPath(), getShaderSourcePath(VDShaderDef::Surface));
    EXPECT_EQ(definition->getCompiledShaderFolder(), oxApp->getGeneratedShadersPath() + "/ShaderBuilder/Surface");
    EXPECT_EQ(oxApp->getGeneratedShadersPath(), oxApp->getAppDataPath() + "/shaders");

    auto* folder =
        new VDShaderDef(QStringLiteral("Metals"), QString(), category.getCategoryPath() + "/Metals", VDShaderDef::CategoryFolder);
    VDShaderDef::addChild(&category, folder);
    // The folder was created as a plain category folder and takes the surface type from its parent
    // when it is added.
    EXPECT_EQ(folder->categoryType, VDShaderDef::Surface);
    for (const char* name : {"a", "b", "c"}) {
        auto* item = new VDShaderDef(name, name, QString(), VDShaderDef::Surface);
        VDShaderDef::addChild(folder, item);
        EXPECT_EQ(item->getRelativeCategoryPath(), QStringLiteral("Surface/Metals"));
        EXPECT_EQ(item->getCategoryPath(), getShaderSourcePath(VDShaderDef::Surface) + "/Metals");
    }
    // A folder has no blocks, so the search must end in null rather than fail.
    EXPECT_EQ(folder->findRootBlock(0), nullptr);
    // On a folder this does more than drop blocks: the children go, and the folder leaves its
    // parent's list. Only "Glow" remains in the category.
    folder->clearBlocks();
    EXPECT_EQ(folder->children, nullptr);
    EXPECT_EQ(folder->parent, nullptr);
    EXPECT_EQ(category.children->size(), 1);
    // The category no longer holds the folder, so it has to be deleted here.
    delete folder;

    VDShaderDef light(QStringLiteral("Spot"), QStringLiteral("Spot"), QString(), VDShaderDef::Light);
    // A root of the wrong kind is placed first, so a search that simply took the first root would
    // return this one.
    light.blocks.append(new TRootBlock(QString(), QString(), 0, 0, RootKind::Surface));
    light.createDefaultBlocks();
    ASSERT_NE(light.findRootBlock(0), nullptr);
    // For a light definition, kind 0 means the light root. It was appended after the surface root
    // and therefore stands at index 1.
    EXPECT_EQ(light.findRootBlock(0)->rootKind, RootKind::Light);
    EXPECT_EQ(light.findRootBlock(0), light.blocks[1]);
}

TEST_F(ShaderDefinitions, renameMovesTheFileAndRefusesATakenName)
{
    VDShaderDef* definition = fullDefinition(QStringLiteral("Glow"));
    ASSERT_TRUE(definition->save());
    VDShaderDef* taken = addDefinition(QStringLiteral("Taken"));
    ASSERT_TRUE(taken->save());
    // Renaming to the current name succeeds without a question, even though a file of that name
    // exists.
    EXPECT_TRUE(definition->rename(QStringLiteral("Glow")));
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());

    // The refusal shows a message box, which takes this answer.
    OxQuestions::queueButton(QMessageBox::Ok);
    EXPECT_FALSE(definition->rename(QStringLiteral("Taken")));
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList("Shader Creation Error: The shader named \"Taken\" already exists! Please choose another name."));
    // A refused rename leaves the definition's name alone.
    EXPECT_EQ(definition->name, QStringLiteral("Glow"));

    ASSERT_TRUE(definition->rename(QStringLiteral("Bright")));
    EXPECT_EQ(definition->fileName, category.getCategoryPath() + "/Bright.oxs");
    EXPECT_FALSE(QFile::exists(category.getCategoryPath() + "/Glow.oxs"));
    // Renaming updates the captions of the roots too, with the suffix kept on the sub-shader root.
    EXPECT_EQ(definition->findRootBlock(0)->caption, QStringLiteral("Bright"));
    EXPECT_EQ(definition->findRootBlock(RootKind::AtmosphereSub)->caption, QStringLiteral("Bright___atmosphere"));
}

TEST_F(ShaderDefinitions, duplicateReadsTheFileAndSavesTheCopyUnderItsNewName)
{
    VDShaderDef* definition = fullDefinition(QStringLiteral("Glow"));
    definition->createDefaultBlocks(); // a second surface root, renamed with the first
    // The copy is read from the file and not from memory, so the definition must be on disk first.
    ASSERT_TRUE(definition->save());
    // The new name is the file's base name, "Copy". The caller owns the result, which points to
    // the category as its parent without being one of its children.
    std::unique_ptr<VDShaderDef> copy(definition->duplicate(category.getCategoryPath() + "/Copy.oxs", QString(), nullptr, false));
    EXPECT_EQ(copy->name, QStringLiteral("Copy"));
    EXPECT_EQ(copy->parent, &category);
    EXPECT_EQ(copy->findRootBlock(0)->caption, QStringLiteral("Copy"));
    EXPECT_TRUE(QFile::exists(category.getCategoryPath() + "/Copy.oxs"));
    copy->parent = nullptr; // never added to the category's children

    // With the last argument true only an empty definition comes back: no blocks are read and no
    // file is written.
    std::unique_ptr<VDShaderDef> bare(definition->duplicate(QStringLiteral("x/Bare.oxs"), QString(), nullptr, true));
    EXPECT_TRUE(bare->blocks.isEmpty());
    EXPECT_FALSE(QFile::exists(category.getCategoryPath() + "/Bare.oxs"));
}

TEST_F(ShaderDefinitions, theXmlExportNumbersBlocksAndPortsAndValidates)
{
    VDShaderDef* definition = addDefinition(QStringLiteral("Net"));
    auto* parameters = new TParameterBlock(0, 0, BlockKind::Variable, QString());
    TShaderOutput* gloss = parameters->setParameter(QStringLiteral("gloss"), QStringLiteral("Gloss"), QString(), RslType::Float,
                                                    0, MappingMode::None, QString());
    // MustMap has to set both flags in the export, can_map as well as must_map.
    gloss->mappingMode = MappingMode::MustMap;
    // The last argument decides the exported element: true gives CustomBlock here, and false gives
    // ShaderBlock for the "add" block below.
    auto* function = new TShaderBlock(QStringLiteral("mix"), 10, 20, BlockKind::Function, QStringLiteral("mix"), true);
    // Global code is set so that its absence from the export can be checked; the initialize code
    // is what appears, as Evaluate.
    function->globalCode = QStringLiteral("never written");
    function->initializeCode = QStringLiteral("return a;");
    for (const char* name : {"a", "b", "c"})
        function->addInput(name, RslType::Float, 0);
    TShaderOutput* result = function->addOutput(MappingMode::None, QStringLiteral("Result"), RslType::Float, 0, QString());
    TShaderOutput* extra =
        function->addOutput(MappingMode::None, QStringLiteral("extra"), RslType::Float, PortFlag::OutputArgument, QString());
    auto* plain = new TShaderBlock(QStringLiteral("add"), 0, 0, BlockKind::BinaryOperator, QStringLiteral("%1% + %2%"), false);
    TShaderInput* x = plain->addInput(QStringLiteral("x"), RslType::Float, 0);
    TShaderInput* y = plain->addInput(QStringLiteral("y"), RslType::Float, 0);
    TShaderOutput* sum = plain->addOutput(MappingMode::None, QStringLiteral("out"), RslType::Float, 0, QString());
    auto* renderTime = new TRenderTimeBlock(QString(), 0, 0);
    // The block already has a script output at index 0, so this one comes second. The export lists
    // only the added output, which makes a count of 1, and writes its variable as the token.
    renderTime->addOutput(MappingMode::None, QStringLiteral("user"), RslType::Float, 0, QString())->variable = "boost";
    gloss->connectInput(renderTime->addInput(QStringLiteral("Gloss"), RslType::Float, 0));
    // Positions in this list plus one become the block ids, so parameters get 1 and render time
    // gets 4. The default root is appended after them and gets 5.
    definition->blocks = {parameters, function, plain, renderTime};
    definition->createDefaultBlocks();
    TShaderBlock* root = definition->blocks.last();
    for (TShaderInput* input : root->inputs)
        input->constant.clear();
    result->connectInput(y);
    extra->connectInput(x);
    sum->connectInput(root->inputs[0]);
    renderTime->outputs[0]->connectInput(definitionInputNamed(root, "RenderTime Script"));
    TShaderBlock outside(QStringLiteral("outside"), 0, 0, BlockKind::Function, QString(), false);
    // The sixth connection, to a block outside the definition, must be missing from the export,
    // which counts five.
    sum->connectInput(outside.addInput(QStringLiteral("o"), RslType::Float, 0));
    ASSERT_TRUE(definition->exportXml());

    const QString path = category.getCategoryPath() + "/Net.kyx";
    // Validation by xmllint against the schema is a check that does not depend on the exporter;
    // the document itself is not printed.
    const oxtest::ProcessResult lint =
        oxtest::runProgram(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                                       QStringLiteral(OXSHADERBUILDER_TEST_DIR "/shaderdefinition.xsd"), path});
    EXPECT_EQ(lint.exitCode, 0) << lint.error.toStdString();
    // Attributes come out in the order they are written.
    const QByteArray text = oxtest::existingFileBytes(path);
    EXPECT_TRUE(text.contains("<ShaderDefinition version=\"1\" caption=\"Net\">")) << text.constData();
    EXPECT_TRUE(text.contains("<Output id=\"1\" name=\"Gloss\" class=")) << text.constData();
    EXPECT_TRUE(text.contains("<Position X=\"10\" Y=\"20\"/>")) << text.constData();
    EXPECT_TRUE(text.contains("<Connect block_in=\"4\" param_in=\"1\" block_out=\"1\" param_out=\"1\"/>")) << text.constData();

    QDomDocument document;
    ASSERT_TRUE(document.setContent(oxtest::existingFileBytes(path)));
    // The definition is not the document's root element but a child of it.
    const QDomElement top = document.documentElement().firstChildElement("ShaderDefinition");
    EXPECT_EQ(top.attribute("caption"), QStringLiteral("Net"));
    QStringList elements;
    for (QDomElement e = top.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        elements << e.tagName() + e.attribute("id");
    EXPECT_EQ(elements,
              QStringList({"ParameterBlock1", "CustomBlock2", "ShaderBlock3", "RenderTimeBlock4", "RootBlock5", "Connections"}));
    QStringList connects;
    const QDomElement connections = top.firstChildElement("Connections");
    for (QDomElement c = connections.firstChildElement("Connect"); !c.isNull(); c = c.nextSiblingElement("Connect"))
        connects << QStringLiteral("%1.%2>%3.%4")
                        .arg(c.attribute("block_out"), c.attribute("param_out"), c.attribute("block_in"),
                             c.attribute("param_in"));
    EXPECT_EQ(
        connects,
        QStringList({"1.1>4.1", "2.0>3.2", "2.5>3.1", "3.1>5.1",
                     "4.1>5." + QString::number(root->inputs.indexOf(definitionInputNamed(root, "RenderTime Script")) + 1)}));
    EXPECT_EQ(connections.attribute("count"), QStringLiteral("5"));

    const QDomElement parameterOutput = top.firstChildElement("ParameterBlock").firstChildElement("Outputs").firstChildElement();
    EXPECT_EQ(parameterOutput.attribute("id"), QStringLiteral("1"));
    EXPECT_EQ(parameterOutput.attribute("can_map"), QStringLiteral("1"));
    EXPECT_EQ(parameterOutput.attribute("must_map"), QStringLiteral("1"));
    // Optional parts that are absent from the block must be absent from the XML too, so several of
    // these checks ask for missing elements or attributes.
    const QDomElement custom = top.firstChildElement("CustomBlock");
    EXPECT_TRUE(custom.firstChildElement("Annotation").text().isEmpty());
    EXPECT_FALSE(custom.firstChildElement("Required").hasAttribute("blocks"));
    const QDomElement resultElement = custom.firstChildElement("Outputs").firstChildElement();
    // The function's own result has the id 0, apart from its arguments; with inputs a, b and c in
    // between, the extra output argument gets 4.
    EXPECT_EQ(resultElement.attribute("id"), QStringLiteral("0"));
    EXPECT_TRUE(resultElement.firstChildElement("Values").isNull());
    EXPECT_EQ(resultElement.nextSiblingElement().attribute("id"), QStringLiteral("4"));
    const QDomElement code = custom.firstChildElement("Code");
    EXPECT_TRUE(code.firstChildElement("Global").isNull());
    EXPECT_EQ(code.firstChildElement("Evaluate").text(), QStringLiteral("return a;"));
    const QDomElement plainOutputs = top.firstChildElement("ShaderBlock").firstChildElement("Outputs");
    EXPECT_EQ(plainOutputs.firstChildElement().attribute("id"), QStringLiteral("2")); // outputs count on from the inputs
    EXPECT_FALSE(top.firstChildElement("RootBlock").firstChildElement("Inputs").hasAttribute("count"));
    const QDomElement renderTimeElement = top.firstChildElement("RenderTimeBlock");
    // The type of a render-time input is exported as the name of a property class, not as a shader
    // type.
    EXPECT_EQ(renderTimeElement.firstChildElement("Inputs").firstChildElement().attribute("type"),
              QStringLiteral("OxFloatProperty"));
    const QDomElement attributes = renderTimeElement.firstChildElement("Outputs");
    EXPECT_EQ(attributes.attribute("count"), QStringLiteral("1"));
    EXPECT_EQ(attributes.firstChildElement().attribute("name"), QStringLiteral("user"));
    EXPECT_EQ(attributes.firstChildElement().attribute("token"), QStringLiteral("boost"));
    EXPECT_EQ(renderTimeElement.firstChildElement("Code").firstChildElement("Script").text(), renderTime->initializeCode);
}

// On a full disk neither the definition file nor its export is replaced by a
// truncated one, and both operations answer false.
TEST_F(ShaderDefinitions, aFullDiskKeepsTheOlderDefinitionAndExport)
{
    SmallDisk disk(256);
    if (!disk.available())
        GTEST_SKIP() << "no small file system can be mounted here";
    VDShaderDef* definition = fullDefinition(QStringLiteral("Full"));
    // A large thumbnail and a long annotation make the definition too big for whatever room is
    // left. Index 1 is the render-time block, as fullDefinition arranges it, so the cast holds.
    definition->thumbnail = QByteArray(16384, 'p');
    static_cast<TRenderTimeBlock*>(definition->blocks[1])->annotation = QString(8192, QLatin1Char('a'));
    // The category folder lies on the small disk.
    const QString folder = category.getCategoryPath();
    // The link needs its parent folder, which SetUp removed, and the link's own place must be
    // free.
    forceDirectories(QFileInfo(folder).path());
    // The name "x" serves only to find the folder of the mounted disk; no such file is made.
    ASSERT_TRUE(QFile::link(QFileInfo(disk.filePath(QStringLiteral("x"))).path(), folder));
    // Both old files have to be in place before the disk is filled, or there would be no room for
    // them.
    const QString oldDefinition = disk.put(QStringLiteral("Full.oxs"), "old definition");
    const QString oldExport = disk.put(QStringLiteral("Full.kyx"), "old export");
    disk.fill(0);
    EXPECT_FALSE(definition->save());
    EXPECT_FALSE(definition->exportXml());
    EXPECT_EQ(oxtest::fileBytes(oldDefinition), QByteArray("old definition"));
    EXPECT_EQ(oxtest::fileBytes(oldExport), QByteArray("old export"));
    // Nothing but the filler and the two old files may remain, so a temporary file left by either
    // operation would show.
    EXPECT_EQ(QDir(QFileInfo(oldExport).path()).entryList(QDir::Files), (QStringList{"filler", "Full.kyx", "Full.oxs"}));
    // Removes the link itself, not the folder it points to, so the next test finds an ordinary
    // place for its sources.
    QFile::remove(folder);
}

} // namespace
