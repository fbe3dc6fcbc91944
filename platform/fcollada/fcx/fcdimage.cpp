/*
 * Replaces an image's source or size and marks the image as changed.
 */
#include "fcdimage.h"

#include <tuple>

FU_IMPLEMENT_OBJECT_TYPE(FCDImage, FCDEntity)

void FCDImage::SetUri(const FUUri& uri)
{
    m_uri = uri;
    m_data.clear();
    SetDirtyFlag();
}

void FCDImage::SetImageData(const std::vector<uint8_t>& data)
{
    m_data = data;
    // Empty data drops the file reference too, leaving an embedded image without bytes.
    m_uri = FUUri();
    SetDirtyFlag();
}

void FCDImage::SetSize(uint32_t width, uint32_t height, uint32_t depth)
{
    SetFields(std::tie(m_width, m_height, m_depth), width, height, depth);
}
