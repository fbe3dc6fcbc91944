/*
 * Writes user block files for functions and macros and checks what comes back: through the block
 * classes, through a separate Python reader, from older record versions and from damaged bytes.
 * Further tests load whole folders into a library, rename and duplicate blocks, and export them as
 * XML that xmllint and a second script examine. The fixture rebuilds the block folders on disk
 * before each test, so a test sees only the files it wrote. Message boxes are answered from the
 * OxQuestions queue, which has to be filled before the call that asks and be empty when the test
 * ends.
 */
#include "filetoolfields.h"
#include "int32bytes.h"
#include "oxquestions.h"
#include "oxtestfiles.h"
#include "oxtesthelpers.h"
#include "shaderbuilderpaths.h"
#include "shaderstream.h"
#include "smalldisk.h"
#include "tfunction.h"
#include "tmacro.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"
#include "userblocklibrary.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The macro is a string literal, so the compiler joins it with the script name into one path.
const QString userBlockTool = QStringLiteral(OXSHADERBUILDER_TEST_DIR "/oxb_tool.py");

class UserBlocks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Removing the common folder first clears leftovers of an earlier run; the two calls after
        // it make the function and macro folders again, since saving a block needs them.
        QDir(getShaderBuilderDataPath() + QStringLiteral("/Blocks")).removeRecursively();
        forceDirectories(getFunctionBlocksPath());
        forceDirectories(getMacroBlocksPath());
        OxQuestions::reset();
    }
    void TearDown() override
    {
        // The blocks that loadUserBlocks puts into the list belong to the test, so they are
        // deleted here.
        qDeleteAll(library);
        // An answer still waiting means that a question the test counted on was never asked.
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
        OxQuestions::reset();
    }
    static QString functionFile(const QString& name) { return getFunctionBlocksPath() + QLatin1Char('/') + name + ".oxb"; }
    // A function with a body, an argument and a required block, written to its file.
    static std::unique_ptr<TFunction> savedFunction(const QString& name, const QString& folder = getFunctionBlocksPath())
    {
        // The block's name is passed a second time as the evaluate code. The duplicate test uses
        // this to tell a copied body from a changed name.
        auto function = std::make_unique<TFunction>(RslType::Color, folder + QLatin1Char('/') + name + ".oxb", name,
                                                    QStringLiteral("helper"), name);
        function->prototype->initializeCode = QStringLiteral("return color( x );");
        // This one input is what the tests on reading back look for: name "x", type float, flags 1
        // for Required.
        function->prototype->addInput(QStringLiteral("x"), RslType::Float, PortFlag::Required);
        // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
        // function that returns the block.
        EXPECT_TRUE(function->save());
        return function;
    }
    QStringList libraryNames() const
    {
        // Keeps the order of the library, since the tests compare load order as well as content.
        QStringList names;
        for (const TUserBlock* block : library)
            names.append(block->getName());
        return names;
    }
    TUserBlockList library;
};

TEST_F(UserBlocks, aNewBlockHasAPrototypeOfItsKindWithTheResultOutputOnly)
{
    const TFunction function(RslType::Float, functionFile("f"), QStringLiteral("fcode"), QStringLiteral("req"),
                             QStringLiteral("f"));
    // The macro takes its code first and its type fourth, unlike the function above; the 2 is the
    // macro count checked below.
    const TMacro macro(QStringLiteral("(%1%)"), QStringLiteral("m.oxb"), QStringLiteral("m"), RslType::Color,
                       QStringLiteral("init"), 2, QString());
    EXPECT_EQ(function.kindCode, 1);
    EXPECT_EQ(function.prototype->kind, BlockKind::Function);
    EXPECT_EQ(function.prototype->requiredBlocks, QStringLiteral("req"));
    EXPECT_EQ(macro.kindCode, 169);
    EXPECT_EQ(macro.prototype->kind, BlockKind::Macro);
    EXPECT_EQ(macro.prototype->initializeCode, QStringLiteral("init"));
    EXPECT_EQ(macro.prototype->macroCount, 2);
    // A braced list needs a single element type, and the casts to the common base class provide
    // it.
    for (const TUserBlock* block : {static_cast<const TUserBlock*>(&function), static_cast<const TUserBlock*>(&macro)}) {
        EXPECT_TRUE(block->prototype->custom);
        EXPECT_TRUE(block->prototype->inputs.isEmpty());
        // ASSERT stops the test here if the list is empty, because the next line indexes into it.
        ASSERT_EQ(block->prototype->outputs.size(), 1);
        EXPECT_EQ(block->prototype->outputs[0]->name, QStringLiteral("Result"));
    }
}

