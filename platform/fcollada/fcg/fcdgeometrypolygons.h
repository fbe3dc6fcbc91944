#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fcdobject.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDExtra;
class FCDGeometryMesh;
class FCDGeometryPolygonsInput;
class FCDGeometrySource;

// A polygon set of a mesh: its primitive type, inputs, the vertex count of
// every face entry (hole entries listed in holeFaces belong to the face
// before them), the material symbol and an extra.
class FCOLLADA_EXPORT FCDGeometryPolygons : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDGeometryPolygons)
public:
    enum PrimitiveType { LINES = 0, LINE_STRIPS, POLYGONS, TRIANGLE_FANS, TRIANGLE_STRIPS, POINTS };

    FCDGeometryPolygons(FCDocument* document, FCDGeometryMesh* parent);
    ~FCDGeometryPolygons() override;

    FCDGeometryMesh* GetParent() const { return m_parent; }
    PrimitiveType GetPrimitiveType() const { return m_primitiveType; }
    void SetPrimitiveType(PrimitiveType type) { SetField(m_primitiveType, type); }

    size_t GetInputCount() const { return m_inputs.size(); }
    FCDGeometryPolygonsInput* GetInput(size_t index) const { return m_inputs.at(index); }
    FCDGeometryPolygonsInput* AddInput(FCDGeometrySource* source, uint32_t offset);
    FCDGeometryPolygonsInput* FindInput(const FCDGeometrySource* source) const;
    // The first input of the offset, which keeps its index list; null when none.
    FCDGeometryPolygonsInput* FindIndicesOwner(uint32_t offset) const;

    const std::vector<uint32_t>& GetFaceVertexCounts() const { return m_faceVertexCounts; }
    std::vector<uint32_t>& GetFaceVertexCounts() { return m_faceVertexCounts; }
    const std::vector<uint32_t>& GetHoleFaces() const { return m_holeFaces; }
    void SetHoleFaces(const std::vector<uint32_t>& holes) { SetField(m_holeFaces, holes); }
    // Face entries that are not holes.
    size_t GetFaceCount() const;
    size_t GetHoleCount() const { return m_holeFaces.size(); }
    // The index of the first vertex of face i (holes counted with their face),
    // as of the last Recalculate.
    uint32_t GetFaceVertexOffset(size_t face) const { return face < m_faceOffsets.size() ? m_faceOffsets[face] : 0; }
    size_t GetFaceVertexCount() const { return m_faceVertexTotal; }
    // Recomputes the face-vertex offsets and the vertex total.
    void Recalculate();

    const std::string& GetMaterialSemantic() const { return m_materialSemantic; }
    void SetMaterialSemantic(const std::string& symbol) { SetField(m_materialSemantic, symbol); }
    FCDExtra* GetExtra() const { return m_extra; }

private:
    bool IsHole(size_t entry) const;

    FCDGeometryMesh* m_parent;
    PrimitiveType m_primitiveType = POLYGONS;
    FUObjectContainer<FCDGeometryPolygonsInput> m_inputs;
    std::vector<uint32_t> m_faceVertexCounts;
    std::vector<uint32_t> m_holeFaces;
    std::vector<uint32_t> m_faceOffsets;
    size_t m_faceVertexTotal = 0;
    std::string m_materialSemantic;
    FCDExtra* m_extra;
};
