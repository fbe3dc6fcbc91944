// Shading-language sources imported as macro blocks with the staged compiler
// and information tool, in an application-data folder whose name holds a
// blank and a double quote (so the compiled path does too).
#include "canvastestnetwork.h"
#include "lumivanetestrenderer.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxquestions.h"
#include "oxrendermgr.h"
#include "oxshaderdesignerui.h"
#include "oxstagedplugin.h"
#include "oxtesthelpers.h"
#include "shaderbuilderpaths.h"
#include "shadersourceimport.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"
#include "tuserblock.h"
#include "vdshaderdef.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Before the test environment makes the application-data folder in the
// temporary folder: a temporary folder with a blank and a quote in its name.
const bool kQuotedTemporaryFolder = [] {
    // The static object lives until the process ends, so the folder stays in place for all tests
    // and its destructor then removes it. The path is built from the temporary folder in force
    // before the change below, and QTemporaryDir replaces the six X's with its own characters.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/nuvora import \"XXXXXX"));
    // On Unix QDir::tempPath() reads TMPDIR, so temporary folders made from here on lie inside the
    // quoted one. That includes the fixture's `sources`, so the source paths hold the blank and
    // the quote as well.
    qputenv("TMPDIR", folder.path().toLocal8Bit());
    return true;
}();

// The source sets three traps for the import: the keyword `surface` first appears inside a
// comment, a helper function stands before the shader, and the three parameters differ in their
// storage words. `depth` is also assigned in the body, so its name has to be replaced there too.
const char kSurface[] = "/* surface in a comment */\n"
                        "float half(float x) { return x / 2; }\n"
                        "surface wood(uniform float Kd = 0.5; varying color tint = color(1, 0, 0);\n"
                        "             output float depth = 0;)\n"
                        "{\n  Ci = half(Kd) * tint;\n  Oi = Os;\n  depth = 1;\n}\n";

// Runs the Python reader on a block file and turns its `name=value` lines into a map. Only the
// first equals sign splits a line, so a value that holds one stays whole. A failed run is recorded
// without stopping the test, and a field that was not printed reads as an empty string.
QMap<QString, QString> readBlockFile(const QString& file)
{
    const oxtest::ProcessResult result = oxtest::runProgram(
        QStringLiteral("python3"), {QStringLiteral(OXSHADERBUILDER_TEST_DIR "/oxb_tool.py"), QStringLiteral("read"), file});
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    QMap<QString, QString> fields;
    for (const QString& line : result.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        fields.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    return fields;
}

class ShaderSourceImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Proves that the changed TMPDIR reached the application before anything relies on it. A
        // fatal failure in SetUp makes GoogleTest skip the test body.
        ASSERT_TRUE(oxApp->getAppDataPath().contains(QStringLiteral(" \""))) << oxApp->getAppDataPath().toStdString();
        ASSERT_NE(oxtest::stagedDelightRenderer(), nullptr);
        // The active renderer outlives a single test, so it is chosen again here.
        oxApp->getRenderMgr()->setActiveRenderer(QStringLiteral("OxDelightRenderer"));
        OxQuestions::reset();
        // The application-data folder is shared by the tests of this process. A block file left by
        // an earlier one would take its name and shift the next import to a numbered name such as
        // `wood1`.
        QDir(getMacroBlocksPath()).removeRecursively();
    }
    void TearDown() override { OxQuestions::reset(); }

    // The file object is destroyed on return, which flushes and closes the file, so the text is
    // complete on disk when the import reads the returned path. Writing the same name again
    // replaces the old text.
    QString writeSource(const QString& name, const QByteArray& text)
    {
        const QString file = sources.filePath(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
        return file;
    }
    // Imports `file` onto a canvas of a definition of `type`; the canvas then holds the block.
    bool import(const QString& file, qint32 type, bool toRepository, bool toCanvas)
    {
        // Assigning the new canvas destroys the previous one, so a pointer taken from imported()
        // must not be used after another import.
        canvas = std::make_unique<canvastest::Canvas>(type);
        // The answer has to be waiting before the import runs, because the import asks for its
        // file during the call.
        OxQuestions::queueFile(file);
        return importShaderSource(canvas->canvas.get(), toRepository, toCanvas);
    }
    // Gives the block added last, or null when there is no canvas or the canvas is empty, so
    // callers assert on it before they use it.
    TShaderBlock* imported() const
    {
        return canvas && !canvas->canvas->blocks.isEmpty() ? canvas->canvas->blocks.last() : nullptr;
    }

    // GoogleTest builds a new fixture object for each test, so each one writes into a source
    // folder of its own.
    QTemporaryDir sources;
    std::unique_ptr<canvastest::Canvas> canvas;
};