TEST_F(UserBlocks, aSavedFileReadsBackHereAndInAnIndependentReader)
{
    std::unique_ptr<TFunction> written = savedFunction(QStringLiteral("tint"));
    // The script parses the file on its own, so an error that save and load share, and that would
    // cancel out between them, still shows.
    const QMap<QString, QString> fields = oxtest::fileToolFields(userBlockTool, written->fileName);
    EXPECT_EQ(fields.value("fileVersion"), "1");
    EXPECT_EQ(fields.value("kindCode"), "1");
    // The field named "fileName" holds the block's stored name, neither a path nor an ending.
    EXPECT_EQ(fields.value("fileName"), "tint");
    // The record's version, counted apart from the file version 1 checked above.
    EXPECT_EQ(fields.value("version"), "10");
    EXPECT_EQ(fields.value("kind"), "2");
    EXPECT_EQ(fields.value("initializeCode"), "return color( x );");
    EXPECT_EQ(fields.value("requiredBlocks"), "helper");
    EXPECT_EQ(fields.value("inputs"), "1");
    EXPECT_EQ(fields.value("input0.name"), "x");
    EXPECT_EQ(fields.value("input0.flags"), "1");
    EXPECT_EQ(fields.value("output0.name"), "Result");
    EXPECT_EQ(fields.value("output0.type"), "2");
    EXPECT_EQ(fields.value("annotation"), "");
    EXPECT_EQ(fields.value("left"), "0");

    // Type, name and code differ from the saved ones on purpose, so that the values checked below
    // can only have come from the file.
    TFunction read(RslType::None, written->fileName, QString(), QString(), QStringLiteral("other"));
    ASSERT_TRUE(read.load());
    EXPECT_EQ(read.name, QStringLiteral("tint"));
    EXPECT_EQ(read.prototype->initializeCode, written->prototype->initializeCode);
    EXPECT_EQ(read.prototype->inputs.size(), 1);
    EXPECT_EQ(read.prototype->outputs[0]->type, RslType::Color);
}

