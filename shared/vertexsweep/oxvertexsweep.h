#pragma once

#include "oxvec3.h"

#include <QVector>

// The vertices of a mesh ordered by x, so that a search near a point tries
// only those whose x lies near enough instead of all of them. Gaps in x are
// reported a hair smaller, and reaches taken a hair wider, than they are, so
// that single-precision rounding of a distance never loses a vertex: the
// caller's own distance test decides, and its result equals a plain scan's.
class OxVertexSweep {
public:
    OxVertexSweep(const OxVec3* vertices, int count);

    // Calls `visit(index, gap)` for the vertices in order of their gap in x
    // from `x`, nearest first, until it returns false.
    template <class Visit> void visitOutwards(float x, Visit visit) const;
    // Calls `visit(index)` for every vertex whose x lies within `reach` of `x`.
    template <class Visit> void visitWithin(float x, double reach, Visit visit) const;

private:
    int firstNotBelow(double x) const;

    QVector<double> m_xs;   // ascending
    QVector<int> m_indices; // of the vertex at each place of m_xs
};

namespace oxvertexsweep {
constexpr double kSlack = 1e-5;
}

template <class Visit> void OxVertexSweep::visitOutwards(float x, Visit visit) const
{
    const double at = x;
    int below = firstNotBelow(at) - 1;
    int above = below + 1;
    while (below >= 0 || above < m_xs.size()) {
        const double belowGap = below >= 0 ? at - m_xs[below] : 1e300;
        const double aboveGap = above < m_xs.size() ? m_xs[above] - at : 1e300;
        const bool takeBelow = belowGap <= aboveGap;
        const int place = takeBelow ? below-- : above++;
        if (!visit(m_indices[place], (takeBelow ? belowGap : aboveGap) * (1.0 - oxvertexsweep::kSlack)))
            return;
    }
}

template <class Visit> void OxVertexSweep::visitWithin(float x, double reach, Visit visit) const
{
    const double wide = reach * (1.0 + oxvertexsweep::kSlack);
    for (int place = firstNotBelow(double(x) - wide); place < m_xs.size() && m_xs[place] <= double(x) + wide; ++place)
        visit(m_indices[place]);
}
