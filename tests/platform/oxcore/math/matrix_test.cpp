/*
 * Checks the 4x4 matrix and the affine OxMatrix3 under the row-vector convention, in which the
 * left factor of a product acts first and the translation sits in the last row. Most expected
 * values come from multiplying known scalings, rotations and translations, then undoing or
 * splitting the product. Singular input has its own checks.
 */
#include "oxmatrix3.h"
#include "oxmatrix4.h"
#include "oxquat.h"

#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

// Scales, then turns, then moves. The unequal scale factors and the oblique axis make a wrong
// factor order visible.
OxMatrix4 sampleTransform()
{
    return OxMatrix4::scaling(OxVec3(2.0f, 0.5f, 3.0f)) * OxMatrix4::rotation(OxQuat(OxVec3(1, 2, 3), 0.9f)) *
           OxMatrix4::translation(OxVec3(4.0f, -5.0f, 6.0f));
}

// Counts Qt warnings while alive.
class MatrixWarningCounter {
public:
    // While installed, the handler counts messages of every type and does not pass them on. The
    // count restarts at 0 here.
    MatrixWarningCounter() : m_previous(qInstallMessageHandler(&MatrixWarningCounter::handle)) { s_count = 0; }
    ~MatrixWarningCounter() { qInstallMessageHandler(m_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString&) { ++s_count; }
    // Static because Qt takes a plain function pointer as handler; two counters alive at once
    // would share this count.
    static inline int s_count = 0;
    QtMessageHandler m_previous;
};

} // namespace

TEST(OxMatrix4, ConstructorFlagChoosesIdentityOrZero)
{
    const OxMatrix4 identity(true), zero(false);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(identity(r, c), r == c ? 1.0f : 0.0f);
            EXPECT_EQ(zero(r, c), 0.0f);
        }
}

TEST(OxMatrix4, RowVectorsApplyLeftFactorFirst)
{
    // (1, 1, 1) doubles to (2, 2, 2) and then moves to (3, 2, 2); the opposite order would give
    // (4, 2, 2). A vector ignores the translation.
    const OxMatrix4 m = OxMatrix4::scaling(OxVec3(2, 2, 2)) * OxMatrix4::translation(OxVec3(1, 0, 0));
    EXPECT_TRUE(m.transformPoint(OxVec3(1, 1, 1)).equals(OxVec3(3, 2, 2), 1e-6f));
    EXPECT_TRUE(m.transformVector(OxVec3(1, 1, 1)).equals(OxVec3(2, 2, 2), 1e-6f));
    EXPECT_TRUE(m.getTrans().equals(OxVec3(1, 0, 0), 1e-6f));
}

TEST(OxMatrix4, InverseUndoesTheTransform)
{
    const OxMatrix4 m = sampleTransform();
    EXPECT_TRUE((m * m.inverse()).equals(OxMatrix4(), 1e-5f));
    EXPECT_TRUE((m.inverse() * m).equals(OxMatrix4(), 1e-5f));

    OxMatrix4 projective = m;
    projective(0, 3) = 0.25f; // a non-affine matrix also inverts
    EXPECT_TRUE((projective * projective.inverse()).equals(OxMatrix4(), 1e-5f));
}

TEST(OxMatrix4, SingularInverseIsReportedAndGivesIdentity)
{
    MatrixWarningCounter warnings;
    // The zero tolerance demands the exact identity as the fallback. Each of the two singular
    // inverses adds one message to the count.
    EXPECT_TRUE(OxMatrix4(false).inverse().equals(OxMatrix4(), 0.0f));
    EXPECT_TRUE(OxMatrix3::scaling(OxVec3(1, 0, 1)).inverse().equals(OxMatrix3(), 0.0f));
    EXPECT_EQ(warnings.count(), 2);
}

TEST(OxMatrix4, TransposeSwapsRowsAndColumns)
{
    const OxMatrix4 m = sampleTransform();
    const OxMatrix4 t = m.transpose();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(t(r, c), m(c, r));
}

TEST(OxMatrix4, ScaleAlsoScalesTheTranslation)
{
    OxMatrix4 m = OxMatrix4::translation(OxVec3(1, 2, 3));
    // The translation becomes (10, 20, 30) and the point (1, 0, 0) becomes (10, 0, 0), together
    // (20, 20, 30). The corner element stays 1, so the matrix remains affine.
    m.scale(10.0f);
    EXPECT_TRUE(m.transformPoint(OxVec3(1, 0, 0)).equals(OxVec3(20, 20, 30), 1e-5f));
    EXPECT_EQ(m(3, 3), 1.0f);
}

TEST(OxMatrix4, DecomposeRecoversScaleRotationTranslation)
{
    const OxQuat rotation(OxVec3(1, 2, 3), 0.9f);
    // The second case mirrors X, so the sign has to come back in the scale, as a rotation cannot
    // hold it.
    const struct {
        OxVec3 scale;
    } cases[] = {{OxVec3(2.0f, 0.5f, 3.0f)}, {OxVec3(-1.5f, 1.0f, 2.0f)}};
    for (const auto& c : cases) {
        const OxMatrix4 m =
            OxMatrix4::scaling(c.scale) * OxMatrix4::rotation(rotation) * OxMatrix4::translation(OxVec3(4.0f, -5.0f, 6.0f));
        OxVec3 translation, scale;
        OxQuat rot;
        ASSERT_TRUE(m.decompose(translation, rot, scale));
        EXPECT_TRUE(translation.equals(OxVec3(4.0f, -5.0f, 6.0f), 1e-5f));
        EXPECT_TRUE(scale.equals(c.scale, 1e-5f)) << scale.x << " " << scale.y << " " << scale.z;
        const OxMatrix4 rebuilt = OxMatrix4::scaling(scale) * OxMatrix4::rotation(rot) * OxMatrix4::translation(translation);
        EXPECT_TRUE(rebuilt.equals(m, 1e-5f));
    }
    OxVec3 translation, scale;
    OxQuat rot;
    // With one axis flattened the rotation cannot be recovered, and decompose reports failure.
    EXPECT_FALSE(OxMatrix4::scaling(OxVec3(1, 0, 1)).decompose(translation, rot, scale));
}

TEST(OxMatrix3, AffineInverseAndWideningAgreeWithMatrix4)
{
    OxMatrix3 m = OxMatrix3::scaling(OxVec3(2.0f, 0.5f, 3.0f)) * OxMatrix3(OxQuat(OxVec3(1, 2, 3), 0.9f)) *
                  OxMatrix3::translation(OxVec3(4.0f, -5.0f, 6.0f));
    EXPECT_TRUE((m * m.inverse()).equals(OxMatrix3(), 1e-5f));
    const OxVec3 p(0.3f, -0.2f, 1.7f);
    EXPECT_TRUE(OxMatrix4(m).transformPoint(p).equals(m * p, 1e-5f));
    EXPECT_TRUE(OxMatrix4(m).equals(sampleTransform(), 1e-5f));

    // Four rows of three, the last being the translation. (0, 1, 0) picks the second row, (0, 0,
    // 1), and adding (7, 8, 9) gives (7, 8, 10).
    const float twelve[12] = {1, 0, 0, 0, 0, 1, 0, -1, 0, 7, 8, 9};
    OxMatrix3 loaded(false);
    loaded.setValue(twelve);
    EXPECT_TRUE(loaded.getTrans().equals(OxVec3(7, 8, 9), 0.0f));
    EXPECT_TRUE((loaded * OxVec3(0, 1, 0)).equals(OxVec3(7, 8, 10), 0.0f));
}
