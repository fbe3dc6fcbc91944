/*
 * Computes the weight with which a bend joint moves a point. The constructor reads the rig and the
 * joint once into fields, and the weight methods read those fields alone, so later changes to
 * either need a new object. Weight turns the point into the joint's own frame, takes its angle
 * around the axis through AngleWeight, and multiplies that by EllipsoidWeight when the joint
 * applies its matrices.
 */
#include "ciobendweight.h"

#include "icio.h"

#include <cmath>

namespace {

using Vector = FMVector3T<double>;
using Matrix = FMMatrix44T<double>;

constexpr double kDegreesToRadians = 0.01745329;
constexpr double kFullTurn = 6.2831855;

// Turns u toward v, the two axes that follow the given one in cyclic order: axis 2 (Z) turns X
// toward Y. The row and column of the axis itself keep what the default Matrix holds.
Matrix bendRotation(int axis, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    Matrix rotation;
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    rotation.m[u][u] = c;
    rotation.m[u][v] = s;
    rotation.m[v][u] = -s;
    rotation.m[v][v] = c;
    return rotation;
}

// Looks at the upper 3x3 determinant alone, so translation plays no part. A NaN or infinite
// determinant counts as singular too.
bool bendMatrixSingular(const Matrix& matrix)
{
    const double(*m)[4] = matrix.m;
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[2][1] * m[1][2]) - m[1][0] * (m[0][1] * m[2][2] - m[2][1] * m[0][2]) +
                       m[2][0] * (m[0][1] * m[1][2] - m[1][1] * m[0][2]);
    return det == 0.0 || !std::isfinite(det);
}

Matrix bendJointMatrix(ICioPoserJoint* joint, bool dynamic)
{
    // Starts as the identity, so entries the joint leaves unwritten still form a usable matrix.
    float values[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    if (dynamic)
        joint->GetDynamicMatrix(values);
    else
        joint->GetStaticMatrix(values);
    double wide[16];
    for (int i = 0; i < 16; ++i)
        wide[i] = values[i];
    return Matrix::FromColumnMajor(wide);
}

// Whether the angle lies in [low, high], a range that wraps once around
// when high is not above low; *fraction tells how far in.
bool bendAngleInRange(double angle, double low, double high, double* fraction)
{
    // With low 3 and high -3, high becomes 3.283; an angle of -3.1 lies below low, becomes 3.183
    // and is in range at fraction 0.65. Equal ends become a full turn.
    if (high <= low) {
        high += kFullTurn;
        if (low > angle)
            angle += kFullTurn;
    }
    *fraction = (angle - low) / (high - low);
    return low <= angle && angle <= high;
}

double bendUnitOrZero(double weight)
{
    if (!std::isfinite(weight))
        return 0.0;
    return weight < 0.0 ? 0.0 : (weight > 1.0 ? 1.0 : weight);
}

} // namespace

CioBendWeight::CioBendWeight(ICioPoserRig* rig, ICioPoserJoint* joint)
{
    float x = 0, y = 0, z = 0;
    rig->GetCurrentOrigin(&x, &y, &z);
    m_center = {x, y, z};
    // Cleared so that no origin coordinate can pass for an angle.
    x = y = z = 0;
    rig->GetOrientation(&x, &y, &z);
    // R turns about X, then Y, then Z; its inverse is its transpose.
    const Matrix rotation =
        bendRotation(2, z * kDegreesToRadians) * bendRotation(1, y * kDegreesToRadians) * bendRotation(0, x * kDegreesToRadians);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            m_inverseOrientation.m[c][r] = rotation.m[r][c];

    m_applyAngles = joint->GetApplyAngles();
    float a = 0, b = 0, c = 0, d = 0;
    joint->GetAngles(&a, &b, &c, &d);
    m_angles[0] = a, m_angles[1] = b, m_angles[2] = c, m_angles[3] = d;
    m_axis = joint->GetAxis();
    m_applyMatrix = joint->GetApplyMatrix();
    m_dynamic = bendJointMatrix(joint, true);
    const Matrix fixed = bendJointMatrix(joint, false);
    // Weighed before any use of the inverses below: EllipsoidWeight returns 0 on this flag and
    // never touches them.
    m_singular = bendMatrixSingular(m_dynamic) || bendMatrixSingular(fixed);
    m_inverseDynamic = m_dynamic.Inverted();
    m_inverseStatic = fixed.Inverted();
}

