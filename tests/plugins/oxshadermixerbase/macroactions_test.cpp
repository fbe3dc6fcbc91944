/*
 * Drives the two macro actions and the render-time scripts of macro bricks. File dialogs and
 * message boxes are answered from OxQuestions: a test queues an answer, triggers the action, then
 * looks at the brick, the action's text or the list of questions asked. The later tests leave the
 * actions aside and call prepareRender on a small brick network, where results come back through
 * the script engine's global object and the set's tokens.
 */
#include "BasicBricks/oxbuildermacrobrick.h"
#include "BasicBricks/oxsetmacroaction.h"
#include "BasicBricks/oxsetrendertimeaction.h"
#include "brickcode.h"
#include "math/oxsummingbrick.h"
#include "oxapp.h"
#include "oxbrickoptionsframe.h"
#include "oxbrickset.h"
#include "oxfileio.h"
#include "oxmainwindowtest.h"
#include "oxquestions.h"
#include "surface/oxsimplesurfacebrick.h"

#include <QDir>
#include <QFile>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives each test a fresh macro brick shown in an options frame, with no answers left over from an
// earlier test.
class MacroActionsTest : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        OxQuestions::reset();
        frame.setBrick(&brick);
    }
    void TearDown() override
    {
        // An answer still queued means that a dialog the test counted on was never asked. The
        // check must come before reset(), which starts the queue afresh.
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
        OxQuestions::reset();
        MainWindowTest::TearDown();
    }

    // Declared before the frame, so the frame is destroyed first, while the brick it was given
    // still exists.
    OxBuilderMacroBrick brick;
    OxBrickOptionsFrame frame;
};

// Returns the path it was given, so that a call can stand where the path is needed. The file is
// closed by its destructor on return, before a caller can use it.
QString writeMacroTestScript(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("var ranMacroScript = true;\n");
    return path;
}

TEST_F(MacroActionsTest, renderTimeTextShowsNoneUntilAScriptIsSet)
{
    OxSetRenderTimeAction action;
    // Without a frame there is no brick to ask, and the raw %1 stays in the text; setting the
    // frame fills it in.
    EXPECT_EQ(action.text(), QLatin1String("Set RenderTimeScript(%1)..."));
    action.setBrickOptionsFrame(&frame);
    EXPECT_EQ(action.text(), QLatin1String("Set RenderTimeScript(none)..."));
}

TEST_F(MacroActionsTest, scriptInsideTheScriptsFolderIsStoredRelativeAndOneElsewhereInFull)
{
    const QString inside = writeMacroTestScript(QDir(oxApp->getScriptsPath()).filePath(QStringLiteral("macrotest/render.kya")));
    QTemporaryDir elsewhere;
    const QString outside = writeMacroTestScript(elsewhere.filePath(QStringLiteral("other.kya")));
    OxSetRenderTimeAction action;
    action.setBrickOptionsFrame(&frame);

    // The answer has to be queued before trigger(), which asks for the file. The brick keeps
    // macrotest/render.kya, the part below the scripts folder, while the text shows the short file
    // name.
    OxQuestions::queueFile(inside);
    action.trigger();
    EXPECT_EQ(brick.getRenderTimeFile(), QLatin1String("macrotest/render.kya"));
    EXPECT_EQ(action.text(), QStringLiteral("Set RenderTimeScript(%1)...").arg(OxFileIO::getShortFileName(inside)));

    OxQuestions::queueFile(outside);
    action.trigger();
    EXPECT_EQ(brick.getRenderTimeFile(), outside);

    oxtest::WarningCatcher catcher;
    // gone.kya is never written, so the picked path leads nowhere: the action must warn and leave
    // the brick's script as it was.
    OxQuestions::queueFile(elsewhere.filePath(QStringLiteral("gone.kya")));
    action.trigger();
    EXPECT_EQ(brick.getRenderTimeFile(), outside) << "a missing script keeps the previous one";
    EXPECT_TRUE(catcher.warnings().join('\n').contains(QLatin1String("Could not find file for Render-Time Script")));
    // This file lies in the application's scripts folder, which outlives the test, so it is
    // removed by hand; the temporary folder removes its own.
    QFile::remove(inside);
}

