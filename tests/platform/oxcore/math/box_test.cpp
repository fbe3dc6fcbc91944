/*
 * Checks how a bounding box grows from empty and how it follows a transform. Bounds are recomputed
 * around the moved corners, and an empty box stays empty throughout.
 */
#include "oxbox3.h"
#include "oxmatrix3.h"
#include "oxmatrix4.h"
#include "oxquat.h"

#include <gtest/gtest.h>

TEST(OxBox3, EmptyBoxExtendsToExactlyThePoints)
{
    OxBox3 box;
    EXPECT_TRUE(box.isEmpty());
    EXPECT_EQ(box.getSize(), OxVec3());
    box.extend(OxVec3(1, -2, 3));
    EXPECT_FALSE(box.isEmpty());
    EXPECT_EQ(box.getMin(), OxVec3(1, -2, 3));
    EXPECT_EQ(box.getMax(), OxVec3(1, -2, 3));
    box.extend(OxVec3(-1, 4, 3));
    EXPECT_EQ(box.getMin(), OxVec3(-1, -2, 3));
    EXPECT_EQ(box.getMax(), OxVec3(1, 4, 3));
    EXPECT_EQ(box.getCenter(), OxVec3(0, 1, 3));
    EXPECT_EQ(box.getSize(), OxVec3(2, 6, 0));

    const OxBox3 before = box;
    // Adding an empty box must not pull the bounds towards the origin or anywhere else.
    box.extend(OxBox3());
    EXPECT_EQ(box.getMin(), before.getMin());
    EXPECT_EQ(box.getMax(), before.getMax());
}

TEST(OxBox3, TransformBoundsTheRotatedCorners)
{
    OxBox3 box(OxVec3(-1, -1, -1), OxVec3(1, 1, 1));
    const float quarterPi = 0.785398163f;
    // The left factor acts first, so the cube turns about its own centre and then moves 5 along X.
    // Its corners lie sqrt(2) from the Z axis, which gives X bounds of 5 - r and 5 + r.
    const OxMatrix4 m = OxMatrix4::rotation(OxQuat(OxVec3(0, 0, 1), quarterPi)) * OxMatrix4::translation(OxVec3(5, 0, 0));
    box.transform(m);
    const float r = std::sqrt(2.0f);
    EXPECT_TRUE(box.getMin().equals(OxVec3(5 - r, -r, -1), 1e-5f));
    EXPECT_TRUE(box.getMax().equals(OxVec3(5 + r, r, 1), 1e-5f));

    OxBox3 affine(OxVec3(0, 0, 0), OxVec3(1, 2, 3));
    // The negative factor turns the X range 0..1 into -1..0, so minimum and maximum have to be
    // sorted again.
    affine.transform(OxMatrix3::scaling(OxVec3(-1, 1, 2)));
    EXPECT_TRUE(affine.getMin().equals(OxVec3(-1, 0, 0), 0.0f));
    EXPECT_TRUE(affine.getMax().equals(OxVec3(0, 2, 6), 0.0f));

    OxBox3 empty;
    empty.transform(m);
    EXPECT_TRUE(empty.isEmpty());
}
