/*
 * Builds one linear system from the positions of the pose dots and solves it for each set of
 * values to be blended at the control point. Construction collects the positions, tests whether
 * they lie on a line, fills the matrix and eliminates it. interpolate then needs just a solve per
 * quantity and sums the weighted distances and the affine part. orthonormalize stands apart: it
 * uses none of this state and repairs the rotation rows of a given matrix.
 */
#include "oxstrinderblend.h"

#include "oxmatrix4.h"
#include "oxstrinderpose.h"
#include "oxvec3.h"

#include <cmath>

namespace {
// The dots' direction test allows |cos| this far from 1 (a single-precision constant).
constexpr float kCollinearTolerance = 0.1f;

OxVec3 direction(float fromX, float fromY, float toX, float toY)
{
    OxVec3 v(toX - fromX, toY - fromY, 0.0f);
    v.normalize();
    return v;
}
} // namespace

OxStrinderBlend::OxStrinderBlend(const QList<OxStrinderPose*>& poses, float x, float y)
    : m_controlX(x), m_controlY(y), m_elimination(buildSystem(poses))
{
}

const OxDenseMatrix& OxStrinderBlend::buildSystem(const QList<OxStrinderPose*>& poses)
{
    for (const OxStrinderPose* pose : poses) {
        m_x.append(pose->getX());
        m_y.append(pose->getY());
    }
    const int n = m_x.size();
    // Two dots always lie on a line, so the flag keeps its initial true.
    if (n > 2) {
        const OxVec3 u = direction(m_x[0], m_y[0], m_x[1], m_y[1]);
        for (int j = 2; j < n && m_collinear; ++j) {
            const float k = u.dot(direction(m_x[0], m_y[0], m_x[j], m_y[j]));
            // The absolute value lets dots lie on either side of the first one. With u = (1, 0), a
            // dot towards (1, 0.4) has cosine 0.93 and still counts as on the line; one towards
            // (1, 1) has 0.71 and makes the system planar.
            m_collinear = !(1.0 - std::fabs(double(k)) > double(kCollinearTolerance));
        }
    }
    // One row and column per dot plus those of the affine part: four dots give 6 x 6 on a line, 7
    // x 7 in a plane.
    m_matrix = OxDenseMatrix(n + (m_collinear ? 2 : 3), n + (m_collinear ? 2 : 3));
    buildKernel();
    if (m_collinear)
        buildCollinear();
    else
        buildPlanar();
    return m_matrix;
}

double OxStrinderBlend::distance(float px, float py, float qx, float qy)
{
    // From (0.9, 0) to (3.2, 4.7) the differences are 3 and 4, so the distance is 5.
    const int dx = int(qx) - int(px);
    const int dy = int(qy) - int(py);
    return std::sqrt(std::pow(double(dx), 2.0) + std::pow(double(dy), 2.0));
}

// Rows and columns count from 1 in the matrix: dot j is row j + 1.
void OxStrinderBlend::buildKernel()
{
    const int n = m_x.size();
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k)
            if (j != k)
                m_matrix(j + 1, k + 1) = distance(m_x[j], m_y[j], m_x[k], m_y[k]);
}

void OxStrinderBlend::buildCollinear()
{
    const int n = m_x.size();
    const OxVec3 u = direction(m_x[0], m_y[0], m_x[1], m_y[1]);
    // Signed distance from the first dot along the line, in the same coordinate as t below;
    // interpolate multiplies it by the slope.
    m_along = double(OxVec3(m_controlX - m_x[0], m_controlY - m_y[0], 0.0f).dot(u));
    for (int j = 0; j < n; ++j) {
        // The column carries the constant term; the mirrored row makes the dots' weights sum to
        // zero.
        m_matrix(j + 1, n + 1) = m_matrix(n + 1, j + 1) = 1.0;
        // The first dot is the origin of the line, so its coordinate is 0 and is not written.
        if (j >= 1) {
            const float t = OxVec3(m_x[j] - m_x[0], m_y[j] - m_y[0], 0.0f).dot(u);
            m_matrix(j + 1, n + 2) = m_matrix(n + 2, j + 1) = double(t);
        }
    }
}

void OxStrinderBlend::buildPlanar()
{
    const int n = m_x.size();
    for (int j = 0; j < n; ++j) {
        m_matrix(j + 1, n + 1) = m_matrix(n + 1, j + 1) = 1.0;
        // These are the untruncated positions, unlike those in the kernel, and interpolate uses
        // the untruncated control point to match.
        m_matrix(j + 1, n + 2) = m_matrix(n + 2, j + 1) = double(m_x[j]);
        m_matrix(j + 1, n + 3) = m_matrix(n + 3, j + 1) = double(m_y[j]);
    }
}

double OxStrinderBlend::interpolate(const QVector<double>& values) const
{
    const int n = m_x.size();
    OxDenseMatrix b(m_matrix.rows(), 1);
    // Missing values count as 0. The rows below the dots are not filled: they belong to the side
    // conditions, whose right side is zero.
    for (int j = 0; j < n; ++j)
        b(j + 1, 1) = values.value(j);
    OxDenseMatrix w;
    m_elimination.solve(b, w);
    double f = 0.0;
    for (int j = 0; j < n; ++j)
        f += w(j + 1, 1) * distance(m_controlX, m_controlY, m_x[j], m_y[j]);
    if (m_collinear)
        return f + (w(n + 1, 1) + w(n + 2, 1) * m_along);
    // The unknowns after the weights follow the column order of buildPlanar: constant, x, y.
    return f + (double(m_controlX) * w(n + 2, 1) + w(n + 1, 1) + double(m_controlY) * w(n + 3, 1));
}

// Each pass moves every row halfway towards the cross product of the other two, so the error is
// spread over the axes instead of favouring one. The rows must be right-handed, or the cross
// products point against them and the averages cancel. Scale is lost, as the rows come out with
// unit length.
void OxStrinderBlend::orthonormalize(OxMatrix4& m)
{
    OxVec3 a(m(0, 0), m(0, 1), m(0, 2));
    OxVec3 b(m(1, 0), m(1, 1), m(1, 2));
    OxVec3 c(m(2, 0), m(2, 1), m(2, 2));
    for (int iteration = 0; iteration < 10; ++iteration) {
        // All three targets are taken from the old rows before one of them changes.
        const OxVec3 a2 = b.cross(c).normalized();
        const OxVec3 b2 = c.cross(a).normalized();
        const OxVec3 c2 = a.cross(b).normalized();
        a = ((a + a2) * 0.5f).normalized();
        b = ((b + b2) * 0.5f).normalized();
        c = ((c + c2) * 0.5f).normalized();
        const float ab = a.dot(b);
        const float bc = b.dot(c);
        const float ca = c.dot(a);
        // Stops once the rows are nearly perpendicular; otherwise ten passes are the limit.
        if (ab * ab + bc * bc + ca * ca < 1e-6f)
            break;
    }
    const OxVec3 rows[3] = {a, b, c};
    for (int r = 0; r < 3; ++r) {
        m(r, 0) = rows[r].x;
        m(r, 1) = rows[r].y;
        m(r, 2) = rows[r].z;
    }
}