TEST(MacroRenderTimeAction, cutsOnlyTheFolderItselfWithTheCaseOfTheFileSystem)
{
    EXPECT_EQ(OxSetRenderTimeAction::relativeToFolder(QStringLiteral("/s/a/x.kya"), QStringLiteral("/s")),
              QLatin1String("a/x.kya"));
    EXPECT_EQ(OxSetRenderTimeAction::relativeToFolder(QStringLiteral("/s/x.kya"), QStringLiteral("/s/")), QLatin1String("x.kya"));
    // /s2/x.kya begins with the characters /s but lies in another folder. A bare prefix comparison
    // would accept it; an empty result means "not inside".
    EXPECT_TRUE(OxSetRenderTimeAction::relativeToFolder(QStringLiteral("/s2/x.kya"), QStringLiteral("/s")).isEmpty());
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // Where file names are case-sensitive, /S and /s are two folders, so nothing is cut.
    EXPECT_TRUE(OxSetRenderTimeAction::relativeToFolder(QStringLiteral("/S/x.kya"), QStringLiteral("/s")).isEmpty());
#endif
}

TEST_F(MacroActionsTest, setMacroReadsThePickedFileAndIgnoresOtherBricks)
{
    OxSetMacroAction action;
    action.setBrickOptionsFrame(&frame);
    OxQuestions::queueFile(QStringLiteral(CUSTOM_BLOCK_DATA "/macro.kyx"));
    action.trigger();
    EXPECT_EQ(brick.getNumParameters(), 3);
    // One question so far; this is the count that must stay the same after the second trigger
    // below.
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 1);

    OxSummingBrick other;
    OxBrickOptionsFrame otherFrame;
    otherFrame.setBrick(&other);
    action.setBrickOptionsFrame(&otherFrame);
    action.trigger();
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 1) << "no dialog without a macro brick";
}

TEST_F(MacroActionsTest, missingRequiredBlockIsShownInABoxOverTheMainWindow)
{
    oxtest::WarningCatcher catcher;
    // Neither f1 nor missing is among the application's own blocks; the unsafe names are never looked for.
    OxQuestions::queueButton(QMessageBox::Ok);
    // One OK for each of the two missing blocks, f1 and missing.
    OxQuestions::queueButton(QMessageBox::Ok);
    // A missing required block does not make setMacro fail: it returns true once the boxes are
    // answered.
    ASSERT_TRUE(brick.setMacro(QStringLiteral(CUSTOM_BLOCK_DATA "/unsafe.kyx")));
    const QStringList asked = OxQuestions::askedQuestions();
    ASSERT_EQ(asked.size(), 2) << qPrintable(asked.join('\n'));
    EXPECT_TRUE(asked.last().startsWith(QLatin1String("Missing file...: Missing file "))) << qPrintable(asked.last());
    EXPECT_TRUE(asked.last().endsWith(
        QLatin1String("/ShaderBuilder/Blocks/Functions/missing.kyx.  The macro may not function correctly.")));
    EXPECT_TRUE(catcher.warnings().join('\n').contains(QLatin1String("Missing block for macro: ")));
}

// A network of two macro bricks feeding a surface: `first` feeds `second`,
// so its script runs first when the set is prepared for a render.
struct MacroRenderNetwork {
    OxSimpleSurfaceBrick surface;
    OxBuilderMacroBrick first;
    OxBuilderMacroBrick second;
    // Takes the surface's address, so it stands last: the bricks are built before the set and
    // destroyed after it.
    OxBrickSet set{&surface};

