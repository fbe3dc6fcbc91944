#pragma once

#include "u3dnode.h"

// A node that places a view: a three-point perspective over the whole
// view port, without backdrops or overlays.
class U3DViewNode : public U3DNode {
public:
    static constexpr quint32 blockType = 0xFFFFFF24;
    U3DViewNode(const U3DString& name, const U3DString& resourceName) : U3DNode(blockType, name, resourceName) {}

    void setFieldOfView(float degrees) { m_fieldOfView = degrees; }

protected:
    void writeTail(U3DBitStream& stream) const override;

private:
    float m_nearClipping = 1.0f;
    float m_farClipping = 1000.0f;
    float m_fieldOfView = 30.0f;
    float m_portWidth = 1.0f;
    float m_portHeight = 1.0f;
    float m_portX = 0.0f;
    float m_portY = 0.0f;
};
