// Compiling definitions root by root through a renderer whose compiler the
// tests script: guards, order, stops, stale files, installed names, scripts.
#include "builtinlibrary.h"
#include "compiletestrenderer.h"
#include "generationnetwork.h"
#include "oxapp.h"
#include "oxquestions.h"
#include "oxrendermgr.h"
#include "oxtesthelpers.h"
#include "shaderbuilderpaths.h"
#include "shadercompilation.h"
#include "trootblock.h"
#include "tshadereditor.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "vdmaterialdef.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A surface definition that counts its support-script writes and notes how
// many roots had been compiled at each.
class CountingMaterialDef : public VDMaterialDef {
public:
    // The fixed name matters: the tests expect shader names, source files and installed files that
    // start with "Case".
    CountingMaterialDef() : VDMaterialDef(QStringLiteral("Case"), QStringLiteral("Case"), QString(), Surface) {}
    bool writeSupportScripts(const TBlockList& blocks, const QString& installed, const QString& base,
                             const QString& extension) override
    {
        // With three roots compiled an entry reads "3|<installed path>|Case.sdl". The base
        // implementation runs afterwards, so the script file really appears on disk and can be
        // checked there.
        writes << QStringLiteral("%1|%2|%3")
                      .arg(compileTestRenderer().compiled.size())
                      .arg(installed, base + QLatin1Char('.') + extension);
        return VDMaterialDef::writeSupportScripts(blocks, installed, base, extension);
    }
    QStringList writes;
};

// The definition "Case" in the category "Cases" with roots of the kinds
// given, in that order, each required input fed by the global of its name.
struct CompileCase {
    // Builds the tree from the top down, since the definition's paths are derived from the folders
    // above it, and then clears the disk before the renderer is made active.
    explicit CompileCase(std::initializer_list<qint32> rootKinds) : top(QString(), QString(), QString(), VDShaderDef::TopCategory)
    {
        top.categoryType = VDShaderDef::Surface;
        folder = new VDShaderDef(QStringLiteral("Cases"), QStringLiteral("Cases"), QStringLiteral("/library/Cases"),
                                 VDShaderDef::CategoryFolder);
        VDShaderDef::addChild(&top, folder);
        definition = new CountingMaterialDef;
        VDShaderDef::addChild(folder, definition);
        GenerationNetwork network;
        for (qint32 kind : rootKinds)
            network.fedRoot(kind, QStringLiteral("Case"));
        // The definition takes over the blocks, because the network that made them ends with this
        // constructor.
        definition->blocks = network.takeBlocks();
        // Cases share one name and so the same paths. Without this cleanup a file from an earlier
        // case could satisfy an existence check or be taken for a fresh result.
        QDir(definition->getCategoryPath()).removeRecursively();
        QDir(definition->getCompiledShaderFolder()).removeRecursively();
        QFile::remove(definition->getSupportScriptPath(QString()));
        // Tests set the extension, name and scripts of the renderer after constructing the case,
        // so those settings apply on top of this activation.
        activeCompileTestRenderer();
        loadScriptTemplates();
    }
    // Runs without an editor, so the source is generated from the definition's blocks. The log is
    // emptied first and therefore holds the messages of the latest run only.
    bool compile()
    {
        log.clear();
        return compileShaderDef(*definition, definition->blocks, nullptr, log, nullptr);
    }
    // Compiled shaders end up in one folder and sources in another. A compiled file also appears
    // beside its source for a while, which is why the failure tests look in both places.
    QString installed(const QString& file) const { return definition->getCompiledShaderFolder() + QLatin1Char('/') + file; }
    QString source(const QString& file) const { return definition->getCategoryPath() + QLatin1Char('/') + file; }

    // The tree hangs below this member; folder and definition are plain pointers into it, and this
    // struct deletes neither of them itself.
    VDShaderDef top;
    VDShaderDef* folder;
    CountingMaterialDef* definition;
    QString log;
};

// The comment line of 71 characters that opens the generated shader text right after the guard.
const QString banner = QLatin1Char('/') + QString(69, QLatin1Char('*')) + QLatin1Char('/');

} // namespace

