/*
 * Evaluates the basis functions, checks knots and gathers control points for rational B-splines.
 * The basis function assumes knots that knotsValid accepts.
 */
#include "dlnurbs.h"

std::vector<float> dlnurbs::basis(int n, int order, const float* knot, float t)
{
    std::vector<float> b(size_t(n + order), 0.0f);
    // Clamp to the last non-empty span so that t = max still evaluates.
    int span = -1;
    // The last match wins, so a t on an interior knot belongs to the span on its right.
    for (int i = order - 1; i < n; ++i)
        if (knot[i] <= t && t <= knot[i + 1] && knot[i] < knot[i + 1])
            span = i;
    if (span < 0)
        return std::vector<float>(size_t(n), 0.0f);
    // Starts from order 1 and raises it in place; ascending i reads b[i + 1] before it is
    // overwritten. With n = 2, order 2, knots 0 0 1 1 and t = 0.25 this gives 0.75, 0.25.
    b[size_t(span)] = 1;
    for (int k = 2; k <= order; ++k)
        for (int i = 0; i + k <= n + order - 1 && i < n + order - k; ++i) {
            const float d1 = knot[i + k - 1] - knot[i], d2 = knot[i + k] - knot[i + 1];
            const float a = d1 > 0 ? (t - knot[i]) / d1 * b[size_t(i)] : 0.0f;
            const float c = d2 > 0 ? (knot[i + k] - t) / d2 * b[size_t(i + 1)] : 0.0f;
            b[size_t(i)] = a + c;
        }
    b.resize(size_t(n));
    return b;
}

bool dlnurbs::knotsValid(int n, int order, const float* knot)
{
    for (int i = 0; i + 1 < n + order; ++i)
        if (knot[i] > knot[i + 1])
            return false;
    return true;
}

std::vector<float> dlnurbs::homogeneousPoints(const DlParamList& params)
{
    std::vector<float> cp;
    if (const DlParam* pw = params.find("Pw"))
        cp = pw->floats;
    else if (const DlParam* p = params.find("P"))
        for (size_t i = 0; i + 2 < p->floats.size(); i += 3)
            cp.insert(cp.end(), {p->floats[i], p->floats[i + 1], p->floats[i + 2], 1.0f});
    return cp;
}
