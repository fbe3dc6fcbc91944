#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fcdentity.h"
#include "fcollada_export.h"
#include "fuuri.h"

// An image: a file reference or embedded bytes (setting one clears the
// other), its size and whether it may be stored compressed. An image with
// no file reference is an embedded one, even without bytes.
class FCOLLADA_EXPORT FCDImage : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDImage)
public:
    explicit FCDImage(FCDocument* document) : FCDEntity(document) {}

    Type GetType() const override { return IMAGE; }

    const FUUri& GetUri() const { return m_uri; }
    void SetUri(const FUUri& uri);
    const std::vector<uint8_t>& GetImageData() const { return m_data; }
    void SetImageData(const std::vector<uint8_t>& data);
    bool HasImageData() const { return !m_data.empty(); }

    uint32_t GetWidth() const { return m_width; }
    uint32_t GetHeight() const { return m_height; }
    uint32_t GetDepth() const { return m_depth; }
    void SetSize(uint32_t width, uint32_t height, uint32_t depth = 0);
    bool IsCompressible() const { return m_compressible; }
    void SetCompressible(bool compressible) { SetField(m_compressible, compressible); }

private:
    FUUri m_uri;
    std::vector<uint8_t> m_data;
    uint32_t m_width = 0, m_height = 0, m_depth = 0;
    bool m_compressible = false;
};
