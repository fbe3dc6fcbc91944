/*
 * Runs a script file that builds a two-node scene and saves it, then loads the saved file into a
 * second scene and checks names, parent, values, key and time there. Script and test share nothing
 * but the scene path, which is put into the script text.
 */
#include "oxapp.h"
#include "oxfloatproperty.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SceneScript, aScriptBuildsNodesSetsPropertiesAndSavesTheScene)
{
    QTemporaryDir folder;
    const QString scenePath = folder.filePath(QStringLiteral("scripted.kys"));
    const QString scriptPath = folder.filePath(QStringLiteral("build.kya"));
    QFile script(scriptPath);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral(
                     "var figure = new OxSkeleton();\n"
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
                     .arg(scenePath)
                     .toUtf8());
    // Closing writes out what QFile still buffers, so the script is complete on disk before it is
    // run.
    script.close();

    // The script adds to the application's scene, so nodes left there by another test would be
    // saved too.
    oxScene->clear();
    ASSERT_TRUE(oxApp->runScriptFile(scriptPath));
    // A separate scene shows that the values came through the file and not from the script's live
    // objects.
    OxScene saved;
    ASSERT_EQ(saved.loadScene(scenePath), OxScene::Ok) << saved.getLastError().toStdString();
    OxNode* ball = saved.findNode(QStringLiteral("ball"));
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->getLabel(), QStringLiteral("Ball"));
    EXPECT_EQ(ball->getNodeParent(), saved.findNode(QStringLiteral("Scripted")));
    EXPECT_NE(qobject_cast<OxSkeleton*>(ball->getNodeParent()), nullptr);
    EXPECT_FLOAT_EQ(ball->getXPosControl()->getValue(), 12.5f);
    // The script's setKey(4800, 30, 0) should come back as a single key, with 30 at time 4800.
    EXPECT_EQ(ball->getYRotControl()->getNumKeys(), 1);
    EXPECT_FLOAT_EQ(ball->getYRotControl()->getValue(4800), 30.0f);
    EXPECT_EQ(saved.getTime(), 4800);
    oxScene->clear();
}