TEST_F(UserBlocks, olderRecordVersionsLoadWithTheDefaultsOfTheirVersion)
{
    struct Case {
        int version;
        QString range, label, values, mapVariable, initializeCode, annotation;
        qint32 macroCount, mappingMode;
        bool passesStored;
    };
    // Version 1 stores neither annotation nor label: the annotation stays as the block had it, and
    // the label falls back to the input's name "In". Version 8 brings both, and version 9 adds the
    // map variable and the mapping mode.
    const Case cases[] = {
        {1, "", "In", "", "", "", "kept", 0, 0, false},
        {8, "0;1", "InLabel", "vals", "", "init", "note", 2, 0, false},
        {9, "0;1", "InLabel", "vals", "mv", "init", "note", 2, 3, false},
    };
    for (const Case& c : cases) {
        const QString file = getMacroBlocksPath() + QStringLiteral("/legacy%1.oxb").arg(c.version);
        // The script writes these files because save() produces only version 10.
        const oxtest::ProcessResult result = oxtest::runProgram(
            QStringLiteral("python3"), {userBlockTool, QStringLiteral("write"), QString::number(c.version), file});
        ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
        TMacro macro(QString(), file, QStringLiteral("x"), RslType::None, QString(), 0, QString());
        // Set to values that no constructor gives, which makes it visible whether load()
        // overwrites them. The passes stay at 9 in all three versions, while the annotation
        // survives only in version 1.
        macro.prototype->annotation = QStringLiteral("kept");
        macro.prototype->passes = 9;
        ASSERT_TRUE(macro.load()) << c.version;
        const TShaderBlock* block = macro.prototype;
        EXPECT_EQ(block->annotation, c.annotation) << c.version;
        EXPECT_EQ(block->initializeCode, c.initializeCode);
        EXPECT_EQ(block->macroCount, c.macroCount);
        EXPECT_EQ(block->passes, 9);
        ASSERT_EQ(block->inputs.size(), 1);
        ASSERT_EQ(block->outputs.size(), 1);
        const TShaderInput* input = block->inputs[0];
        const TShaderOutput* output = block->outputs[0];
        // Serves as the measure for defaults: an input from version 1 must have the property class
        // that a newly made one has, while later versions bring the stored 5.
        const TShaderInput fresh(nullptr, QStringLiteral("In"), RslType::Color, 1);
        EXPECT_EQ(input->label, c.label);
        EXPECT_EQ(input->propertyClass, c.version >= 8 ? 5 : fresh.propertyClass);
        EXPECT_EQ(input->constant, QStringLiteral("konst"));
        EXPECT_EQ(output->range, c.version >= 2 ? QStringLiteral("0;1") : QString());
        EXPECT_EQ(output->values, c.values);
        EXPECT_EQ(output->mapVariable, c.mapVariable);
        EXPECT_EQ(output->mappingMode, c.mappingMode);
        EXPECT_EQ(output->flags, 0x800u);
    }
}

TEST_F(UserBlocks, aDamagedFileGivesFalseAndTheBlockKeepsWhatItHad)
{
    std::unique_ptr<TFunction> written = savedFunction(QStringLiteral("whole"));
    const QByteArray bytes = oxtest::existingFileBytes(written->fileName);
    // The name "whole" begins after the file version and kind code.
    const int nameLengthAt = 8;
    // Replaces the four bytes at the offset and keeps the file's length, so only that one number
    // is wrong.
    const auto patched = [&](int offset, qint32 value) {
        return bytes.left(offset) + oxtest::int32Bytes(value) + bytes.mid(offset + 4);
    };
    // Lengths that cannot be right: too large, the largest 32-bit value, a negative one, and the
    // size of the whole file, which is more than can follow at offset 8.
    QList<QByteArray> damaged = {patched(nameLengthAt, 65537), patched(nameLengthAt, 0x7fffffff), patched(nameLengthAt, -5),
                                 patched(nameLengthAt, bytes.size())};
    // The input count follows the record's header texts; find it by its value and neighbours.
    const int inputCountAt = bytes.indexOf(oxtest::int32Bytes(1) + oxtest::int32Bytes(RslType::Float) + oxtest::int32Bytes(1));
    // indexOf gives -1 when the pattern is not found, and patching at such an offset would test
    // nothing.
    ASSERT_GT(inputCountAt, 0);
    // A count of over a billion inputs and a negative one; both have to be refused.
    damaged << patched(inputCountAt, 0x40000000) << patched(inputCountAt, -1);
    // Adds each possible cut, from the empty file to one byte short. The full length is left out
    // because that file loads.
    for (int size = 0; size < bytes.size(); ++size)
        damaged << bytes.left(size);
    const QString file = functionFile("damaged");
    for (const QByteArray& data : damaged) {
        oxtest::writeFileBytes(file, data);
        // A new block for each damaged file, with a name and type that the file does not contain.
        // A load that gave up halfway after changing something would show "whole" or Color in
        // place of "mine" and Vector.
        TFunction block(RslType::Vector, file, QStringLiteral("code"), QString(), QStringLiteral("mine"));
        EXPECT_FALSE(block.load()) << data.size();
        EXPECT_EQ(block.name, QStringLiteral("mine"));
        EXPECT_EQ(block.prototype->outputs.size(), 1);
        EXPECT_EQ(block.prototype->outputs[0]->type, RslType::Vector);
    }
    TFunction missing(RslType::None, functionFile("missing"), QString(), QString(), QStringLiteral("missing"));
    EXPECT_FALSE(missing.load());
}

