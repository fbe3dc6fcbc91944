/*
 * Checks the pose data item of a bone: its defaults, the stiffness taken from the bone dynamics
 * table, and what comes back after a scene is saved and loaded. The helper poseData fetches the
 * item from a node by its key, both before saving and after loading. The table and oxScene are
 * global, so the tests that use them clear them at the end.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "bonedynamicsfile.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxeasyposedata.h"
#include "oxkinetrakeys.h"
#include "oxplugin.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"

#include "movanatestfigure.h"

extern "C" OxPlugin* getPluginDefinition();

namespace {

OxEasyPoseData* poseData(const OxNode* node)
{
    // A null node gives null, so a label that is not found after loading ends in an ASSERT_NE and
    // not in a crash.
    return node ? qobject_cast<OxEasyPoseData*>(node->findDataItem(QLatin1String(OxKinetraKeys::PoseDataName))) : nullptr;
}

TEST(OxEasyPoseData, MadeWithoutABoneItHasTheDefaults)
{
    OxEasyPoseData data;
    EXPECT_EQ(data.getName(), QStringLiteral("Movana"));
    EXPECT_TRUE(data.isPersistent());
    EXPECT_FALSE(data.isPinned());
    EXPECT_EQ(data.getMass(), 1.0f);
    EXPECT_EQ(data.getStiffness(), 25.0f);
}

TEST(OxEasyPoseData, MadeForABoneItTakesTheTablesStiffness)
{
    OxBone forearm;
    forearm.setLabel(QStringLiteral("Left Thigh"));
    EXPECT_EQ(OxEasyPoseData(&forearm).getStiffness(), 25.0f); // no table yet
    BoneDynamicsFile::createInstance();
    EXPECT_EQ(OxEasyPoseData(&forearm).getStiffness(), 60.0f);
    // The table is global, and the 25 checked first holds only while no table exists.
    BoneDynamicsFile::deleteInstance();
}

TEST(OxEasyPoseData, APinAndAStiffnessSurviveSavingTheSceneAndTheMassDoesNot)
{
    // The factory is looked up first, so the plugin is not registered again if an earlier test did
    // it.
    if (!oxApp->findClassFactory(QStringLiteral("OxEasyPoseData")))
        oxtest::registerPlugin(getPluginDefinition());
    QVector<OxBone*> bones;
    oxScene->addNode(oxtest::buildMovanaFigure(oxtest::movanaChain(3), &bones));
    for (OxBone* bone : bones)
        bone->addDataItem(new OxEasyPoseData(bone));
    poseData(bones[1])->setPinned(true);
    poseData(bones[1])->setStiffness(62.5f);
    poseData(bones[1])->setMass(3.0f);
    // b2 gets a mass but no pin, so it also shows that an unpinned bone loads as unpinned.
    poseData(bones[2])->setMass(0.5f);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pinned.kys"));
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();

    // The pointers in bones date from before the scene was cleared, so the loaded bones are found
    // by label.
    const OxEasyPoseData* pinned = poseData(oxScene->findNodeByLabel(QStringLiteral("b1")));
    ASSERT_NE(pinned, nullptr);
    EXPECT_TRUE(pinned->isPinned());
    EXPECT_EQ(pinned->getStiffness(), 62.5f);
    EXPECT_EQ(pinned->getMass(), 1.0f);
    const OxEasyPoseData* free = poseData(oxScene->findNodeByLabel(QStringLiteral("b2")));
    ASSERT_NE(free, nullptr);
    EXPECT_FALSE(free->isPinned());
    EXPECT_EQ(free->getStiffness(), 25.0f);
    EXPECT_EQ(free->getMass(), 1.0f);
    oxScene->clear();
}

} // namespace
