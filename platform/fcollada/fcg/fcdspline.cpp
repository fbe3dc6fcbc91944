/*
 * Keeps a spline's segments in step with its control vertices and hands degrees and knots out to
 * the NURBS segments. The order of calls matters: add all vertices first, then set the degrees,
 * then the knots, because the knot count depends on both.
 */
#include "fcdspline.h"

#include "fcdextra.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDSpline, FCDObject)

FCDSpline::FCDSpline(FCDocument* document) : FCDObject(document), m_extra(new FCDExtra(document, this)) {}

FCDSpline::~FCDSpline()
{
    m_extra->Release();
}

FCDSpline::ControlVertex& FCDSpline::AddControlVertex(FUDaeInterpolation::Interpolation interpolation, const FMVector3& position)
{
    m_vertices.push_back(ControlVertex());
    m_vertices.back().interpolation = interpolation;
    m_vertices.back().position = position;
    // Extending a NURBS run changes its vertex count, so the run loses any degree and knots it
    // had.
    Finish();
    return m_vertices.back();
}

size_t FCDSpline::GetNURBSSegmentCount() const
{
    size_t count = 0;
    for (const Segment& segment : m_segments)
        count += segment.interpolation == FUDaeInterpolation::NURBS ? 1 : 0;
    return count;
}

bool FCDSpline::SetDegrees(const std::vector<uint32_t>& degrees)
{
    if (degrees.size() != GetNURBSSegmentCount())
        return false;
    size_t next = 0;
    for (Segment& segment : m_segments)
        if (segment.interpolation == FUDaeInterpolation::NURBS)
            segment.degree = degrees[next++];
    SetDirtyFlag();
    return true;
}

bool FCDSpline::SetKnots(const std::vector<float>& knots)
{
    size_t needed = 0;
    // A segment of degree 3 with 4 vertices takes 8 knots; the shares are added up before anything
    // is written.
    for (const Segment& segment : m_segments)
        if (segment.interpolation == FUDaeInterpolation::NURBS)
            needed += segment.degree + segment.vertexCount + 1;
    if (knots.size() != needed)
        return false;
    size_t next = 0;
    for (Segment& segment : m_segments) {
        if (segment.interpolation != FUDaeInterpolation::NURBS)
            continue;
        const size_t share = segment.degree + segment.vertexCount + 1;
        segment.knots.assign(knots.begin() + long(next), knots.begin() + long(next + share));
        next += share;
    }
    SetDirtyFlag();
    return true;
}

void FCDSpline::Finish()
{
    std::vector<Segment> old;
    // The old segments are set aside for the comparison below while the list is rebuilt from
    // empty.
    old.swap(m_segments);
    for (size_t i = 0; i < m_vertices.size(); ++i) {
        // A new run starts wherever the interpolation changes: two LINEAR vertices followed by
        // four NURBS ones give runs at 0 with 2 vertices and at 2 with 4.
        if (m_segments.empty() || m_segments.back().interpolation != m_vertices[i].interpolation)
            m_segments.push_back(Segment{m_vertices[i].interpolation, i, 0, 0, {}});
        ++m_segments.back().vertexCount;
    }
    // A segment that did not change keeps its degree and knots.
    for (Segment& segment : m_segments)
        for (const Segment& before : old)
            if (before.interpolation == segment.interpolation && before.firstVertex == segment.firstVertex &&
                before.vertexCount == segment.vertexCount) {
                segment.degree = before.degree;
                segment.knots = before.knots;
            }
    SetDirtyFlag();
}