TEST_F(UserBlocks, codeOverTheLimitIsNotSavedAndTheFileStaysAsItWas)
{
    std::unique_ptr<TFunction> function = savedFunction(QStringLiteral("long"));
    const QByteArray before = oxtest::existingFileBytes(function->fileName);
    // One character over the limit: save() must refuse and leave the file from before untouched.
    function->prototype->initializeCode = QString(maxStreamTextBytes + 1, QLatin1Char('x'));
    EXPECT_FALSE(function->save());
    EXPECT_EQ(oxtest::existingFileBytes(function->fileName), before);
    // Back to exactly the limit, which both save() and the load below must accept.
    function->prototype->initializeCode.chop(1);
    ASSERT_TRUE(function->save());
    TFunction read(RslType::None, function->fileName, QString(), QString(), QString());
    ASSERT_TRUE(read.load());
    EXPECT_EQ(read.prototype->initializeCode.size(), maxStreamTextBytes);
}

TEST_F(UserBlocks, theLibraryLoadsSubFoldersFirstAndTakesTheFolderKindAndStoredName)
{
    const QString functions = getFunctionBlocksPath();
    forceDirectories(functions + QStringLiteral("/A/B"));
    forceDirectories(functions + QStringLiteral("/.hidden"));
    savedFunction(QStringLiteral("inFunctions"));
    savedFunction(QStringLiteral("inA"), functions + QStringLiteral("/A"));
    savedFunction(QStringLiteral("inB"), functions + QStringLiteral("/A/B"));
    savedFunction(QStringLiteral("inHidden"), functions + QStringLiteral("/.hidden"));
    // A macro's file in the functions folder, and a file renamed on disk.
    TMacro stray(QStringLiteral("(%1%)"), functions + QStringLiteral("/stray.oxb"), QStringLiteral("stray"), RslType::Float,
                 QString(), 0, QString());
    ASSERT_TRUE(stray.save());
    savedFunction(QStringLiteral("stored"));
    // The stored name stays "stored" while the file is now "onDisk". The library must list it by
    // the stored name but remember the path on disk.
    ASSERT_TRUE(QFile::rename(functionFile("stored"), functionFile("onDisk")));
    TMacro macro(QStringLiteral("m"), getMacroBlocksPath() + QStringLiteral("/mac.oxb"), QStringLiteral("mac"), RslType::Float,
                 QString(), 0, QString());
    ASSERT_TRUE(macro.save());
    // A dot file is hidden and left out.
    ASSERT_TRUE(QFile::copy(functionFile("inFunctions"), functionFile(".dotted")));

    // Something already in the list before loading must be gone afterwards, as the load replaces
    // the content.
    library.append(new TFunction(RslType::None, QString(), QString(), QString(), QStringLiteral("dropped")));
    loadUserBlocks(library);
    // The deepest folder comes first: B, then A, then the functions folder itself, and the macros
    // last. "stored" stands between "inFunctions" and "stray" because its file is called onDisk.
    EXPECT_EQ(libraryNames(), QStringList({"inB", "inA", "inFunctions", "stored", "stray", "mac"}));
    ASSERT_EQ(library.size(), 6);
    // The folder decides the class and the kind code, so the stray macro file also becomes a
    // TFunction; its prototype still says Macro, as read from the file.
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(dynamic_cast<TFunction*>(library[i]), nullptr) << i;
        EXPECT_EQ(library[i]->kindCode, 1);
    }
    EXPECT_EQ(library[4]->prototype->kind, BlockKind::Macro);
    EXPECT_NE(dynamic_cast<TMacro*>(library[5]), nullptr);
    EXPECT_EQ(library[3]->fileName, functionFile("onDisk"));
}

