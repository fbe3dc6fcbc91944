/*
 * Interpolates weights with the plain distance as radial function plus a polynomial part. One
 * matrix is built from the centres and eliminated once, then solved for each control, and each
 * solution is evaluated at the driver. When the centres lie nearly on one line, the polynomial
 * uses the distance along that line instead of x and y.
 */
#include "oxezmixersolver.h"

#include "oxpivotedelimination.h"
#include "oxvec3.h"

#include <cmath>

namespace oxezmixersolver {

OxVec3 directionBetween(const QPoint& from, const QPoint& to)
{
    OxVec3 v(float(to.x() - from.x()), float(to.y() - from.y()), 0.0f);
    v.normalize();
    return v;
}

// The radial part and the polynomial rows and columns of the system; row
// and column k + 1 belong to centre k.
OxDenseMatrix buildMatrix(const QVector<QPoint>& centres, const QVector<float>& along, bool collinear)
{
    const int n = centres.size();
    // The polynomial is 1, x, y, or just 1 and the distance along the line, since x and y of
    // centres on a line would make the columns dependent. Three centres give a 6 x 6 or a 5 x 5
    // system.
    const int m = n + (collinear ? 2 : 3);
    OxDenseMatrix a(m, m);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i != j)
                a(i + 1, j + 1) = OxEzMixerSolver::distance(centres[i], centres[j]);
    for (int k = 1; k <= n; ++k) {
        a(k, n + 1) = a(n + 1, k) = 1.0;
        if (collinear) {
            a(k, n + 2) = a(n + 2, k) = along[k - 1];
        } else {
            a(k, n + 2) = a(n + 2, k) = centres[k - 1].x();
            a(k, n + 3) = a(n + 3, k) = centres[k - 1].y();
        }
    }
    return a;
}

} // namespace oxezmixersolver

float OxEzMixerSolver::distance(const QPoint& a, const QPoint& b)
{
    const float dx = float(b.x() - a.x());
    const float dy = float(b.y() - a.y());
    return std::sqrt(dx * dx + dy * dy);
}

bool OxEzMixerSolver::isCollinear(const QVector<QPoint>& centres)
{
    // Reads the first two centres unchecked, so callers must pass at least two.
    const OxVec3 u = oxezmixersolver::directionBetween(centres[0], centres[1]);
    for (int k = 2; k < centres.size(); ++k) {
        const float q = u.dot(oxezmixersolver::directionBetween(centres[0], centres[k]));
        // The test is on the angle: with (0, 0) and (100, 0), a centre at (100, 40) gives q of
        // about 0.93 and passes, while (100, 100) gives 0.71 and fails.
        if (1.0f - std::fabs(q) > 0.1f)
            return false;
    }
    return true;
}

bool OxEzMixerSolver::computeWeights(const QVector<QPoint>& centres, const QPoint& driver, QVector<float>& weights)
{
    weights.clear();
    const int n = centres.size();
    if (n < 2)
        return false;
    const bool collinear = isCollinear(centres);
    const OxVec3 u = oxezmixersolver::directionBetween(centres[0], centres[1]);
    auto alongLine = [&](const QPoint& p) {
        return OxVec3(float(p.x() - centres[0].x()), float(p.y() - centres[0].y()), 0.0f).dot(u);
    };
    QVector<float> along(n, 0.0f);
    for (int k = 1; k < n; ++k)
        along[k] = alongLine(centres[k]);
    // The system is the same for every control: eliminated once.
    const OxPivotedElimination system(oxezmixersolver::buildMatrix(centres, along, collinear));
    QVector<float> toDriver(n);
    for (int j = 0; j < n; ++j)
        toDriver[j] = distance(centres[j], driver);

    QVector<float> result;
    OxDenseMatrix a;
    for (int i = 1; i <= n; ++i) {
        OxDenseMatrix e(n + (collinear ? 2 : 3), 1);
        // Asks for a solution that is 1 at centre i and 0 at the others.
        e(i, 1) = 1.0;
        if (!system.solve(e, a))
            return false;
        // For centres (0, 0) and (100, 0) with the driver at (25, 0), the radial factors are 0 and
        // the weights come out as 0.75 and 0.25.
        double w = collinear ? a(n + 1, 1) + a(n + 2, 1) * alongLine(driver)
                             : a(n + 1, 1) + a(n + 2, 1) * driver.x() + a(n + 3, 1) * driver.y();
        float radial = 0.0f;
        for (int j = 0; j < n; ++j)
            radial += float(a(j + 1, 1) * toDriver[j]);
        result.append(float(w + radial));
    }
    weights = result;
    return true;
}
