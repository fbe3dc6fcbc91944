#include "oxezmixersolver.h"

#include "oxvec3.h"

#include <cmath>

namespace oxezmixersolver {

OxVec3 directionBetween(const QPoint& from, const QPoint& to)
{
    OxVec3 v(float(to.x() - from.x()), float(to.y() - from.y()), 0.0f);
    v.normalize();
    return v;
}

// The radial part and the polynomial rows and columns of the system.
QVector<QVector<double>> buildMatrix(const QVector<QPoint>& centres, const QVector<float>& along, bool collinear)
{
    const int n = centres.size();
    const int m = n + (collinear ? 2 : 3);
    QVector<QVector<double>> a(m, QVector<double>(m, 0.0));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i != j)
                a[i][j] = OxEzMixerSolver::distance(centres[i], centres[j]);
    for (int k = 0; k < n; ++k) {
        a[k][n] = a[n][k] = 1.0;
        if (collinear) {
            a[k][n + 1] = a[n + 1][k] = along[k];
        } else {
            a[k][n + 1] = a[n + 1][k] = centres[k].x();
            a[k][n + 2] = a[n + 2][k] = centres[k].y();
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
    const OxVec3 u = oxezmixersolver::directionBetween(centres[0], centres[1]);
    for (int k = 2; k < centres.size(); ++k) {
        const float q = u.dot(oxezmixersolver::directionBetween(centres[0], centres[k]));
        if (1.0f - std::fabs(q) > 0.1f)
            return false;
    }
    return true;
}

bool OxEzMixerSolver::solve(const QVector<QVector<double>>& matrix, const QVector<double>& rhs, QVector<double>& result)
{
    const int m = matrix.size();
    QVector<QVector<double>> a = matrix;
    QVector<double> b = rhs;
    QVector<double> scale(m, 0.0);
    QVector<int> order(m);
    for (int r = 0; r < m; ++r) {
        order[r] = r;
        for (double value : a[r])
            scale[r] = std::max(scale[r], std::fabs(value));
        if (!(scale[r] > 0.0))
            return false;
    }
    // A pivot this small relative to its row is the rounding residue of a
    // row that eliminated to zero: the system has no unique solution.
    const double tolerance = 1e-12;
    for (int k = 0; k < m; ++k) {
        int best = k;
        double bestRatio = std::fabs(a[order[k]][k]) / scale[order[k]];
        for (int place = k + 1; place < m; ++place) {
            const double ratio = std::fabs(a[order[place]][k]) / scale[order[place]];
            if (ratio > bestRatio) {
                best = place;
                bestRatio = ratio;
            }
        }
        if (!(bestRatio > tolerance))
            return false;
        std::swap(order[k], order[best]);
        const int pivot = order[k];
        for (int place = k + 1; place < m; ++place) {
            const int row = order[place];
            const double f = a[row][k] / a[pivot][k];
            for (int c = k + 1; c < m; ++c)
                a[row][c] -= f * a[pivot][c];
            b[row] -= f * b[pivot];
        }
    }
    result.fill(0.0, m);
    for (int k = m - 1; k >= 0; --k) {
        const int row = order[k];
        double sum = b[row];
        for (int j = k + 1; j < m; ++j)
            sum -= a[row][j] * result[j];
        result[k] = sum / a[row][k];
        if (!std::isfinite(result[k]))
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
    const QVector<QVector<double>> a = oxezmixersolver::buildMatrix(centres, along, collinear);
    QVector<float> toDriver(n);
    for (int j = 0; j < n; ++j)
        toDriver[j] = distance(centres[j], driver);

    QVector<float> result;
    QVector<double> coefficients;
    for (int i = 0; i < n; ++i) {
        QVector<double> e(a.size(), 0.0);
        e[i] = 1.0;
        if (!solve(a, e, coefficients))
            return false;
        double w = collinear ? coefficients[n] + coefficients[n + 1] * alongLine(driver)
                             : coefficients[n] + coefficients[n + 1] * driver.x() + coefficients[n + 2] * driver.y();
        float radial = 0.0f;
        for (int j = 0; j < n; ++j)
            radial += float(coefficients[j] * toDriver[j]);
        result.append(float(w + radial));
    }
    weights = result;
    return true;
}
