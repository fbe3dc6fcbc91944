#pragma once

#include <memory>
#include <vector>

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "fassplinecontrolvertices.h"
#include "fmvector3.h"

class FASDataSource;
class FCDGeometrySpline;
class FCDSpline;

// Reads a "spline" or "spline_lod" element: its sources and control
// vertex inputs are collected, and the spline is built from them at the end
// tag. A trim spline of a surface comes without a container.
class OXACOLLADA_EXPORT FASSpline : public FASDocObject {
public:
    FASSpline(FASImportDocument& importDocument, FCDGeometrySpline* container, FCDSpline* spline = nullptr);
    ~FASSpline() override;

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    // Stops, keeping the control vertices added so far, at the first
    // problem; only as many control vertices as positions are made.
    void Build();
    // The values read by the spline's rules; false (reported) when the read fails.
    bool ReadPoints(FASSplineControlVertices::Slot slot, std::vector<FMVector3>& points) const;
    bool ReadFloats(FASSplineControlVertices::Slot slot, std::vector<float>& values) const;
    // Checks the slot's source holds data of the given stride (warning when it
    // does not); `values` is how many of its values may be read.
    bool ReadableSource(FASSplineControlVertices::Slot slot, int32_t stride, const FASDataSource*& source, size_t& values) const;

    FCDGeometrySpline* m_container;
    FCDSpline* m_spline;
    std::unique_ptr<FASSplineControlVertices> m_controlVertices;
    std::vector<std::unique_ptr<FASDataSource>> m_sources;
    bool m_closed = false;
};
