#pragma once

#include "u3dnode.h"

// A node that places a light resource.
class U3DLightNode : public U3DNode {
public:
    static constexpr quint32 blockType = 0xFFFFFF23;
    U3DLightNode(const U3DString& name, const U3DString& resourceName) : U3DNode(blockType, name, resourceName) {}

protected:
    void writeTail(U3DBitStream&) const override {}
};
