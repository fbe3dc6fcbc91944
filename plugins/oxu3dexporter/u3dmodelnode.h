#pragma once

#include "u3dnode.h"

// A node that shows a model resource, front and back.
class U3DModelNode : public U3DNode {
public:
    static constexpr quint32 blockType = 0xFFFFFF22;
    U3DModelNode(const U3DString& name, const U3DString& resourceName) : U3DNode(blockType, name, resourceName) {}

protected:
    void writeTail(U3DBitStream& stream) const override;

private:
    quint32 m_visibility = 3;
};