double CioBendWeight::Weight(const Vector& position) const
{
    // The point relative to the centre, with the joint's orientation undone, so the axes below are
    // the joint's own.
    const Vector v = m_inverseOrientation.TransformCoordinate(position - m_center);
    double weight = 1.0;
    // Two middle angles alike weigh every angle 1: no angle to measure.
    if (m_applyAngles && m_angles[1] != m_angles[2]) {
        // The diagonal axes (XY, XZ, YZ) have no angle of their own: they count as 0.
        double angle = 0.0;
        if (m_axis == 0)
            angle = std::atan2(v.y, -v.z);
        else if (m_axis == 1)
            angle = std::atan2(v.z, v.x);
        else if (m_axis == 2)
            angle = std::atan2(v.y, v.x);
        weight = AngleWeight(angle, m_angles[0], m_angles[1], m_angles[2], m_angles[3]);
    }
    // The ellipsoids are tested with the turned point moved back to the centre's place. A weight
    // of 0 can't be raised by the product, so the work is skipped.
    if (m_applyMatrix && weight != 0.0)
        weight *= EllipsoidWeight(v + m_center);
    return bendUnitOrZero(weight);
}

// Full weight runs from c up to b, with ramps from d up to c and from b up to a. With a=2, b=1,
// c=-1, d=-2, the angle 1.25 gives 0.75 and -1.5 gives 0.5. Each pair is tested for equality
// before its range, because bendAngleInRange takes equal ends as the whole circle.
double CioBendWeight::AngleWeight(double angle, double a, double b, double c, double d)
{
    double fraction = 0.0;
    if (b == c || bendAngleInRange(angle, c, b, &fraction))
        return 1.0;
    if (c == d)
        return 0.0;
    if (bendAngleInRange(angle, d, c, &fraction))
        return bendUnitOrZero(fraction);
    if (a == b)
        return 1.0;
    if (bendAngleInRange(angle, b, a, &fraction))
        return bendUnitOrZero(1.0 - fraction);
    return 0.0;
}

double CioBendWeight::EllipsoidWeight(const Vector& position) const
{
    if (m_singular)
        return 0.0;
    // In this space the inner ellipsoid is the unit sphere, so a length below 1 means inside.
    const Vector inner = m_inverseDynamic.TransformCoordinate(position);
    const double innerLength = inner.Length();
    if (innerLength < 1.0)
        return 1.0;
    const Vector outer = m_inverseStatic.TransformCoordinate(position);
    if (outer.Length() > 1.0)
        return 0.0;
    // Scales the point onto the inner surface, then carries that surface point into the space
    // where the outer ellipsoid is the unit sphere. The length is at least 1 here, so the division
    // is sound.
    const Vector start = m_inverseStatic.TransformCoordinate(m_dynamic.TransformCoordinate(inner * (1.0 / innerLength)));
    const Vector direction = outer - start;
    // The point lies on the inner surface itself.
    if (direction.Dot(direction) == 0.0)
        return 1.0;
    // Where the line from the inner surface through the point leaves the unit sphere.
    const double qa = direction.Dot(direction), qb = 2.0 * start.Dot(direction), qc = start.Dot(start) - 1.0;
    const double discriminant = qb * qb - 4.0 * qa * qc;
    // Without a real root the exit stays at the point itself, which gives weight 0.
    Vector exit = outer;
    if (discriminant >= 0.0) {
        const double root = std::sqrt(discriminant);
        const double larger = (-qb + root) / (2.0 * qa), smaller = (-qb - root) / (2.0 * qa);
        exit = start + direction * (larger >= 0.0 ? larger : smaller);
    }
    const double span = (exit - start).Length();
    if (span == 0.0)
        return 0.0;
    // For spheres of radius 1 and 2 and a point at 1.5, start is 0.5, outer 0.75 and exit 1, so
    // the weight is 0.25 / 0.5 = 0.5.
    return bendUnitOrZero((exit - outer).Length() / span);
}
