/*
 * Follows the UV set index of a material from its default through a copy and a scene file. The
 * prop is built and saved in the shared oxScene, then read back into a second, local scene.
 */
#include "oxdefaultmaterial.h"
#include "oxenumproperty.h"
#include "oxlevelsmesh.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxshape.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The UV set a material is laid out on starts at 0, is copied with the
// material and comes back from a scene file.
TEST(MaterialUVSet, isCopiedAndKeptInTheSceneFile)
{
    OxDefaultMaterial fresh;
    EXPECT_EQ(fresh.getUVSetControl()->getValue(), 0);

    auto* paint = new OxDefaultMaterial(QStringLiteral("paint"));
    // The mesh below has three sets, so 2 is the index of the last one, "c"; it also differs from
    // the default 0, so a lost value shows.
    paint->getUVSetControl()->setValue(2);
    OxDefaultMaterial copy;
    copy.copyFrom(paint);
    EXPECT_EQ(copy.getUVSetControl()->getValue(), 2);

    OxScene* current = oxScene;
    current->clear();
    oxtest::addMeshProp(QStringLiteral("prop"),
                        oxtest::makeUvSetsMesh(1, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}), {paint});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("uvset.kys"));
    ASSERT_TRUE(current->saveScene(path)) << current->getLastError().toStdString();
    // A separate scene ensures that the value checked was read from the file.
    OxScene scene;
    ASSERT_EQ(scene.loadScene(path), OxScene::Ok) << scene.getLastError().toStdString();
    OxNode* prop = scene.findNode(QStringLiteral("prop"));
    ASSERT_NE(prop, nullptr);
    OxMaterial* loaded = prop->getObject()->getCurrentShape()->getMaterial(0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getUVSetControl()->getValue(), 2);
    current->clear();
}