TEST(ShaderCompilation, theGuardFollowsTheRenderersExtension)
{
    // The guard depends on the file extension alone here, as the renderer's name is left
    // unchanged. For "so" there is none, and the source starts directly with the banner.
    const struct {
        const char* extension;
        const char* guard;
    } cases[] = {{"slo", "#ifndef PRMAN\n#define PRMAN\n#endif\n"},
                 {"sdl", "#ifndef DELIGHT\n#define DELIGHT\n#endif\n"},
                 {"sdr", "#ifndef PIXIE\n#define PIXIE\n#endif\n"},
                 {"so", ""}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.extension);
        CompileCase compile({RootKind::Surface});
        compileTestRenderer().extension = QLatin1String(each.extension);
        ASSERT_TRUE(compile.compile()) << compile.log.toStdString();
        // The renderer keeps the text it was given under the shader's name, so this is what the
        // compiler saw, not a second generation.
        const QString text = compileTestRenderer().sources.value(QStringLiteral("Case"));
        EXPECT_TRUE(text.startsWith(QLatin1String(each.guard) + banner)) << text.toStdString();
        EXPECT_TRUE(QFile::exists(compile.source(QStringLiteral("Case.sl"))));
        EXPECT_TRUE(QFile::exists(compile.installed(QStringLiteral("Case.") + QLatin1String(each.extension))));
    }
}

TEST(ShaderCompilation, subShadersCompileFirstAndTheScriptsFollowTheMainRootOnce)
{
    // The surface root is listed first on purpose: the expected order has it last, so block order
    // cannot be what decides.
    CompileCase compile({RootKind::Surface, RootKind::AtmosphereSub, RootKind::DisplacementSub});
    ASSERT_TRUE(compile.compile()) << compile.log.toStdString();
    EXPECT_EQ(compileTestRenderer().compiled,
              QStringList({QStringLiteral("Case___atmosphere"), QStringLiteral("Case___displacement"), QStringLiteral("Case")}));
    EXPECT_TRUE(compile.log.isEmpty());
    // The leading 3 is the number of roots compiled when the scripts were written, which puts the
    // single write after the main root.
    EXPECT_EQ(compile.definition->writes, QStringList(QStringLiteral("3|%1|Case.sdl").arg(compile.installed("Case.sdl"))));
    for (const char* file : {"Case.sdl", "Case___atmosphere.sdl", "Case___displacement.sdl"})
        EXPECT_TRUE(QFile::exists(compile.installed(QLatin1String(file)))) << file;
    EXPECT_TRUE(QFile::exists(compile.definition->getSupportScriptPath(QString())));
}

