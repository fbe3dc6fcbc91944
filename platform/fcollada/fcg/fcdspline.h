#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fcdobject.h"
#include "fcollada_export.h"
#include "fmvector3.h"
#include "fudaeinterpolation.h"

class FCDExtra;

// A spline: control vertices, each with an interpolation and a position
// (BEZIER ones with tangents, NURBS ones with a weight). Runs of vertices of
// one interpolation form its segments; each NURBS segment has a degree and
// degree + vertices + 1 knots.
class FCOLLADA_EXPORT FCDSpline : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDSpline)
public:
    struct ControlVertex {
        FUDaeInterpolation::Interpolation interpolation = FUDaeInterpolation::LINEAR;
        FMVector3 position;
        FMVector3 inTangent;
        FMVector3 outTangent;
        float weight = 1.0f;
    };
    struct Segment {
        FUDaeInterpolation::Interpolation interpolation;
        size_t firstVertex;
        size_t vertexCount;
        uint32_t degree = 0;
        std::vector<float> knots;
    };

    explicit FCDSpline(FCDocument* document);
    ~FCDSpline() override;

    bool IsClosed() const { return m_closed; }
    void SetClosed(bool closed) { SetField(m_closed, closed); }
    FCDExtra* GetExtra() const { return m_extra; }

    const std::vector<ControlVertex>& GetControlVertices() const { return m_vertices; }
    // For moving a vertex; its interpolation changes only through a new spline.
    ControlVertex& GetControlVertex(size_t index) { return m_vertices[index]; }
    ControlVertex& AddControlVertex(FUDaeInterpolation::Interpolation interpolation, const FMVector3& position);

    // The runs of one interpolation, in order (as of the last Finish or change).
    const std::vector<Segment>& GetSegments() const { return m_segments; }
    size_t GetNURBSSegmentCount() const;
    // One degree per NURBS segment, in order; false (nothing changed) when
    // the count differs.
    bool SetDegrees(const std::vector<uint32_t>& degrees);
    // All NURBS segments' knots in order; false (nothing changed) unless the
    // count is the sum of degree + vertices + 1 over the NURBS segments.
    bool SetKnots(const std::vector<float>& knots);
    // Recomputes the segments from the control vertices; a segment that
    // changed loses its degree and knots.
    void Finish();

private:
    bool m_closed = false;
    FCDExtra* m_extra;
    std::vector<ControlVertex> m_vertices;
    std::vector<Segment> m_segments;
};
