/*
 * Runs one generated script by two routes, inside this process through oxApp and in a separate
 * headless process, and puts the scene file it leaves through the same checks. SetUp writes the
 * script with the target path built into its text, a test runs it, and expectSavedScene loads the
 * result into a scene of its own, so the checks read the file and not the live scene. The folder
 * is a member of the fixture and so is new for each test, which means a saved file can only come
 * from that test's own run.
 */
#include "oxapp.h"
#include "oxfloatproperty.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A script that builds a figure with a child node, sets channels and a key,
// and saves the scene; and the checks of the file it saves.
class SceneScript : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test runs with a missing script
    // file. The QFile is closed by its destructor on return, which flushes the text before a test
    // reads it.
    void SetUp() override
    {
        m_scenePath = m_folder.filePath(QStringLiteral("scripted.kys"));
        m_scriptPath = m_folder.filePath(QStringLiteral("build.kya"));
        QFile script(m_scriptPath);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The last script line turns a failed save into a thrown error, so a save problem shows up
        // as a failed run and not only as a missing file later.
        script.write(QStringLiteral("var figure = new OxSkeleton();\n"
                                    "figure.setName('Scripted');\n"
                                    "var ball = new OxNode();\n"
                                    "ball.setName('ball');\n"
                                    "ball.setLabel('Ball');\n"
                                    "Scene.addNode(figure);\n"
                                    "figure.addNodeChild(ball, false);\n"
                                    "ball.getXPosControl().setValue(12.5);\n"
                                    "ball.findProperty('yRot').setKey(4800, 30, 0);\n"
                                    "Scene.setTime(4800);\n"
                                    "if (!Scene.saveScene('%1')) throw new Error(Scene.getLastError());\n")
                         .arg(m_scenePath)
                         .toUtf8());
    }

    void expectSavedScene()
    {
        OxScene saved;
        ASSERT_EQ(saved.loadScene(m_scenePath), OxScene::Ok) << saved.getLastError().toStdString();
        OxNode* ball = saved.findNode(QStringLiteral("ball"));
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->getLabel(), QStringLiteral("Ball"));
        // If neither node had a parent or a match, both sides would be null and equal; the cast on
        // the next line fails in that case.
        EXPECT_EQ(ball->getNodeParent(), saved.findNode(QStringLiteral("Scripted")));
        EXPECT_NE(qobject_cast<OxSkeleton*>(ball->getNodeParent()), nullptr);
        EXPECT_FLOAT_EQ(ball->getXPosControl()->getValue(), 12.5f);
        EXPECT_EQ(ball->getYRotControl()->getNumKeys(), 1);
        EXPECT_FLOAT_EQ(ball->getYRotControl()->getValue(4800), 30.0f);
        EXPECT_EQ(saved.getTime(), 4800);
    }

    QTemporaryDir m_folder;
    QString m_scenePath;
    QString m_scriptPath;
};

} // namespace

TEST_F(SceneScript, runsInTheApplicationsEngine)
{
    // This run works on the application's shared scene. Clearing first keeps nodes of earlier
    // tests out of the saved file, and clearing afterwards keeps the figure out of later tests.
    oxScene->clear();
    ASSERT_TRUE(oxApp->runScriptFile(m_scriptPath));
    expectSavedScene();
    oxScene->clear();
}

TEST_F(SceneScript, runsInTheHeadlessProgram)
{
    // The child process has its own scene, so nothing is cleared here. Its data folder lies inside
    // the temporary folder and goes away with it.
    const oxtest::ProcessResult result =
        oxtest::runNuvora({QStringLiteral("--headless"), m_scriptPath}, m_folder.filePath(QStringLiteral("appdata")));
    ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
    expectSavedScene();
}
