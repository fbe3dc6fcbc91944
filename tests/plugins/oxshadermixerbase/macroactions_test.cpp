#include "BasicBricks/oxbuildermacrobrick.h"
#include "BasicBricks/oxsetmacroaction.h"
#include "BasicBricks/oxsetrendertimeaction.h"
#include "math/oxsummingbrick.h"
#include "oxapp.h"
#include "oxbrickoptionsframe.h"
#include "oxfileio.h"
#include "oxmainwindowtest.h"
#include "oxquestions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
        OxQuestions::reset();
        MainWindowTest::TearDown();
    }

    OxBuilderMacroBrick brick;
    OxBrickOptionsFrame frame;
};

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

    OxQuestions::queueFile(inside);
    action.trigger();
    EXPECT_EQ(brick.getRenderTimeFile(), QLatin1String("macrotest/render.kya"));
    EXPECT_EQ(action.text(), QStringLiteral("Set RenderTimeScript(%1)...").arg(OxFileIO::getShortFileName(inside)));

    OxQuestions::queueFile(outside);
    action.trigger();
    EXPECT_EQ(brick.getRenderTimeFile(), outside);

    oxtest::WarningCatcher catcher;
    OxQuestions::queueFile(elsewhere.filePath(QStringLiteral("gone.kya")));
    action.trigger();
    EXPECT_EQ(brick.getRenderTimeFile(), outside) << "a missing script keeps the previous one";
    EXPECT_TRUE(catcher.warnings().join('\n').contains(QLatin1String("Could not find file for Render-Time Script")));
    QFile::remove(inside);
}

TEST(MacroRenderTimeAction, cutsOnlyTheFolderItselfWithTheCaseOfTheFileSystem)
{
    EXPECT_EQ(OxSetRenderTimeAction::relativeToFolder(QStringLiteral("/s/a/x.kya"), QStringLiteral("/s")),
              QLatin1String("a/x.kya"));
    EXPECT_EQ(OxSetRenderTimeAction::relativeToFolder(QStringLiteral("/s/x.kya"), QStringLiteral("/s/")), QLatin1String("x.kya"));
    EXPECT_TRUE(OxSetRenderTimeAction::relativeToFolder(QStringLiteral("/s2/x.kya"), QStringLiteral("/s")).isEmpty());
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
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
    OxQuestions::queueButton(QMessageBox::Ok);
    ASSERT_TRUE(brick.setMacro(QStringLiteral(CUSTOM_BLOCK_DATA "/unsafe.kyx")));
    const QStringList asked = OxQuestions::askedQuestions();
    ASSERT_EQ(asked.size(), 2) << qPrintable(asked.join('\n'));
    EXPECT_TRUE(asked.last().startsWith(QLatin1String("Missing file...: Missing file "))) << qPrintable(asked.last());
    EXPECT_TRUE(asked.last().endsWith(
        QLatin1String("/ShaderBuilder/Blocks/Functions/missing.kyx.  The macro may not function correctly.")));
    EXPECT_TRUE(catcher.warnings().join('\n').contains(QLatin1String("Missing block for macro: ")));
}

} // namespace
