#pragma once

#include "icio.h"
#include "oxcolladacornerindices.h"
#include "oxcolladapart.h"
#include "oxoxacolladaexporter.h"

#include <vector>

class OxObject;
class OxPolyMesh;
class OxShape;
class OxSubDMesh;
class OxVertexMesh;

// Fills geometry accumulators from the core library's meshes: positions,
// normals, texture coordinates and faces, each face under the symbol of its
// material; and bakes the chosen modifiers into a mesh before it is written.
class OxColladaMeshExport : public OxColladaPart<OxOXACOLLADAExporter::Private> {
public:
    using OxColladaPart::OxColladaPart;

    // From the shape's material indices to the accumulator's symbol indices;
    // a material without a symbol maps to the first symbol.
    std::vector<int> mapMaterialGroups(OxShape* shape, ICioGeometryAccumulator* accumulator);
    // Triangles, quads and polygons; false without mesh or accumulator.
    bool exportPolyMesh(OxPolyMesh* mesh, OxShape* shape, ICioGeometryAccumulator* accumulator);
    // Patches, those with equal third and fourth positions as triangles.
    bool exportSubDMesh(OxSubDMesh* mesh, OxShape* shape, ICioGeometryAccumulator* accumulator);
    // Applies the object's modifiers of the bake set to `mesh`, about the
    // origin of the object's node.
    void applyBakedModifiers(OxVertexMesh* mesh, OxObject* object);

private:
    // Positions, normals and (from a two-dimensional map only) texture
    // coordinates; the indices of the corners that refer to them.
    OxColladaCornerIndices writeVertices(OxPolyMesh* mesh, ICioGeometryAccumulator* accumulator);
};
