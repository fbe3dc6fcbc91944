#include "oxpivotedelimination.h"

#include <cmath>
#include <limits>

namespace {
// A pivot this small against its row's scale is what is left of a row that
// eliminated to nothing: the system is singular.
constexpr double kSingularPivot = 1e-12;
} // namespace

OxPivotedElimination::OxPivotedElimination(OxDenseMatrix a) : m_order(a.rows() + 1)
{
    const int n = a.rows();
    QVector<double> scale(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        m_order[i] = i;
        for (int j = 1; j <= n; ++j)
            scale[i] = std::max(scale[i], std::fabs(a(i, j)));
    }
    double sign = 1.0;
    for (int k = 1; k < n; ++k) {
        // The first of equal ratios wins; with none above 0 the pivot stays.
        int pivot = k;
        double best = 0.0;
        for (int i = k; i <= n; ++i) {
            const double ratio = std::fabs(a(m_order[i], k)) / scale[m_order[i]];
            if (ratio > best) {
                best = ratio;
                pivot = i;
            }
        }
        if (pivot != k) {
            std::swap(m_order[k], m_order[pivot]);
            sign = -sign;
        }
        for (int i = k + 1; i <= n; ++i) {
            const double m = a(m_order[i], k) / a(m_order[k], k);
            for (int j = k + 1; j <= n; ++j)
                a(m_order[i], j) -= m * a(m_order[k], j);
            a(m_order[i], k) = m;
        }
    }
    m_determinant = sign;
    for (int k = 1; k <= n; ++k) {
        const double pivot = a(m_order[k], k);
        m_determinant *= pivot;
        m_singular = m_singular || !(std::fabs(pivot) > kSingularPivot * scale[m_order[k]]);
    }
    if (m_singular)
        m_determinant = 0.0;
    m_factors = a;
}

// The right-hand side takes the same updates, in the same order, as when it
// is eliminated together with the matrix.
bool OxPivotedElimination::solve(OxDenseMatrix b, OxDenseMatrix& x) const
{
    const OxDenseMatrix& a = m_factors;
    const int n = a.rows();
    x = OxDenseMatrix(n, 1);
    if (!m_singular) {
        for (int k = 1; k < n; ++k)
            for (int i = k + 1; i <= n; ++i)
                b(m_order[i], 1) -= a(m_order[i], k) * b(m_order[k], 1);
        x(n, 1) = b(m_order[n], 1) / a(m_order[n], n);
        for (int i = n - 1; i >= 1; --i) {
            double sum = 0.0;
            for (int j = i + 1; j <= n; ++j)
                sum += a(m_order[i], j) * x(j, 1);
            x(i, 1) = (b(m_order[i], 1) - sum) / a(m_order[i], i);
        }
        bool finite = true;
        for (int i = 1; i <= n; ++i)
            finite = finite && std::isfinite(x(i, 1));
        if (finite)
            return true;
    }
    x.fill(std::numeric_limits<double>::quiet_NaN());
    return false;
}

double OxPivotedElimination::solveLinearSystem(const OxDenseMatrix& a, const OxDenseMatrix& b, OxDenseMatrix& x)
{
    const OxPivotedElimination elimination(a);
    elimination.solve(b, x);
    return elimination.determinant();
}
