#pragma once

#include <cstdint>

#include "OxaCollada_export.h"
#include "fasobject.h"

// Reads the accessor of a source's technique_common: stride, count and
// offset (its params are skipped).
class OXACOLLADA_EXPORT FASDataSourceTechniqueCommon : public FASObject {
public:
    FASDataSourceTechniqueCommon(int32_t& stride, int32_t& count, int32_t& offset)
        : m_stride(stride), m_count(count), m_offset(offset)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    int32_t& m_stride;
    int32_t& m_count;
    int32_t& m_offset;
};