TEST(ShaderCompilation, theFirstFailureStopsTheRunWithItsMessageInTheLog)
{
    // A row names the root whose compile goes wrong, the renderer in use, the roots that should
    // have been tried up to that point, and the exact log. Messages are appended after a line
    // break, hence the leading newline.
    const struct {
        const char* what;
        const char* failing;
        CompileTestRenderer::Script script;
        const char* rendererName;
        QStringList compiled;
        const char* log;
    } cases[] = {
        {"compiler message",
         "Case___atmosphere",
         {CompileTestRenderer::Fail, QStringLiteral("syntax error")},
         "3Delight",
         {QStringLiteral("Case___atmosphere")},
         "\nsyntax error"},
        {"no message",
         "Case___displacement",
         {CompileTestRenderer::Fail, QString()},
         "3Delight",
         {QStringLiteral("Case___atmosphere"), QStringLiteral("Case___displacement")},
         "\nCompilation of shader Case___displacement failed."},
        {"no message from the renderer that reports its own",
         "Case___atmosphere",
         {CompileTestRenderer::Fail, QString()},
         "Lumivane",
         {QStringLiteral("Case___atmosphere")},
         ""},
        {"stale compiled main file",
         "Case",
         {CompileTestRenderer::LeaveOld, QString()},
         "3Delight",
         {QStringLiteral("Case___atmosphere"), QStringLiteral("Case___displacement"), QStringLiteral("Case")},
         "\nCompilation of shader Case failed."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        CompileCase compile({RootKind::Surface, RootKind::AtmosphereSub, RootKind::DisplacementSub});
        compileTestRenderer().name = QLatin1String(each.rendererName);
        // Only the failing root gets a script; the roots before it compile normally.
        compileTestRenderer().scripts.insert(QLatin1String(each.failing), each.script);
        EXPECT_FALSE(compile.compile());
        EXPECT_EQ(compileTestRenderer().compiled, each.compiled);
        EXPECT_EQ(compile.log, QLatin1String(each.log));
        // Scripts stay unwritten even when the failing root is the main one, the last of the
        // three.
        EXPECT_TRUE(compile.definition->writes.isEmpty());
        EXPECT_FALSE(QFile::exists(compile.definition->getSupportScriptPath(QString())));
        // The compiled file of the failed root is gone, and nothing of it was installed.
        EXPECT_FALSE(QFile::exists(compile.source(QLatin1String(each.failing) + QStringLiteral(".sdl"))));
        EXPECT_FALSE(QFile::exists(compile.installed(QLatin1String(each.failing) + QStringLiteral(".sdl"))));
    }
}

TEST(ShaderCompilation, aStaleInstalledShaderStaysUntilACompileSucceeds)
{
    // The first run installs a good file. The second leaves an old compiled file in place of a new
    // one, which must count as failure: the copy beside the source is removed, while the installed
    // one stays usable.
    CompileCase compile({RootKind::Surface});
    ASSERT_TRUE(compile.compile());
    compileTestRenderer().scripts.insert(QStringLiteral("Case"), {CompileTestRenderer::LeaveOld, QString()});
    EXPECT_FALSE(compile.compile());
    EXPECT_TRUE(QFile::exists(compile.installed(QStringLiteral("Case.sdl"))));
    EXPECT_FALSE(QFile::exists(compile.source(QStringLiteral("Case.sdl"))));
}

TEST(ShaderCompilation, installedNamesCarryVDOnlyForThatRenderersSdlFiles)
{
    // Name and extension must both match before "VD" is added; each of the other two rows changes
    // one of them.
    const struct {
        const char* rendererName;
        const char* extension;
        const char* installed;
    } cases[] = {{"Lumivane", "sdl", "CaseVD.sdl"}, {"3Delight", "sdl", "Case.sdl"}, {"Lumivane", "slo", "Case.slo"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.installed);
        CompileCase compile({RootKind::Surface});
        compileTestRenderer().name = QLatin1String(each.rendererName);
        compileTestRenderer().extension = QLatin1String(each.extension);
        ASSERT_TRUE(compile.compile());
        EXPECT_TRUE(QFile::exists(compile.installed(QLatin1String(each.installed))));
        ASSERT_EQ(compile.definition->writes.size(), 1);
        // The script writer must be handed the name with the suffix, since a script that refers to
        // "Case.sdl" would not find "CaseVD.sdl".
        EXPECT_TRUE(compile.definition->writes[0].contains(compile.installed(QLatin1String(each.installed))));
    }
}

TEST(ShaderCompilation, withoutAMainRootTheSubShadersCompileAndNoScriptsAreWritten)
{
    // A missing main root is not an error. The run succeeds, but the scripts belong to the main
    // root and so are not written.
    CompileCase compile({RootKind::DisplacementSub});
    EXPECT_TRUE(compile.compile());
    EXPECT_EQ(compileTestRenderer().compiled, QStringList(QStringLiteral("Case___displacement")));
    EXPECT_TRUE(compile.definition->writes.isEmpty());
}

TEST(ShaderCompilation, aSourceThatCannotBeWrittenFailsTheRootWithoutCompilingTheOldFile)
{
    CompileCase compile({RootKind::Surface});
    // The category folder's place is taken by a plain file: no user can write below it.
    const QString blocked = compile.definition->getCategoryPath();
    // The case's constructor removed the category folder, so its place is free, but the parent may
    // not exist yet.
    QDir().mkpath(QFileInfo(blocked).path());
    {
        // The inner scope closes the file before the compile starts.
        QFile plain(blocked);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(compile.compile());
    EXPECT_TRUE(compileTestRenderer().compiled.isEmpty());
    const QString sourceFile = blocked + QStringLiteral("/Case.sl");
    // The path of the unwritable source is reported twice, in the text handed back to the caller
    // and in the application's log.
    EXPECT_TRUE(compile.log.contains(sourceFile)) << compile.log.toStdString();
    EXPECT_TRUE(oxtest::readLog().contains(sourceFile));
    EXPECT_TRUE(compile.definition->writes.isEmpty());
    // Later cases need a folder at this path, and their cleanup with QDir::removeRecursively
    // passes over a plain file.
    QFile::remove(blocked);
}

TEST(ShaderCompilation, generationFailuresShowTheirTextAndHandBackTheBlock)
{
    CompileCase compile({RootKind::Surface});
    GenerationNetwork unconnected;
    // This root's inputs are left unfed, unlike those made by fedRoot, so generation has something
    // to complain about.
    TRootBlock* bare = unconnected.root(RootKind::Surface, QStringLiteral("Bare"));
    OxQuestions::reset();
    // The failure opens a message box, so an answer has to be queued before the call.
    OxQuestions::queueButton(QMessageBox::Ok);
    QString source;
    TShaderBlock* failing = nullptr;
    EXPECT_FALSE(generateShaderSource(unconnected.blocks, nullptr, source, &failing, RootKind::Surface));
    EXPECT_EQ(failing, bare);
    ASSERT_EQ(OxQuestions::askedQuestions().size(), 1);
    EXPECT_EQ(OxQuestions::askedQuestions()[0], QStringLiteral("Shader Creation Error: ") + bare->getErrorText());
    EXPECT_FALSE(bare->getErrorText().isEmpty());

    // A kind the network lacks gives the guard alone.
    source.clear();
    // The block pointer still holds the root from the failed call above; a successful call has to
    // reset it to null. The question count stays at 1, so no second box was shown.
    EXPECT_TRUE(generateShaderSource(compile.definition->blocks, nullptr, source, &failing, RootKind::Imager));
    EXPECT_EQ(source, QStringLiteral("#ifndef DELIGHT\n#define DELIGHT\n#endif\n"));
    EXPECT_EQ(failing, nullptr);
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 1);
}

namespace {

// The designer's editor as compilation sees it: generation that reports
// what it was asked, and a compile-status receiver.
class RecordingEditor : public TShaderEditor {
public:
    // Refuses only the displacement sub-shader, which lets the atmosphere root compile and then
    // stops the run before the main root is asked for.
    bool generateShaderSource(QString& source, qint32 rootKind) override
    {
        asked << rootKind;
        source = QStringLiteral("surface Edited() {}\n");
        return rootKind != RootKind::DisplacementSub;
    }
    QList<qint32> asked;
};

} // namespace

TEST(ShaderCompilation, theDesignersEditorGeneratesAndHearsTheStatusFirst)
{
    CompileCase compile({RootKind::Surface, RootKind::AtmosphereSub, RootKind::DisplacementSub});
    RecordingEditor editor;
    QStringList status;
    editor.setCompileStatusCallback([&](TShaderEditor* from, const QString& text, qint32 kind) {
        // Null values are spelled out so that a null text can be told apart from an empty one in
        // the comparison.
        status << QStringLiteral("%1|%2|%3").arg(from ? "editor" : "none").arg(text.isNull() ? "null" : text).arg(kind);
    });
    QString log;
    // Calls the function directly because the case's own compile() passes no editor.
    EXPECT_FALSE(compileShaderDef(*compile.definition, compile.definition->blocks, nullptr, log, &editor));
    // The callback is heard once, with no editor, a null text and kind 0, which makes a reset of
    // the status rather than a message.
    EXPECT_EQ(status, QStringList(QStringLiteral("none|null|0")));
    EXPECT_EQ(editor.asked, QList<qint32>({RootKind::AtmosphereSub, RootKind::DisplacementSub}));
    // The editor's text reaches the compiler as it is, with no guard or banner put in front. The
    // log stays empty although the run failed.
    EXPECT_EQ(compileTestRenderer().sources.value(QStringLiteral("Case___atmosphere")), QStringLiteral("surface Edited() {}\n"));
    EXPECT_TRUE(log.isEmpty());
}