TEST_F(UserBlocks, oxbEntriesThatAreNotRegularFilesAreSkippedWithoutWaiting)
{
    const QString functions = getFunctionBlocksPath();
    // A folder with the block ending is no block file, but it is still searched as a sub-folder,
    // so "inside" is found.
    forceDirectories(functions + QStringLiteral("/folder.oxb"));
    savedFunction(QStringLiteral("inside"), functions + QStringLiteral("/folder.oxb"));
    savedFunction(QStringLiteral("plain"));
    // A link whose target does not exist, so there is nothing to open behind it.
    ASSERT_TRUE(QFile::link(functions + QStringLiteral("/missing.oxb"), functionFile("dangling")));
    const QByteArray pipe = QFile::encodeName(functionFile("pipe"));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);

    // Should the library open the pipe, it would wait for a writer: give it
    // one after a while, so that a fault shows as a failure, not a hang.
    std::atomic<bool> loaded{false};
    std::thread writer([&] {
        // Waits in steps of 20 ms, for 5 seconds at most, and stops early once the library is
        // loaded.
        for (int waited = 0; waited < 5000 && !loaded; waited += 20)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Opened without blocking: with no reader on the pipe the call fails at once, so this
        // thread cannot hang either.
        const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    });
    loadUserBlocks(library);
    // Set before the join, so a quick load does not have to sit out the 5 seconds. The join must
    // come before the end of the test, because the thread uses local variables.
    loaded = true;
    writer.join();
    EXPECT_EQ(libraryNames(), QStringList({"inside", "plain"}));
}

TEST_F(UserBlocks, renameMovesTheFileAndRefusesATakenName)
{
    std::unique_ptr<TFunction> function = savedFunction(QStringLiteral("first"));
    savedFunction(QStringLiteral("taken"));
    // The block's own name counts as free: the call succeeds and asks nothing.
    EXPECT_TRUE(function->rename(QStringLiteral("first")));
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());

    // Answers the message box that the refused name brings up.
    OxQuestions::queueButton(QMessageBox::Ok);
    EXPECT_FALSE(function->rename(QStringLiteral("taken")));
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList("Block Creation Error: The block named \"taken\" already exists! Please choose another name."));
    EXPECT_EQ(function->name, QStringLiteral("first"));
    EXPECT_TRUE(QFile::exists(functionFile("first")));

    ASSERT_TRUE(function->rename(QStringLiteral("second")));
    EXPECT_EQ(function->fileName, functionFile("second"));
    EXPECT_EQ(function->prototype->name, QStringLiteral("second"));
    EXPECT_FALSE(QFile::exists(functionFile("first")));
    // The file still holds the old name until the block is saved again.
    EXPECT_EQ(oxtest::fileToolFields(userBlockTool, functionFile("second")).value("fileName"), "first");
}

