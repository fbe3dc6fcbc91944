#pragma once

#include "u3dblock.h"
#include "u3dstring.h"

#include <QByteArray>

// One image of a texture, its bytes held until the file is written.
class U3DTextureContinuation : public U3DBlock {
public:
    static constexpr quint32 blockType = 0xFFFFFF5C;
    U3DTextureContinuation(const U3DString& name, quint32 imageIndex, const QByteArray& bytes)
        : U3DBlock(blockType), m_name(name), m_imageIndex(imageIndex), m_bytes(bytes)
    {
    }
    int writeData(U3DBitStream& stream) override;

private:
    U3DString m_name;
    quint32 m_imageIndex;
    QByteArray m_bytes;
};
