// The spline view's pick region, un-projection and hit records against
// matrices worked out by hand.
#include "oxsplineviewmath.h"

#include <gtest/gtest.h>

namespace {

// The view's projection for y from -0.01 to 1.01 (x 0 to 1, z -1 to 1).
QMatrix4x4 viewProjection()
{
    QMatrix4x4 projection;
    projection.ortho(0.0f, 1.0f, -0.01f, 1.01f, -1.0f, 1.0f);
    return projection;
}

void expectMatrix(const QMatrix4x4& actual, const float (&rowMajor)[16])
{
    const QMatrix4x4 expected(rowMajor);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(actual(row, column), expected(row, column), 1e-5f) << "row " << row << ", column " << column;
}

} // namespace

TEST(SplineViewMath, ThePickRegionScalesAndMovesTheRegionOntoTheWholeView)
{
    // 10 pixels of a 200 × 100 view at (50, 25): scale 20 and 10, the centre
    // moved to (200 - 100) / 10 = 10 and (100 - 50) / 10 = 5.
    expectMatrix(OxSplineViewMath::pickRegion(QPointF(50, 25), 10, QRect(0, 0, 200, 100)),
                 {20, 0, 0, 10, 0, 10, 0, 5, 0, 0, 1, 0, 0, 0, 0, 1});
    // The view's centre stays put; an offset viewport counts from its corner.
    expectMatrix(OxSplineViewMath::pickRegion(QPointF(110, 70), 10, QRect(10, 20, 200, 100)),
                 {20, 0, 0, 0, 0, 10, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
}

TEST(SplineViewMath, UnProjectionGivesTheScenePointOfAWindowPoint)
{
    struct Row {
        QPointF window;
        float x, y;
    };
    // 400 × 204 pixels over x 0..1, y -0.01..1.01: 200 pixels per unit upwards.
    const Row rows[] = {{{0, 0}, 0.0f, -0.01f}, {{400, 204}, 1.0f, 1.01f}, {{100, 2}, 0.25f, 0.0f}, {{200, 102}, 0.5f, 0.5f}};
    for (const Row& row : rows) {
        QVector3D point;
        ASSERT_TRUE(OxSplineViewMath::unProject(row.window, 0.0, QMatrix4x4(), viewProjection(), QRect(0, 0, 400, 204), point));
        EXPECT_NEAR(point.x(), row.x, 1e-5f);
        EXPECT_NEAR(point.y(), row.y, 1e-5f);
        // Window depth 0 is the near plane, z = 1 before the ortho's flip.
        EXPECT_NEAR(point.z(), 1.0f, 1e-5f);
    }
    QVector3D point;
    QMatrix4x4 flat;
    flat.scale(1.0f, 0.0f, 1.0f);
    EXPECT_FALSE(OxSplineViewMath::unProject(QPointF(1, 1), 0.0, flat, viewProjection(), QRect(0, 0, 400, 204), point));
    EXPECT_FALSE(OxSplineViewMath::unProject(QPointF(1, 1), 0.0, QMatrix4x4(), viewProjection(), QRect(), point));
}

TEST(SplineViewMath, TheLastNonNegativeNameOfTheHitsWins)
{
    // Records: name count, two depths, names. -1 is the empty name.
    const unsigned int buffer[] = {2, 0, 0, 0xFFFFFFFFu, 3, 1, 0, 0, 5, 2, 0, 0, 0xFFFFFFFFu, 4};
    EXPECT_EQ(OxSplineViewMath::lastPickedName(buffer, 14, 3), 4);
    EXPECT_EQ(OxSplineViewMath::lastPickedName(buffer, 14, 2), 5);
    EXPECT_EQ(OxSplineViewMath::lastPickedName(buffer, 14, 0), -1);
    const unsigned int empty[] = {1, 0, 0, 0xFFFFFFFFu};
    EXPECT_EQ(OxSplineViewMath::lastPickedName(empty, 4, 1), -1);
    // A count past the buffer's end reads no further.
    const unsigned int cut[] = {9, 0, 0, 7};
    EXPECT_EQ(OxSplineViewMath::lastPickedName(cut, 4, 1), 7);
}
