#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fcdobject.h"
#include "fcollada_export.h"
#include "fmvector3.h"
#include "fuobjectcontainer.h"

class FCDGeometryPSurface;
class FCDGeometrySpline;
class FCDSpline;

// A NURBS surface: degrees, closed flags and knots in U and V, weighted
// control vertices, the material symbol, trim groups of splines that cut
// it and a texture surface that maps it. A texture surface belongs to its
// surface and shares its place in the container.
class FCOLLADA_EXPORT FCDGeometryNURBSSurface : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDGeometryNURBSSurface)
public:
    FCDGeometryNURBSSurface(FCDocument* document, FCDGeometryPSurface* container);
    ~FCDGeometryNURBSSurface() override;

    FCDGeometryPSurface* GetContainer() const { return m_container; }
    // The position in the container (the owning surface's for a texture
    // surface); FCDGeometryPSurface::NOT_FOUND when there is none.
    size_t GetIndex() const;

    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { SetField(m_name, name); }
    const std::string& GetMaterial() const { return m_material; }
    void SetMaterial(const std::string& material) { SetField(m_material, material); }
    uint32_t GetUDegree() const { return m_uDegree; }
    uint32_t GetVDegree() const { return m_vDegree; }
    void SetDegrees(uint32_t u, uint32_t v);
    bool IsClosedU() const { return m_closedU; }
    bool IsClosedV() const { return m_closedV; }
    void SetClosed(bool u, bool v);
    bool GetFlipNormals() const { return m_flipNormals; }
    void SetFlipNormals(bool flip) { SetField(m_flipNormals, flip); }

    std::vector<FMVector3>& GetControlVertices() { return m_controlVertices; }
    const std::vector<FMVector3>& GetControlVertices() const { return m_controlVertices; }
    std::vector<float>& GetWeights() { return m_weights; }
    const std::vector<float>& GetWeights() const { return m_weights; }
    std::vector<float>& GetUKnots() { return m_uKnots; }
    const std::vector<float>& GetUKnots() const { return m_uKnots; }
    std::vector<float>& GetVKnots() { return m_vKnots; }
    const std::vector<float>& GetVKnots() const { return m_vKnots; }

    size_t GetTrimGroupCount() const { return m_trimGroups.size(); }
    FCDGeometrySpline* GetTrimGroup(size_t index) const { return m_trimGroups.at(index); }
    // Appends an empty trim group; returns its index.
    size_t AddTrimGroup();
    // A new spline in the trim group; null when there is no such group.
    FCDSpline* AddTrim(size_t group);

    FCDGeometryNURBSSurface* GetTextureSurface() const { return m_textureSurface.at(0); }
    // The texture surface, made on first use.
    FCDGeometryNURBSSurface* GetOrCreateTextureSurface();

private:
    FCDGeometryPSurface* m_container;
    const FCDGeometryNURBSSurface* m_owner = nullptr;
    std::string m_name;
    std::string m_material;
    uint32_t m_uDegree = 3;
    uint32_t m_vDegree = 3;
    bool m_closedU = false;
    bool m_closedV = false;
    bool m_flipNormals = false;
    std::vector<FMVector3> m_controlVertices;
    std::vector<float> m_weights;
    std::vector<float> m_uKnots;
    std::vector<float> m_vKnots;
    FUObjectContainer<FCDGeometrySpline> m_trimGroups;
    FUObjectContainer<FCDGeometryNURBSSurface> m_textureSurface;
};
