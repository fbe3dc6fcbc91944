#pragma once

#include "u3dblock.h"
#include "u3dnodeparent.h"
#include "u3dstring.h"
#include "u3dtlist.h"

// A node of the scene graph: its name, its parents and the resource it shows.
class U3DNode : public U3DBlock {
public:
    U3DNode(quint32 type, const U3DString& name, const U3DString& resourceName);

    void addParent(const U3DNodeParent& parent) { m_parents.append(parent); }
    int writeData(U3DBitStream& stream) override;
    virtual void writeParents(U3DBitStream& stream) const;

protected:
    // What the node kind writes after its resource name.
    virtual void writeTail(U3DBitStream& stream) const = 0;

private:
    U3DString m_name;
    U3DTList<U3DNodeParent> m_parents;
    U3DString m_resourceName;
};