    bool build()
    {
        const QString block = QStringLiteral(CUSTOM_BLOCK_DATA "/function.kyx");
        // The macros come first because the linked parameters exist only once setMacro has made
        // them. && stops at the first failure, so no link is tried on a brick without its macro.
        return first.setMacro(block) && second.setMacro(block) && oxtest::link(first, "result", second, "arg_a") &&
               oxtest::link(second, "result", surface, "c_in");
    }
};

// Opening with WriteOnly empties an existing file, so the same name can be written again for the
// next case.
QString writeMacroRenderScript(const QTemporaryDir& dir, const char* name, const QByteArray& code)
{
    QFile file(dir.filePath(QLatin1String(name)));
    file.open(QIODevice::WriteOnly);
    file.write(code);
    return file.fileName();
}

float macroRenderToken(const OxBrickSet& set, const QString& name)
{
    // The space is part of the match: a token named "float macroKd" fits macroKd, while "float
    // mymacroKd" does not. If nothing fits, the result is -1, which differs from the 0.25 and 1
    // the scripts set.
    for (const OxBrickSet::Setting& token : set.getTokens())
        if (token.name.endsWith(QLatin1Char(' ') + name))
            return token.value.toFloat();
    return -1;
}

TEST_F(MacroActionsTest, renderTimeScriptRunsWithShaderBoundToTheBricksSet)
{
    MacroRenderNetwork network;
    ASSERT_TRUE(network.build());
    QTemporaryDir dir;
    // The script leaves two traces: a global variable holding what Shader answered, and a token
    // set through Shader. Finding the token in network.set shows that Shader was this very set.
    ASSERT_TRUE(network.second.setRenderTimeFile(writeMacroRenderScript(
        dir, "render.kya", "macroRenderShaderType = Shader.getShaderType();\nShader.setFloatToken('macroKd', 0.25);\n")));

    network.set.prepareRender(nullptr, false);
    EXPECT_EQ(oxApp->getScriptEngine()->globalObject().property(QStringLiteral("macroRenderShaderType")).toInt32(),
              OxBrickSet::Surface);
    EXPECT_FLOAT_EQ(macroRenderToken(network.set, QStringLiteral("macroKd")), 0.25f);
}

TEST_F(MacroActionsTest, failingRenderTimeScriptWarnsAndTheRenderGoesOn)
{
    QTemporaryDir dir;
    const QString good = writeMacroRenderScript(dir, "good.kya", "Shader.setFloatToken('macroAfter', 1);\n");
    const struct {
        const char* code; // null: the file is gone by render time
        const char* warning;
    } cases[] = {
        {nullptr, "Could not find file for Render-Time Script"},
        {"throw new Error('broken macro script');\n", "broken macro script"},
        {"var = ;\n", "Render-Time Script"},
    };
    for (const auto& failing : cases) {
        SCOPED_TRACE(failing.warning);
        // A new network for each case, so a macroAfter token set in an earlier case cannot make
        // this one pass.
        MacroRenderNetwork network;
        ASSERT_TRUE(network.build());
        const QString bad = writeMacroRenderScript(dir, "bad.kya", failing.code ? failing.code : "");
        ASSERT_TRUE(network.first.setRenderTimeFile(bad));
        ASSERT_TRUE(network.second.setRenderTimeFile(good));
        // The file must exist while its path is set and is removed only afterwards, so the failure
        // comes at render time.
        if (!failing.code)
            QFile::remove(bad);

        oxtest::WarningCatcher catcher;
        network.set.prepareRender(nullptr, false);
        EXPECT_TRUE(catcher.warnings().join('\n').contains(QLatin1String(failing.warning)))
            << qPrintable(catcher.warnings().join('\n'));
        // The token comes from the second brick's script, which runs after the failing one, so its
        // value of 1 shows that preparation went on.
        EXPECT_FLOAT_EQ(macroRenderToken(network.set, QStringLiteral("macroAfter")), 1.f);
    }
}

} // namespace
