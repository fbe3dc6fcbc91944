#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fcdobjectwithid.h"
#include "fcollada_export.h"
#include "fudaegeometryinput.h"

class FCDExtra;

// A data source of a mesh: float values in groups of the stride, with the
// input semantic they serve (FUDaeGeometryInput: 0 position, 2 normal,
// 5 texture coordinate ...).
class FCOLLADA_EXPORT FCDGeometrySource : public FCDObjectWithId {
    FU_DECLARE_OBJECT_TYPE(FCDGeometrySource)
public:
    FCDGeometrySource(FCDocument* document, FUDaeGeometryInput::Semantic type);
    ~FCDGeometrySource() override;

    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { SetField(m_name, name); }
    FUDaeGeometryInput::Semantic GetType() const { return m_type; }
    void SetType(FUDaeGeometryInput::Semantic type) { SetField(m_type, type); }

    const std::vector<float>& GetData() const { return m_data; }
    std::vector<float>& GetData() { return m_data; }
    void SetData(const std::vector<float>& data, uint32_t stride);
    uint32_t GetStride() const { return m_stride; }
    void SetStride(uint32_t stride);
    // The number of whole groups of the stride.
    size_t GetValueCount() const { return m_stride > 0 ? m_data.size() / m_stride : 0; }

    FCDExtra* GetExtra() const { return m_extra; }

private:
    std::string m_name;
    FUDaeGeometryInput::Semantic m_type;
    std::vector<float> m_data;
    uint32_t m_stride = 1;
    FCDExtra* m_extra;
};