TEST_F(ShaderSourceImport, ASurfaceBecomesAMacroWithTheToolsFlagsAndDefaults)
{
    const QString file = writeSource(QStringLiteral("wood.sl"), kSurface);
    ASSERT_TRUE(import(file, VDShaderDef::Surface, true, true)) << OxQuestions::askedQuestions().join('\n').toStdString();
    EXPECT_TRUE(OxQuestions::askedQuestions().filter(QStringLiteral("Error")).isEmpty())
        << OxQuestions::askedQuestions().join('\n').toStdString();
    // The folder is remembered, not the file itself.
    EXPECT_EQ(OxAppSettings(QStringLiteral("ShaderBuilder")).getStringValue(QStringLiteral("lastSourcePath")), sources.path());
    EXPECT_TRUE(QFile::exists(getShaderBuilderDataPath() + QStringLiteral("/Shaders/Import/wood.sl")));

    TShaderBlock* block = imported();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->kind, BlockKind::Macro);
    // The global code is the text in front of the shader line, comment and helper function
    // included, without the line break that ended it.
    EXPECT_EQ(block->globalCode, QStringLiteral("/* surface in a comment */\nfloat half(float x) { return x / 2; }"));
    // The body starts at the opening brace, so the parameter list is gone. Placeholders count from
    // 1 in input order: Kd becomes %1%, tint %2% and depth %3%, while names that are no inputs,
    // such as `half` and `Ci`, stay.
    EXPECT_EQ(block->initializeCode, QStringLiteral("{\n  Ci = half(%1%) * %2%;\n  Oi = Os;\n  %3% = 1;\n}\n"));
    EXPECT_EQ(block->evaluateCode, QStringLiteral("Ci"));
    ASSERT_EQ(block->inputs.size(), 3);
    // The inputs share 0x48, and the storage words add to it: uniform 0x200, varying 0x400, output
    // 0x100. `depth` names no storage class and counts as uniform, the language's default, so it
    // gets 0x100 | 0x200 = 0x300.
    const struct {
        const char* name;
        qint32 type;
        quint32 flags;
        const char* value;
    } inputs[] = {{"Kd", RslType::Float, 0x48 | 0x200, "0.5"},
                  {"tint", RslType::Color, 0x48 | 0x400, "color \"rgb\" (1,0,0)"},
                  {"depth", RslType::Float, 0x48 | 0x300, "0"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(inputs[i].name);
        const TShaderInput* input = block->inputs[i];
        EXPECT_EQ(input->getName(), QLatin1String(inputs[i].name));
        EXPECT_EQ(input->getVariable(), QLatin1String(inputs[i].name));
        EXPECT_EQ(input->type, inputs[i].type);
        EXPECT_EQ(input->flags, inputs[i].flags);
        EXPECT_EQ(input->getDefaultValue(), QLatin1String(inputs[i].value));
    }
    // `depth` is declared as output in the source and still becomes an input of the block. The
    // outputs are Ci and Oi, and their flags differ by 0x08, which only Ci carries.
    ASSERT_EQ(block->outputs.size(), 2);
    EXPECT_EQ(block->outputs[0]->getName(), QStringLiteral("Ci"));
    EXPECT_EQ(block->outputs[0]->flags, 0x0Au);
    EXPECT_EQ(block->outputs[1]->getName(), QStringLiteral("Oi"));
    EXPECT_EQ(block->outputs[1]->flags, 0x02u);
    EXPECT_TRUE(canvas->canvas->modified);

    // The repository's file holds the same block; a second import takes the next free name.
    const QString macros = getMacroBlocksPath();
    // Ports are numbered from 0 in the file, so `input1` is tint, whereas its placeholder in the
    // code is %2%.
    const QMap<QString, QString> fields = readBlockFile(macros + QStringLiteral("/wood.oxb"));
    EXPECT_EQ(fields.value("kindCode"), "169");
    EXPECT_EQ(fields.value("fileName"), "wood");
    EXPECT_EQ(fields.value("inputs"), "3");
    EXPECT_EQ(fields.value("input1.flags"), QString::number(0x48 | 0x400));
    EXPECT_EQ(fields.value("input1.defaultValue"), "color \"rgb\" (1,0,0)");
    EXPECT_EQ(fields.value("outputs"), "2");
    EXPECT_EQ(fields.value("output0.name"), "Ci");
    // This import goes to the repository only, so the new canvas stays empty. `wood.oxb` is taken
    // by now, and the block's own file name follows the new one.
    ASSERT_TRUE(import(file, VDShaderDef::Surface, true, false));
    EXPECT_TRUE(canvas->canvas->blocks.isEmpty());
    EXPECT_EQ(readBlockFile(macros + QStringLiteral("/wood1.oxb")).value("fileName"), "wood1");
    EXPECT_FALSE(QFile::exists(macros + QStringLiteral("/wood2.oxb")));
}

