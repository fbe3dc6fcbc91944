#include "oxdefaultmaterial.h"

#include <QSignalSpy>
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
