/*
 * Fills the weight source id, the two index lists and the vertex counts of a skin, all held by
 * reference. The input elements and vcount must come before v, since ReadPairs needs both offsets
 * and the counts to lay out the interleaved indices. EndElement then brings both index lists to
 * one length.
 */
#include "fasskinweights.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasinterlaceddata.h"
#include "fasparsercontext.h"
#include "fasprimitivelistdirect.h"
#include "fasskinjoints.h"
#include "fuerror.h"

FASSkinWeights::FASSkinWeights(FASImportDocument& importDocument, std::string& weightSourceId,
                               std::vector<int32_t>& weightIndices, std::vector<int32_t>& jointIndices,
                               std::vector<uint32_t>& vertexCounts)
    : FASDocObject(importDocument), m_weightSourceId(weightSourceId), m_weightIndices(weightIndices),
      m_jointIndices(jointIndices), m_vertexCounts(vertexCounts)
{
}

// Limits a count claimed by the file to what its remaining text could hold: with 100 characters
// left, at most 51 values.
size_t FASSkinWeights::CapByInput(uint64_t claimed) const
{
    // Every value takes at least one character and a separator.
    const uint64_t room = GetParserContext()->GetRemainingInput() / 2 + 1;
    return size_t(std::min(claimed, room));
}

bool FASSkinWeights::BeginElement(const char*, const char** attributes)
{
    m_vertexCounts.reserve(CapByInput(ReadCountAttribute(attributes)));
    return true;
}

bool FASSkinWeights::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "input") == 0)
        ReadInput(attributes);
    else if (std::strcmp(name, "vcount") == 0)
        PushChild(new FASPrimitiveListDirect<uint32_t>(GetImportDocument(), m_vertexCounts));
    else if (std::strcmp(name, "v") == 0)
        ReadPairs();
    else if (std::strcmp(name, "extra") != 0)
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT, GetLineNumber());
    return true;
}

void FASSkinWeights::ReadInput(const char** attributes)
{
    const char* semantic = nullptr;
    const char* source = nullptr;
    int32_t offset = -1;
    if (!FASSkinJoints::ReadInput(attributes, semantic, source, &offset, GetLineNumber()))
        return;
    // An offset beyond what the rest of the input can hold would only size a table.
    if (size_t(offset) >= CapByInput(UINT64_MAX)) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_PROPERTY, GetLineNumber());
        return;
    }
    // Only the offset of JOINT is used here; its source is dropped, and FASSkin takes the joint
    // names from the joints element.
    if (std::strcmp(semantic, "JOINT") == 0) {
        m_jointOffset = offset;
    } else if (std::strcmp(semantic, "WEIGHT") == 0) {
        m_weightSourceId = source;
        m_weightOffset = offset;
    } else {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_INPUT_SEMANTIC, GetLineNumber());
    }
}

void FASSkinWeights::ReadPairs()
{
    // Equal offsets, or an offset between them, would leave one list without values.
    const int32_t first = std::min(m_jointOffset, m_weightOffset);
    const int32_t last = std::max(m_jointOffset, m_weightOffset);
    // ReadInput never stores a negative offset, so a negative first means that an input was not
    // read.
    if (first < 0 || last != first + 1) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_INPUT, GetLineNumber());
        return;
    }
    if (m_vertexCounts.empty()) {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::NO_VERTEX_COUNTS, GetLineNumber());
        return;
    }
    // Summed in 64 bits, since adding up 32-bit counts could wrap.
    const uint64_t total = std::accumulate(m_vertexCounts.begin(), m_vertexCounts.end(), uint64_t(0));
    // One slot for each offset, with those below the pair going to m_ignored: offsets 2 and 3 give
    // four slots, of which 0 and 1 are ignored.
    std::vector<std::vector<int32_t>*> table(size_t(last) + 1, &m_ignored);
    table[size_t(m_jointOffset)] = &m_jointIndices;
    table[size_t(m_weightOffset)] = &m_weightIndices;
    const size_t reserve = CapByInput(total);
    m_jointIndices.reserve(reserve);
    m_weightIndices.reserve(reserve);
    // The total is kept in an int, so a larger sum is held at INT32_MAX instead of turning
    // negative.
    m_influenceTotal = int(std::min<uint64_t>(total, INT32_MAX));
    PushChild(new FASInterlacedData<int32_t>(std::move(table), &m_influenceTotal, true));
}

bool FASSkinWeights::EndElement()
{
    const size_t total = size_t(std::max(m_influenceTotal, 0));
    // Cuts or pads both lists to the total: 3 pairs read of 5 gain two entries with joint -1 and
    // weight index 0. FASSkin::EndElement rejects lists of unequal length.
    m_jointIndices.resize(total, -1);
    m_weightIndices.resize(total, 0);
    return true;
}
