#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "OxaCollada_export.h"
#include "fasdocobject.h"

// Reads a skin's "vertex_weights" element: the weights source, the
// influence count of each vertex and the interlaced (joint, weight index)
// pairs of "v".
class OXACOLLADA_EXPORT FASSkinWeights : public FASDocObject {
public:
    FASSkinWeights(FASImportDocument& importDocument, std::string& weightSourceId, std::vector<int32_t>& weightIndices,
                   std::vector<int32_t>& jointIndices, std::vector<uint32_t>& vertexCounts);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    void ReadInput(const char** attributes);
    void ReadPairs();
    // At most what the rest of the input can hold, one value per item.
    size_t CapByInput(uint64_t claimed) const;

    std::string& m_weightSourceId;
    std::vector<int32_t>& m_weightIndices;
    std::vector<int32_t>& m_jointIndices;
    std::vector<uint32_t>& m_vertexCounts;
    int32_t m_weightOffset = -1;
    int32_t m_jointOffset = -1;
    // Takes the values of offsets that are neither the joint nor the weight.
    std::vector<int32_t> m_ignored;
    int m_influenceTotal = 0;
};
