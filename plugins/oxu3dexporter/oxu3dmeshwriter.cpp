/*
 * Builds one OxU3DMeshSource per mesh and makes two blocks from it: a declaration inside a model
 * resource chain, and a continuation that takes the source over. Since both use the same source,
 * the declared counts match the faces it delivers.
 */
#include "oxu3dmeshwriter.h"

#include "oxpolymesh.h"
#include "oxu3dmeshsource.h"
#include "oxu3dpolymeshbase.h"
#include "oxu3dsubdmeshbase.h"
#include "u3dcloddeclaration.h"
#include "u3dfile.h"
#include "u3dmodifierchain.h"

namespace {

std::unique_ptr<U3DClodDeclaration> declarationOf(const OxU3DMeshSource& source)
{
    auto declaration = std::make_unique<U3DClodDeclaration>(source.modelName());
    declaration->excludeNormals = source.excludeNormals();
    declaration->faceCount = source.faceCount();
    declaration->positionCount = source.positionCount();
    declaration->normalCount = source.normalCount();
    declaration->textureCoordinateCount = source.textureCoordinateCount();
    // The ids run from 0 without gaps, so a triangle's shading number can serve as the index into
    // this list.
    for (quint32 i = 0; i < source.shadingCount(); ++i) {
        U3DShadingAttributes shading;
        shading.textureLayerCount = source.textureLayerCount();
        shading.originalShadingId = i;
        declaration->shadings.append(shading);
    }
    return declaration;
}

// Base is the continuation type; it must be constructible from the name and the source.
template <class Base> void writeMesh(U3DFile& file, std::unique_ptr<OxU3DMeshSource> source)
{
    auto chain = std::make_unique<U3DModifierChain>(source->modelName());
    chain->setChainType(U3DModifierChain::ModelResourceChain);
    chain->append(declarationOf(*source));
    file.addDeclaration(std::move(chain));
    // The name and the declaration are taken first, because source is null after the move below.
    const QByteArray name = source->modelName();
    file.addContinuation(std::make_unique<Base>(name, std::move(source)));
}

} // namespace

void OxU3DMeshWriter::writePolyMesh(U3DFile& file, const QByteArray& modelName, OxPolyMesh* mesh)
{
    writeMesh<OxU3DPolyMeshBase>(file, std::make_unique<OxU3DMeshSource>(modelName, mesh));
}

void OxU3DMeshWriter::writeSubDMesh(U3DFile& file, const QByteArray& modelName, OxSubDMesh* mesh)
{
    writeMesh<OxU3DSubDMeshBase>(file, std::make_unique<OxU3DMeshSource>(modelName, mesh));
}
