/*
 * Writes a texture's size and type, then one short description per image with its byte count.
 */
#include "u3dtexturedeclaration.h"

#include "u3dbitstream.h"

namespace {

// Indexed by ImageType, so the order must follow the enum: Rgba = 2 gives 0x0F.
constexpr quint8 g_imageTypeCodes[] = {0x01, 0x0E, 0x0F, 0x10, 0x11};

// Red, green and blue together give 0x08 | 0x04 | 0x02 = 0x0E.
quint8 channelsOf(const U3DTextureInfo& image)
{
    return quint8((image.alpha ? 0x01 : 0) | (image.blue ? 0x02 : 0) | (image.green ? 0x04 : 0) | (image.red ? 0x08 : 0) |
                  (image.luminance ? 0x10 : 0));
}

} // namespace

U3DTextureDeclaration::U3DTextureDeclaration(const U3DString& name, quint32 width, quint32 height, ImageType type)
    : U3DBlock(blockType), m_name(name), m_height(height), m_width(width), m_type(type)
{
}

U3DTextureDeclaration::~U3DTextureDeclaration()
{
    for (U3DTextureInfo* image : m_images)
        delete image;
}

int U3DTextureDeclaration::writeData(U3DBitStream& stream)
{
    stream.writeString(m_name);
    // Height goes first, the reverse of the constructor's parameters.
    stream.writeU32(m_height);
    stream.writeU32(m_width);
    stream.writeU8(g_imageTypeCodes[m_type]);
    stream.writeU32(quint32(m_images.count()));
    for (const U3DTextureInfo* image : m_images) {
        // The written codes start at 1, so Png = 1 becomes 2.
        stream.writeU8(quint8(image->compression + 1));
        stream.writeU8(channelsOf(*image));
        stream.writeU16(0);
        stream.writeU32(image->byteCount);
    }
    return 0;
}
