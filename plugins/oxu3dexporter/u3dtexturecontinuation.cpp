/*
 * Writes the texture's name and image index, then the image bytes without a count.
 */
#include "u3dtexturecontinuation.h"

#include "u3dbitstream.h"

int U3DTextureContinuation::writeData(U3DBitStream& stream)
{
    stream.writeString(m_name);
    stream.writeU32(m_imageIndex);
    for (char byte : m_bytes)
        stream.writeU8(quint8(byte));
    return 0;
}
