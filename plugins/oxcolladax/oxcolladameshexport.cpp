/*
 * Writes meshes into a geometry accumulator. Both mesh exports follow the same order: material
 * indices are mapped to symbol indices, the vertex arrays are handed over, room is reserved, and
 * then faces are added with corner indices that refer to those arrays. Baking modifiers is a
 * separate step that changes the mesh in place, so it has to be done before the mesh is exported.
 */
#include "oxcolladameshexport.h"

#include "oxcolladacornerindices.h"
#include "oxcolladaexportoptions.h"
#include "oxcolladamaterialexport.h"
#include "oxmap.h"
#include "oxmodifier.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxshape.h"
#include "oxsubdmesh.h"

#include <type_traits>

namespace {

// The arrays are passed on through a reinterpret_cast, so padding or an extra member in these
// types would shift each value after the first. The asserts turn that into a build error.
static_assert(sizeof(OxVec3) == 3 * sizeof(float) && std::is_standard_layout<OxVec3>::value,
              "positions and normals are handed over as packed floats");
static_assert(sizeof(OxPnt2) == 2 * sizeof(float) && std::is_standard_layout<OxPnt2>::value,
              "texture coordinates are handed over as packed floats");

// Faces whose material has no symbol go to the first symbol.
int groupOf(const std::vector<int>& groups, int material)
{
    // The bounds check also covers a negative material index and a shape without materials, where
    // the table is empty.
    return material >= 0 && material < int(groups.size()) ? groups[size_t(material)] : 0;
}

// The corners of a triangle or quad, each as (position, normal, texture coordinate).
template <class Face>
void addFace(ICioGeometryAccumulator* accumulator, OxColladaCornerIndices& indices, const Face& face, int corners, int material)
{
    // Room for four corners of three indices. A triangle fills and passes only the first nine, so
    // the rest must not be read for it.
    int c[12];
    for (int i = 0; i < corners; ++i) {
        c[3 * i] = face.vertex[i];
        // The normal lookup gets the vertex index as well as the normal index, while texture
        // coordinates are looked up by their own index alone.
        c[3 * i + 1] = indices.normal(face.vertex[i], face.normal[i]);
        c[3 * i + 2] = indices.uv(face.uv[i]);
    }
    if (corners == 3)
        accumulator->AddTriangle(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], material);
    else
        accumulator->AddQuad(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], material);
}

} // namespace

std::vector<int> OxColladaMeshExport::mapMaterialGroups(OxShape* shape, ICioGeometryAccumulator* accumulator)
{
    OxColladaMaterialExport materials(d);
    // Entries start at 0, so a material that cannot be exported keeps the first symbol. If the
    // middle one of three materials fails, the table can read 0, 0, 1.
    std::vector<int> groups(size_t(shape->getNumMaterials()), 0);
    for (int i = 0; i < shape->getNumMaterials(); ++i) {
        if (ICioMaterial* material = materials.exportMaterial(shape->getMaterial(i)))
            groups[size_t(i)] = accumulator->FindOrAddMaterial(material->GetId());
    }
    return groups;
}

OxColladaCornerIndices OxColladaMeshExport::writeVertices(OxPolyMesh* mesh, ICioGeometryAccumulator* accumulator)
{
    accumulator->SetPositions(mesh->getNumVertices(), reinterpret_cast<const float*>(mesh->getVerticesPtr()));
    accumulator->SetNormals(mesh->getNumNormals(), reinterpret_cast<const float*>(mesh->getNormalsPtr()));
    const OxMap* uvs = mesh->getUVs();
    int uvCount = 0;
    // The two-dimensional array may be read only from a map of this type. For other maps the count
    // stays 0, which tells the corner indices that there are no coordinates.
    if (uvs && uvs->getType() == OxMap::Pnt2Map) {
        uvCount = uvs->getNumValues();
        accumulator->SetUVs(uvCount, reinterpret_cast<const float*>(uvs->getPnt2ArrayPtr()));
    }
    return OxColladaCornerIndices(*mesh, accumulator, mesh->getNumNormals(), uvCount);
}

