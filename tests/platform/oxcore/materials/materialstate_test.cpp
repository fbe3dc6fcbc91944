/*
 * Checks that material setters signal a real change but not a repeated value, and that smoothing
 * survives both a copy and a save and load. The selection test listens to the material itself, the
 * smoothing test to a shape that uses it. The smoothing test works on the shared oxScene, so it
 * clears the scene before building its prop and again at the end.
 */
#include "oxdefaultmaterial.h"
#include "oxlevelsmesh.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxshape.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Selecting a material tells which material it was, once per change.
TEST(MaterialSelection, announcesTheMaterialAndItsStateOnAChange)
{
    OxDefaultMaterial material(QStringLiteral("Front"));
    QSignalSpy spy(&material, &OxMaterial::selectionStateChanged);
    material.select(true);
    material.select(true);
    material.select(false);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).value<OxMaterial*>(), &material);
    EXPECT_TRUE(spy.at(0).at(1).toBool());
    EXPECT_FALSE(spy.at(1).at(1).toBool());
}

// Smoothing is on at 89.9 degrees by default; a change is announced by the
// shapes using the material, copied with it and kept in the scene file.
TEST(MaterialSmoothing, isAnnouncedCopiedAndKeptInTheSceneFile)
{
    auto* cloth = new OxDefaultMaterial(QStringLiteral("cloth"));
    EXPECT_TRUE(cloth->isSmoothing());
    EXPECT_EQ(cloth->getSmoothingAngle(), 89.9f);
    OxScene* current = oxScene;
    current->clear();
    oxtest::addMeshProp(QStringLiteral("prop"), oxtest::makeUvSetsMesh(1, {QStringLiteral("a")}), {cloth});
    OxShape* shape = current->findNode(QStringLiteral("prop"))->getObject()->getShape(0);
    // The spy is attached after the prop is built, so signals sent during the setup stay out of
    // the count.
    QSignalSpy announced(shape, &OxShape::smoothingChanged);
    cloth->setSmoothingAngle(30);
    // Repeating 30 adds no signal: the two expected ones are 89.9 to 30 and on to off.
    cloth->setSmoothingAngle(30);
    cloth->setSmoothing(false);
    EXPECT_EQ(announced.count(), 2);
    OxDefaultMaterial copy;
    copy.copyFrom(cloth);
    EXPECT_FALSE(copy.isSmoothing());
    EXPECT_EQ(copy.getSmoothingAngle(), 30.0f);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("smoothing.kys"));
    ASSERT_TRUE(current->saveScene(path));
    // Emptied first, so the prop found after loading comes from the file.
    current->clear();
    ASSERT_EQ(current->loadScene(path), OxScene::Ok) << current->getLastError().toStdString();
    const OxMaterial* loaded = current->findNode(QStringLiteral("prop"))->getObject()->getShape(0)->getMaterial(0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->isSmoothing());
    EXPECT_EQ(loaded->getSmoothingAngle(), 30.0f);
    current->clear();
}
