#pragma once

#include "u3dblock.h"
#include "u3dstring.h"

// A view resource: one render pass from the world's root, with no fog.
class U3DView : public U3DBlock {
public:
    static constexpr quint32 blockType = 0xFFFFFF52;
    explicit U3DView(const U3DString& name) : U3DBlock(blockType), m_name(name) {}
    int writeData(U3DBitStream& stream) override;

private:
    U3DString m_name;
};
