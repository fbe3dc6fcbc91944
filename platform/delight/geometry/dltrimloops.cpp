/*
 * Flattens trim curves into closed polylines once, in make(), so that cutsAway() can answer for a
 * parameter point with plain edge tests. The curves of all loops lie end to end in the input
 * arrays, and running offsets for control points and knots pick each one out.
 */
#include "dltrimloops.h"

#include "dlnurbs.h"

#include <algorithm>

namespace dltrimloops {

constexpr int kStepsPerSpan = 16;

} // namespace dltrimloops

std::shared_ptr<const DlTrimLoops> DlTrimLoops::make(int nloops, const int* ncurves, const int* order, const float* knot,
                                                     const float* min, const float* max, const int* n, const float* u,
                                                     const float* v, const float* w, std::string* error)
{
    auto loops = std::make_shared<DlTrimLoops>();
    size_t curve = 0, point = 0, knotStart = 0;
    for (int loop = 0; loop < nloops; ++loop) {
        std::vector<std::pair<float, float>> polyline;
        for (int c = 0; c < ncurves[loop]; ++c, ++curve) {
            const int count = n[curve], k = order[curve];
            const float* knots = knot + knotStart;
            if (k < 2 || count < k || !dlnurbs::knotsValid(count, k, knots)) {
                *error = "curve " + std::to_string(curve) + " has inconsistent order, count or knots";
                return nullptr;
            }
            const float lo = std::max(min[curve], knots[k - 1]), hi = std::min(max[curve], knots[count]);
            // A curve of 4 points and order 4 has one span and 4 + 4 knots, and so gets 16 steps,
            // 17 points.
            const int steps = (count - k + 1) * dltrimloops::kStepsPerSpan;
            for (int s = 0; s <= steps; ++s) {
                const float t = lo + (hi - lo) * float(s) / float(steps);
                const std::vector<float> b = dlnurbs::basis(count, k, knots, t);
                float pu = 0, pv = 0, pw = 0;
                for (int i = 0; i < count; ++i) {
                    pu += b[size_t(i)] * u[point + size_t(i)];
                    pv += b[size_t(i)] * v[point + size_t(i)];
                    pw += b[size_t(i)] * w[point + size_t(i)];
                }
                // u and v come already multiplied by their weights, hence the division by the
                // summed weight.
                polyline.emplace_back(pw != 0 ? pu / pw : pu, pw != 0 ? pv / pw : pv);
            }
            point += size_t(count);
            knotStart += size_t(count + k);
        }
        // A loop without curves is left out: cutsAway() starts from size() - 1 and needs at least
        // one point.
        if (!polyline.empty())
            loops->m_loops.push_back(std::move(polyline));
    }
    return loops;
}

bool DlTrimLoops::cutsAway(float u, float v) const
{
    // Even-odd: count the loop edges a ray from the point towards +u crosses.
    bool inside = false;
    for (const auto& loop : m_loops)
        for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
            const auto& a = loop[i];
            const auto& b = loop[j];
            // The one-sided comparison counts a crossing through a shared vertex once and skips
            // level edges, so the division has no zero divisor.
            if ((a.second > v) != (b.second > v) && u < a.first + (v - a.second) * (b.first - a.first) / (b.second - a.second))
                inside = !inside;
        }
    return inside;
}
