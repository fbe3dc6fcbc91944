#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>

class OxNode;
class OxShape;
class OxU3DOutFile;
class OxVertexMesh;
class U3DNode;

// Writes a scene node with geometry as a model: its node chain (model node
// and shading modifier), one shader per material and its CLOD mesh. The
// geometry is in world space, so the model node's transform is the identity.
class OxNodeEncoder {
public:
    explicit OxNodeEncoder(OxNode* node) : m_node(node) {}
    virtual ~OxNodeEncoder() = default;

    // 0, also when the node has nothing to write; 98 for geometry of an
    // unsupported kind (its shaders and node chain are written).
    virtual unsigned encode(OxU3DOutFile& file);

protected:
    // The node's world transform turned into the file's Z-up frame, as the
    // 4x4 transform of a light or view node.
    static std::array<float, 16> zUpTransform(const OxNode& node);
    // A node chain named `name` holding `block`, parented to the world.
    static void addNodeChain(OxU3DOutFile& file, const QByteArray& name, std::unique_ptr<U3DNode> block,
                             const std::array<float, 16>& transform);
    static unsigned encodeModel(OxU3DOutFile& file, OxVertexMesh* geometry, const OxShape& shape, const QString& name);
    OxNode* node() const { return m_node; }

private:
    OxNode* m_node;
};
