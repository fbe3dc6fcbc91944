#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "fasinterlaceddata.h"

class FCDGeometryPolygons;
class FCDGeometryPolygonsInput;

// Reads one polygon set element ("triangles", "polygons", "polylist",
// "trifans", "tristrips", "lines", "linestrips" or "points"): its inputs by
// offset, the face vertex counts and the interlaced index tuples of its
// "p", "ph" and "h" elements. Inputs of one offset share one index list.
class OXACOLLADA_EXPORT FASPolygons : public FASDocObject {
public:
    FASPolygons(FASImportDocument& importDocument, FCDGeometryPolygons* polygons);
    ~FASPolygons() override;

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    void ReadInput(const char** attributes);
    // Sizes the face counts and makes the index lists and their reader, once.
    void Prepare();
    // Counts the tuples of the last "p" as a primitive, then turns pending
    // holes into hole faces (only for "polygons").
    void CompletePrimitive();
    void MergeHoles();
    // The face entry of the next primitive.
    void SetFaceEntry(uint32_t tuples);
    // Hands the index lists to the inputs and drops face entries the
    // indices cannot supply; one warning counts the faces left out, those
    // and the primitives beyond the declared count.
    void FinishIndices();
    // Room to reserve for a count the file claims: no more than the rest of
    // the input can hold, one value per two bytes.
    size_t CapByInput(uint64_t claimed, size_t valuesPerItem) const;

    FCDGeometryPolygons* m_polygons;
    bool m_noVcount = true;
    bool m_fixedSize = false;
    bool m_mergesHoles = false;
    uint32_t m_declaredCount = 0;
    std::vector<uint32_t> m_vcount;
    uint32_t m_primitives = 0;
    // Primitives of "p" elements beyond the declared count.
    uint64_t m_extraPrimitives = 0;
    std::vector<FCDGeometryPolygonsInput*> m_inputsByOffset;
    std::vector<std::vector<uint32_t>> m_indexLists;
    std::unique_ptr<FASInterlacedData<uint32_t>> m_reader;
    int m_currentTuples = 0;
    std::vector<int> m_holeTuples;
};
