/*
 * Turns a scene node's current geometry into a model: a modifier chain with the model node and its
 * shading, the shaders of its materials, and the mesh itself. Parts of one model find each other
 * by the unique model name. Camera and light encoders override encode() and use zUpTransform() and
 * addNodeChain() for their own nodes.
 */
#include "oxnodeencoder.h"

#include "oxexporter.h"
#include "oxmatrix3.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxshape.h"
#include "oxsubdmesh.h"
#include "oxtsharedpointer.h"
#include "oxu3dmeshwriter.h"
#include "oxu3doutfile.h"
#include "oxu3dshaderencoder.h"
#include "u3dmodelnode.h"
#include "u3dmodifierchain.h"
#include "u3dnode.h"
#include "u3dshadingmodifier.h"

// A node without an object, a current shape or cached geometry writes nothing and still returns 0.
// Geometry is only asked for when there is a shape, so shape is valid once geometry is.
unsigned OxNodeEncoder::encode(OxU3DOutFile& file)
{
    OxObject* object = m_node->getObject();
    const OxShape* shape = object ? object->getCurrentShape() : nullptr;
    const OxTSharedPointer<OxVertexMesh> geometry(shape ? object->getCachedGeom(*m_node) : nullptr);
    if (!geometry)
        return 0;
    return encodeModel(file, geometry.get(), *shape, m_node->getName());
}

// The world transform is multiplied by a quarter turn about X, then widened from four rows of
// three to four rows of four. The translation, values 9 to 11, lands at 12 to 14; the added column
// is 0 but for the last element, which is 1.
std::array<float, 16> OxNodeEncoder::zUpTransform(const OxNode& node)
{
    const OxMatrix3 turned = node.getWSTransform() * OxMatrix3::xRotation(1.5707963f);
    const float* values = turned.getValue();
    std::array<float, 16> transform{};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            transform[size_t(row * 4 + column)] = values[row * 3 + column];
    transform[15] = 1.0f;
    return transform;
}

// Takes ownership of the node and gives it its parent and transform first, because the pointer is
// empty once it has been moved into the chain.
void OxNodeEncoder::addNodeChain(OxU3DOutFile& file, const QByteArray& name, std::unique_ptr<U3DNode> block,
                                 const std::array<float, 16>& transform)
{
    U3DNodeParent world;
    world.transform = transform;
    block->addParent(world);
    auto chain = std::make_unique<U3DModifierChain>(name);
    chain->append(std::move(block));
    file.addDeclaration(std::move(chain));
}

// Geometry that is neither a subdivision nor a polygon mesh ends in WriteFailed.
unsigned OxNodeEncoder::encodeModel(OxU3DOutFile& file, OxVertexMesh* geometry, const OxShape& shape, const QString& name)
{
    const QByteArray modelName = file.uniqueName(name.toUtf8());
    auto chain = std::make_unique<U3DModifierChain>(modelName);
    auto model = std::make_unique<U3DModelNode>(modelName, modelName);
    // The model gets a default parent with no transform set here, unlike the views and lights that
    // pass through addNodeChain().
    model->addParent(U3DNodeParent());
    chain->append(std::move(model));

    auto shading = std::make_unique<U3DShadingModifier>(modelName);
    OxU3DShaderEncoder shaders(file);
    for (int i = 0; i < shape.getNumMaterials(); ++i) {
        OxMaterial* material = shape.getMaterial(i);
        if (!material)
            continue;
        // Materials may share a name within the scene, so each gets a unique one, used both in the
        // shading list and for the shader it refers to.
        const QByteArray shaderName = file.uniqueName(material->getName().toUtf8());
        U3DStringList shaderNames;
        shaderNames.append(shaderName);
        shading->addShading(shaderNames);
        shaders.addShader(shaderName, material);
    }
    // The shading modifier follows the model node in the chain, and the chain is handed to the
    // file only when both are in it, since the move leaves nothing to append to.
    chain->append(std::move(shading));
    file.addDeclaration(std::move(chain));

    // A subdivision control mesh is also a polygon mesh: it is asked first.
    if (auto* subdivision = qobject_cast<OxSubDMesh*>(geometry))
        OxU3DMeshWriter::writeSubDMesh(file, modelName, subdivision);
    else if (auto* polygons = qobject_cast<OxPolyMesh*>(geometry))
        OxU3DMeshWriter::writePolyMesh(file, modelName, polygons);
    else
        return OxExporter::WriteFailed;
    return 0;
}