TEST_F(UserBlocks, duplicateWritesACopyNamedAfterItsFile)
{
    std::unique_ptr<TFunction> source = savedFunction(QStringLiteral("source"));
    // The caller owns the copy, so it goes straight into a smart pointer.
    std::unique_ptr<TUserBlock> copy(TUserBlock::duplicate(source.get(), functionFile("copy")));
    ASSERT_NE(dynamic_cast<TFunction*>(copy.get()), nullptr);
    EXPECT_EQ(copy->name, QStringLiteral("copy"));
    EXPECT_EQ(copy->prototype->name, QStringLiteral("copy"));
    // Only the names change. The evaluate code is still "source", the text savedFunction gave it.
    EXPECT_EQ(copy->prototype->evaluateCode, QStringLiteral("source"));
    EXPECT_EQ(copy->prototype->initializeCode, source->prototype->initializeCode);
    EXPECT_EQ(copy->prototype->inputs.size(), 1);
    // Nothing was saved here by hand, so these fields show that duplicate() has written the file
    // itself, with the new name in it.
    const QMap<QString, QString> fields = oxtest::fileToolFields(userBlockTool, functionFile("copy"));
    EXPECT_EQ(fields.value("fileName"), "copy");
    EXPECT_EQ(fields.value("name"), "copy");
    EXPECT_EQ(fields.value("initializeCode"), "return color( x );");

    TMacro macro(QStringLiteral("(%1% * 2)"), getMacroBlocksPath() + QStringLiteral("/m.oxb"), QStringLiteral("m"),
                 RslType::Float, QStringLiteral("init"), 1, QString());
    std::unique_ptr<TUserBlock> macroCopy(TUserBlock::duplicate(&macro, getMacroBlocksPath() + QStringLiteral("/m2.oxb")));
    ASSERT_NE(dynamic_cast<TMacro*>(macroCopy.get()), nullptr);
    EXPECT_EQ(macroCopy->prototype->evaluateCode, QStringLiteral("(%1% * 2)"));

    const TUserBlock plain(RslType::Float, functionFile("plain"), QString(), 5, QString(), QStringLiteral("plain"));
    // A block that is neither a function nor a macro cannot be duplicated and gives null.
    EXPECT_EQ(TUserBlock::duplicate(&plain, functionFile("plain2")), nullptr);
}

} // namespace

namespace {

QString exportPath(const TUserBlock& block)
{
    // baseName() stops at the first dot, so "Tint.v2.oxb" exports to "Tint.kyx" and not to
    // "Tint.v2.kyx".
    const QFileInfo info(block.fileName);
    return info.path() + QLatin1Char('/') + info.baseName() + QStringLiteral(".kyx");
}

// xmllint against the custom-block schema, then the numbering check.
void expectValidExport(const QString& path, const QString& body)
{
    const oxtest::ProcessResult lint =
        oxtest::runProgram(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                                       QStringLiteral(OXSHADERBUILDER_TEST_DIR "/customblock.xsd"), path});
    EXPECT_EQ(lint.exitCode, 0) << lint.error.toStdString();
    QStringList arguments{QStringLiteral(OXSHADERBUILDER_TEST_DIR "/customblock_check.py"), path};
    // A null string leaves the body check out; an empty but non-null one would still be passed to
    // the script.
    if (!body.isNull())
        arguments.append(body);
    const oxtest::ProcessResult check = oxtest::runProgram(QStringLiteral("python3"), arguments);
    EXPECT_EQ(check.exitCode, 0) << check.error.toStdString();
}

} // namespace