bool OxColladaMeshExport::exportPolyMesh(OxPolyMesh* mesh, OxShape* shape, ICioGeometryAccumulator* accumulator)
{
    if (!mesh || !shape || !accumulator)
        return false;
    // The table is indexed by the shape's material order, the order that each face's material
    // number refers to.
    const std::vector<int> groups = mapMaterialGroups(shape, accumulator);
    OxColladaCornerIndices indices = writeVertices(mesh, accumulator);
    // Polygons already in the accumulator are counted in, so the reserved total covers those and
    // the new ones.
    accumulator->ReservePolygons(accumulator->GetPolygonCount() + mesh->getNumFacets());
    const OxTriangle* tris = mesh->getTrisPtr();
    for (int i = 0; i < mesh->getNumTris(); ++i)
        addFace(accumulator, indices, tris[i], 3, groupOf(groups, tris[i].material));
    const OxQuad* quads = mesh->getQuadsPtr();
    for (int i = 0; i < mesh->getNumQuads(); ++i)
        addFace(accumulator, indices, quads[i], 4, groupOf(groups, quads[i].material));
    const OxPolygon* polys = mesh->getPolysPtr();
    const int* vertices = mesh->getPolyVerticesPtr();
    const int* uvs = mesh->getPolyUVsPtr();
    const int* normals = mesh->getPolyNormalsPtr();
    for (int i = 0; i < mesh->getNumPolys(); ++i) {
        accumulator->BeginPolygon(groupOf(groups, polys[i].material));
        // A polygon is a range in corner arrays shared by all polygons: first 8 and count 5 reads
        // entries 8 to 12 of the vertex, normal and texture coordinate arrays alike.
        for (int corner = polys[i].first; corner < polys[i].first + polys[i].count; ++corner)
            accumulator->AddCorner(vertices[corner], indices.normal(vertices[corner], normals[corner]), indices.uv(uvs[corner]));
        accumulator->EndPolygon();
    }
    return true;
}

bool OxColladaMeshExport::exportSubDMesh(OxSubDMesh* mesh, OxShape* shape, ICioGeometryAccumulator* accumulator)
{
    if (!mesh || !shape || !accumulator)
        return false;
    const std::vector<int> groups = mapMaterialGroups(shape, accumulator);
    OxColladaCornerIndices indices = writeVertices(mesh, accumulator);
    accumulator->ReservePolygons(accumulator->GetPolygonCount() + int(mesh->getPatches().size()));
    // A patch has four corner slots, and a triangle repeats its third position in the fourth.
    // Positions (4, 5, 6, 6) are written as a triangle, which avoids a quad with an edge of no
    // length.
    for (const OxSubDPatch& patch : mesh->getPatches())
        addFace(accumulator, indices, patch, patch.vertex[2] == patch.vertex[3] ? 3 : 4, groupOf(groups, patch.material));
    return true;
}

void OxColladaMeshExport::applyBakedModifiers(OxVertexMesh* mesh, OxObject* object)
{
    // The node is the object's parent element; without one there is no origin to work about, and
    // the mesh stays as it is.
    auto* node = object ? qobject_cast<OxNode*>(object->getElementParent()) : nullptr;
    if (!mesh || !node)
        return;
    const OxVec3 origin = node->getOrigin();
    const OxTime time = OxColladaExportOptions::exportTime(d.options);
    // Modifiers see coordinates relative to the node: with the origin at height 90, a vertex at
    // height 100 is handed over at 10. The translation after the loop undoes this, so the two must
    // stay paired.
    mesh->translate(-origin);
    QListIterator<OxModifier*> modifiers = object->modifierIterator();
    while (modifiers.hasNext()) {
        OxModifier* modifier = modifiers.next();
        // Each modifier works on the result of the ones before it, so the list order decides the
        // final shape.
        if (d.bakeSet.contains(modifier))
            modifier->apply(*mesh, *node, time);
    }
    mesh->translate(origin);
}