TEST_F(ShaderSourceImport, FailuresAreToldAndLeaveTheCanvasAsItWas)
{
    // Each row imports onto a canvas of its own and never into the repository. A told error does
    // not always mean a failed import: the first row expects both a question and a block.
    const struct {
        const char* name;
        const char* file;
        const char* source;
        qint32 type;
        bool outsideWithoutTool;
        bool imported;
        const char* question; // the first question after the file dialog, "" for none
        quint32 firstFlags;
    } cases[] = {
        {"the tool missing", "plain.sl", "surface plain(float Kd = 1;) { Ci = Kd; }", VDShaderDef::Surface, true, true,
         "Shader Verification Error: Cannot execute \"sloinfo\".", 0x48},
        {"a light into a surface definition", "lamp.sl", "light lamp(float intensity = 1;) { Cl = intensity; }",
         VDShaderDef::Surface, false, false,
         "Shader Type Error: The type of the selected shader (Light) does not match current shader type (Surface)", 0},
        {"a syntax error", "broken.sl", "surface broken( { Ci = ; }", VDShaderDef::Surface, false, false,
         "Shader Compile Error: The selected shader does not compile with the current renderer:", 0},
        {"an imager into an imager definition", "back.sl", "imager back(color bg = 0;) { Ci += bg; }", VDShaderDef::Imager, false,
         true, "", 0x48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OxQuestions::reset();
        // The outside renderer's back end "prman" asks for a tool this system does not have.
        if (c.outsideWithoutTool) {
            // Just the information tool is to be absent here, so the staged renderer is set as the
            // delegate.
            LumivaneTestRenderer& outside = activeLumivaneTestRenderer();
            outside.record = QStringList{QStringLiteral("prman")};
            outside.delegate = oxtest::stagedDelightRenderer();
        } else {
            // Undoes the choice of the outside renderer, which would otherwise stay active for the
            // rows that follow.
            oxApp->getRenderMgr()->setActiveRenderer(QStringLiteral("OxDelightRenderer"));
        }
        const bool made = import(writeSource(QLatin1String(c.file), c.source), c.type, false, true);
        EXPECT_EQ(made, c.imported);
        // The filter drops entries without the word "Error", so first() below is the first error
        // told.
        const QStringList asked = OxQuestions::askedQuestions().filter(QStringLiteral("Error"));
        // The assertion has to come before first() is called, which needs a list that is not
        // empty.
        if (*c.question)
            ASSERT_FALSE(asked.isEmpty()) << OxQuestions::askedQuestions().join('\n').toStdString();
        if (*c.question)
            EXPECT_TRUE(asked.first().startsWith(QLatin1String(c.question))) << asked.first().toStdString();
        else
            EXPECT_TRUE(asked.isEmpty()) << asked.join('\n').toStdString();
        // A failed row has no block, so the checks below, which read its inputs, are skipped.
        if (!c.imported) {
            EXPECT_TRUE(canvas->canvas->blocks.isEmpty());
            continue;
        }
        ASSERT_NE(imported(), nullptr);
        ASSERT_EQ(imported()->inputs.size(), 1);
        // Both importing rows expect a plain 0x48. With the tool missing, the storage bits are
        // unknown, so Kd lacks the 0x200 it would get otherwise; for an imager the parser returns
        // no entries at all.
        EXPECT_EQ(imported()->inputs[0]->flags, c.firstFlags);
    }
}

// The canvas's "Macro from shader source": Yes adds to both, No to the canvas only, Cancel nothing.
TEST_F(ShaderSourceImport, TheCanvasAsksWhereTheBlockGoes)
{
    const QString file = writeSource(QStringLiteral("grain.sl"), "surface grain(float Kd = 1;) { Ci = Kd; }");
    // The order matters, because the repository folder is not emptied between rows: Yes writes
    // `grain.oxb`, so the rows that expect no such file have to run before it.
    const struct {
        QMessageBox::StandardButton answer;
        int blocks;
        bool inRepository;
    } cases[] = {{QMessageBox::Cancel, 0, false}, {QMessageBox::No, 1, false}, {QMessageBox::Yes, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.answer));
        canvas = std::make_unique<canvastest::Canvas>(VDShaderDef::Surface);
        OxQuestions::queueButton(c.answer);
        // After Cancel no file is asked for. A file queued anyway would be left over and break the
        // check for pending answers below.
        if (c.answer != QMessageBox::Cancel)
            OxQuestions::queueFile(file);
        canvas->canvas->doMacroFromShaderSource();
        EXPECT_EQ(canvas->canvas->blocks.size(), c.blocks);
        EXPECT_EQ(QFile::exists(getMacroBlocksPath() + QStringLiteral("/grain.oxb")), c.inRepository);
        EXPECT_EQ(canvas->editor->repository.size() > 0, c.inRepository);
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
        qDeleteAll(canvas->editor->repository); // the import reloaded it from disk
        // qDeleteAll frees the blocks but leaves their pointers in the list, so the list is
        // emptied before the canvas is replaced.
        canvas->editor->repository.clear();
    }
}

// The designer's import command puts the macro into the repository only.
TEST_F(ShaderSourceImport, TheDesignersImportAddsToTheRepositoryOnly)
{
    const QString file = writeSource(QStringLiteral("knot.sl"), "surface knot(float Kd = 1;) { Ci = Kd; }");
    canvas = std::make_unique<canvastest::Canvas>(VDShaderDef::Surface);
    // The command is reached through a hook, which has to be set before it can be called.
    ASSERT_TRUE(OxShaderDesignerUI::hooks().importShaderSource);
    OxQuestions::queueFile(file);
    OxShaderDesignerUI::hooks().importShaderSource(canvas->canvas.get());
    // The canvas is handed to the hook and still receives no block.
    EXPECT_TRUE(canvas->canvas->blocks.isEmpty());
    EXPECT_TRUE(QFile::exists(getMacroBlocksPath() + QStringLiteral("/knot.oxb")));
}

} // namespace