TEST_F(UserBlocks, exportsWriteTheCustomBlockDocumentBesideTheBlockFile)
{
    std::unique_ptr<TFunction> function = savedFunction(QStringLiteral("Tint.v2"));
    function->prototype->addInput(QStringLiteral("y"), RslType::Color, 0)->variable = QStringLiteral("y");
    function->prototype->addOutput(0, QStringLiteral("extra"), RslType::Float, PortFlag::OutputArgument, QString());
    ASSERT_TRUE(function->exportXml());
    const QString functionPath = getFunctionBlocksPath() + QStringLiteral("/Tint.kyx");
    EXPECT_EQ(exportPath(*function), functionPath);
    expectValidExport(functionPath, QStringLiteral("return color( x );"));
    QFile functionFile(functionPath);
    ASSERT_TRUE(functionFile.open(QIODevice::ReadOnly));
    const QByteArray text = functionFile.readAll();
    EXPECT_TRUE(text.startsWith("<ShaderBuilder>\n <CustomBlock version=\"1\" type=\"function\"")) << text.constData();
    EXPECT_TRUE(text.contains("<Output type=\"color\" name=\"Result\" id=\"0\"/>")) << text.constData();
    // Two inputs and two outputs are numbered from 0, with Result as 0, so the highest id is 3.
    EXPECT_TRUE(text.contains("id=\"3\"")) << text.constData();

    TMacro macro(QStringLiteral("mix( %1%, %2%, 0.5 )"), getMacroBlocksPath() + QStringLiteral("/Blend.oxb"),
                 QStringLiteral("Blend"), RslType::Color, QStringLiteral("float k = 1;"), 0, QStringLiteral("Tint"));
    macro.prototype->addInput(QStringLiteral("a"), RslType::Color, PortFlag::Required)->variable = QStringLiteral("a");
    macro.prototype->addInput(QStringLiteral("b"), RslType::Color, 0)->variable = QStringLiteral("b");
    ASSERT_TRUE(macro.exportXml());
    const QString macroPath = getMacroBlocksPath() + QStringLiteral("/Blend.kyx");
    expectValidExport(macroPath, QStringLiteral("mix( %1%, %2%, 0.5 )"));
    QDomDocument document;
    QFile macroFile(macroPath);
    ASSERT_TRUE(macroFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(document.setContent(&macroFile));
    const QDomElement block = document.documentElement().firstChildElement(QStringLiteral("CustomBlock"));
    EXPECT_EQ(block.attribute(QStringLiteral("type")), QStringLiteral("macro"));
    EXPECT_EQ(block.firstChildElement(QStringLiteral("Required")).attribute(QStringLiteral("blocks")), QStringLiteral("Tint"));
    QStringList code;
    // Gathers the element names below Code in document order, so that a surplus or misplaced one
    // fails the comparison.
    for (QDomElement e = block.firstChildElement(QStringLiteral("Code")).firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        code.append(e.tagName());
    EXPECT_EQ(code, (QStringList{"Initialize", "Evaluate"})); // no global code, no "Global"
}

TEST_F(UserBlocks, aFailedExportAnswersFalseAndLeavesNoTruncatedFile)
{
    // Below a plain file no folder can be made, not even by root.
    const QString plain = getFunctionBlocksPath() + QStringLiteral("/plain");
    {
        // The inner block closes the file before the export is tried.
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    TFunction below(RslType::Float, plain + QStringLiteral("/F.oxb"), QString(), QString(), QStringLiteral("F"));
    EXPECT_FALSE(below.exportXml());
    EXPECT_FALSE(QFileInfo::exists(plain + QStringLiteral("/F.kyx")));

    SmallDisk disk(256);
    if (!disk.available())
        GTEST_SKIP() << "no small file system can be mounted here";
    const QString old = disk.put(QStringLiteral("Full.kyx"), "old export");
    TFunction full(RslType::Float, disk.filePath(QStringLiteral("Full.oxb")), QString(), QString(), QStringLiteral("Full"));
    // Long enough that the export needs space which the filled disk no longer has.
    full.prototype->initializeCode = QString(8192, QLatin1Char('x'));
    disk.fill(0);
    EXPECT_FALSE(full.exportXml());
    EXPECT_EQ(oxtest::fileBytes(old), QByteArray("old export"));
    // Besides the filler only the old export may be there: a failed export must not leave a
    // temporary file behind.
    EXPECT_EQ(QDir(QFileInfo(old).path()).entryList(QDir::Files), (QStringList{"filler", "Full.kyx"}));
}

TEST_F(UserBlocks, aSaveOnAFullDiskAnswersFalseAndKeepsTheOlderFile)
{
    SmallDisk disk(256);
    if (!disk.available())
        GTEST_SKIP() << "no small file system can be mounted here";
    const QString old = disk.put(QStringLiteral("Full.oxb"), "old block");
    TFunction full(RslType::Float, old, QString(), QString(), QStringLiteral("Full"));
    // The same set-up for save(): a write that fails for lack of space must not have touched the
    // block file that was there.
    full.prototype->initializeCode = QString(8192, QLatin1Char('x'));
    disk.fill(0);
    EXPECT_FALSE(full.save());
    EXPECT_EQ(oxtest::fileBytes(old), QByteArray("old block"));
}
