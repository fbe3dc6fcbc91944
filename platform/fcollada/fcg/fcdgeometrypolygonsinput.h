#pragma once

#include <cstdint>
#include <vector>

#include "fcdobject.h"
#include "fcollada_export.h"
#include "futrackedptr.h"

class FCDGeometryPolygons;
class FCDGeometrySource;

// One input of a polygon set: a source read at an offset of the set's
// index tuples, with its set number. Inputs of one offset share one index
// list, kept by the first of them.
class FCOLLADA_EXPORT FCDGeometryPolygonsInput : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDGeometryPolygonsInput)
public:
    FCDGeometryPolygonsInput(FCDocument* document, FCDGeometryPolygons* parent);

    FCDGeometryPolygons* GetParent() const { return m_parent; }
    FCDGeometrySource* GetSource() const { return m_source; }
    void SetSource(FCDGeometrySource* source);
    uint32_t GetOffset() const { return m_offset; }
    void SetOffset(uint32_t offset) { SetField(m_offset, offset); }
    int32_t GetSet() const { return m_set; }
    void SetSet(int32_t set) { SetField(m_set, set); }

    // The index list of this input's offset (owned by the first input of it).
    const std::vector<uint32_t>& GetIndices() const;
    std::vector<uint32_t>& GetIndices();
    void SetIndices(const std::vector<uint32_t>& indices) { GetIndices() = indices; }
    // True when this input keeps the index list of its offset.
    bool OwnsIndices() const;

private:
    friend class FCDGeometryPolygons;

    FCDGeometryPolygons* m_parent;
    FUTrackedPtr<FCDGeometrySource> m_source;
    uint32_t m_offset = 0;
    int32_t m_set = -1;
    std::vector<uint32_t> m_indices;
};
