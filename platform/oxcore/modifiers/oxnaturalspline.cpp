/*
 * Keeps points in two parallel arrays, strictly ascending in x, and evaluates a smooth curve
 * through them. Edits only clear m_solved; getValue calls solve when it next needs a value between
 * the end points.
 */
#include "oxnaturalspline.h"

#include <algorithm>

void OxNaturalSpline::clear()
{
    m_x.clear();
    m_y.clear();
    m_solved = false;
}

int OxNaturalSpline::insertPoint(float x, float y)
{
    const int index = int(std::lower_bound(m_x.cbegin(), m_x.cend(), x) - m_x.cbegin());
    // Replacing y on an equal x keeps the x values distinct, so no interval has zero width to
    // divide by.
    if (index < m_x.size() && m_x.at(index) == x)
        m_y[index] = y;
    else {
        m_x.insert(index, x);
        m_y.insert(index, y);
    }
    m_solved = false;
    return index;
}

void OxNaturalSpline::setY(int index, float y)
{
    if (index >= 0 && index < m_y.size()) {
        m_y[index] = y;
        m_solved = false;
    }
}

bool OxNaturalSpline::deletePoint(int index)
{
    if (index < 0 || index >= m_x.size())
        return false;
    m_x.remove(index);
    m_y.remove(index);
    m_solved = false;
    return true;
}

// Second derivatives by the tridiagonal system of the natural spline.
void OxNaturalSpline::solve() const
{
    const int n = m_x.size();
    m_second.fill(0.0f, n);
    QVector<float> u(n, 0.0f);
    // Forward elimination: m_second holds the factors for now and u the right-hand sides, until
    // the loop below substitutes backwards. The ends stay 0. For (0,0), (1,1), (2,0) the middle
    // point gets factor -0.25 and u -3, so its second derivative becomes -3.
    for (int i = 1; i < n - 1; ++i) {
        const float sig = (m_x[i] - m_x[i - 1]) / (m_x[i + 1] - m_x[i - 1]);
        const float p = sig * m_second[i - 1] + 2.0f;
        m_second[i] = (sig - 1.0f) / p;
        const float slope = (m_y[i + 1] - m_y[i]) / (m_x[i + 1] - m_x[i]) - (m_y[i] - m_y[i - 1]) / (m_x[i] - m_x[i - 1]);
        u[i] = (6.0f * slope / (m_x[i + 1] - m_x[i - 1]) - sig * u[i - 1]) / p;
    }
    for (int k = n - 2; k >= 0; --k)
        m_second[k] = m_second[k] * m_second[k + 1] + u[k];
    m_solved = true;
}

float OxNaturalSpline::getValue(float x) const
{
    const int n = m_x.size();
    if (n == 0)
        return 0.0f;
    if (x <= m_x.first())
        return m_y.first();
    if (x >= m_x.last())
        return m_y.last();
    if (!m_solved)
        solve();
    // The returns above leave x strictly between the end points, so hi is at least 1 and below n.
    const int hi = int(std::upper_bound(m_x.cbegin(), m_x.cend(), x) - m_x.cbegin());
    const int lo = hi - 1;
    const float h = m_x[hi] - m_x[lo];
    const float a = (m_x[hi] - x) / h;
    const float b = (x - m_x[lo]) / h;
    return a * m_y[lo] + b * m_y[hi] + ((a * a * a - a) * m_second[lo] + (b * b * b - b) * m_second[hi]) * h * h / 6.0f;
}

void OxNaturalSpline::getMinMax(float& min, float& max) const
{
    if (m_y.isEmpty()) {
        min = max = 0.0f;
        return;
    }
    // Only the points count, and the curve may pass them: through y 0, 1, 1, 0 at x 0 to 3 it
    // reaches 1.15 at x 1.5.
    const auto range = std::minmax_element(m_y.cbegin(), m_y.cend());
    min = *range.first;
    max = *range.second;
}
