#include "oxcolladameshexport.h"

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

static_assert(sizeof(OxVec3) == 3 * sizeof(float) && std::is_standard_layout<OxVec3>::value,
              "positions and normals are handed over as packed floats");
static_assert(sizeof(OxPnt2) == 2 * sizeof(float) && std::is_standard_layout<OxPnt2>::value,
              "texture coordinates are handed over as packed floats");

// Faces whose material has no symbol go to the first symbol.
int groupOf(const QHash<int, int>& groups, int material)
{
    return groups.value(material, 0);
}

template <class Face> void addTriangle(ICioGeometryAccumulator* accumulator, const Face& face, int material)
{
    accumulator->AddTriangle(face.vertex[0], face.normal[0], face.uv[0], face.vertex[1], face.normal[1], face.uv[1],
                             face.vertex[2], face.normal[2], face.uv[2], material);
}

template <class Face> void addQuad(ICioGeometryAccumulator* accumulator, const Face& face, int material)
{
    accumulator->AddQuad(face.vertex[0], face.normal[0], face.uv[0], face.vertex[1], face.normal[1], face.uv[1], face.vertex[2],
                         face.normal[2], face.uv[2], face.vertex[3], face.normal[3], face.uv[3], material);
}

} // namespace

void OxColladaMeshExport::mapMaterialGroups(OxShape* shape, ICioGeometryAccumulator* accumulator, QHash<int, int>& groups)
{
    OxColladaMaterialExport materials(d);
    for (int i = 0; i < shape->getNumMaterials(); ++i) {
        if (ICioMaterial* material = materials.exportMaterial(shape->getMaterial(i)))
            groups[i] = accumulator->FindOrAddMaterial(material->GetId());
    }
}

void OxColladaMeshExport::writeVertices(OxPolyMesh* mesh, ICioGeometryAccumulator* accumulator)
{
    accumulator->SetPositions(mesh->getNumVertices(), reinterpret_cast<const float*>(mesh->getVerticesPtr()));
    accumulator->SetNormals(mesh->getNumNormals(), reinterpret_cast<const float*>(mesh->getNormalsPtr()));
    const OxMap* uvs = mesh->getUVs();
    if (uvs && uvs->getType() == OxMap::Pnt2Map)
        accumulator->SetUVs(uvs->getNumValues(), reinterpret_cast<const float*>(uvs->getPnt2ArrayPtr()));
}

bool OxColladaMeshExport::exportPolyMesh(OxPolyMesh* mesh, OxShape* shape, ICioGeometryAccumulator* accumulator)
{
    if (!mesh || !shape || !accumulator)
        return false;
    QHash<int, int> groups;
    mapMaterialGroups(shape, accumulator, groups);
    writeVertices(mesh, accumulator);
    const OxTriangle* tris = mesh->getTrisPtr();
    for (int i = 0; i < mesh->getNumTris(); ++i)
        addTriangle(accumulator, tris[i], groupOf(groups, tris[i].material));
    const OxQuad* quads = mesh->getQuadsPtr();
    for (int i = 0; i < mesh->getNumQuads(); ++i)
        addQuad(accumulator, quads[i], groupOf(groups, quads[i].material));
    const OxPolygon* polys = mesh->getPolysPtr();
    const int* vertices = mesh->getPolyVerticesPtr();
    const int* uvs = mesh->getPolyUVsPtr();
    const int* normals = mesh->getPolyNormalsPtr();
    for (int i = 0; i < mesh->getNumPolys(); ++i) {
        accumulator->BeginPolygon(groupOf(groups, polys[i].material));
        for (int corner = polys[i].first; corner < polys[i].first + polys[i].count; ++corner)
            accumulator->AddCorner(vertices[corner], normals[corner], uvs[corner]);
        accumulator->EndPolygon();
    }
    return true;
}

bool OxColladaMeshExport::exportSubDMesh(OxSubDMesh* mesh, OxShape* shape, ICioGeometryAccumulator* accumulator)
{
    if (!mesh || !shape || !accumulator)
        return false;
    QHash<int, int> groups;
    mapMaterialGroups(shape, accumulator, groups);
    writeVertices(mesh, accumulator);
    for (const OxSubDPatch& patch : mesh->getPatches()) {
        const int material = groupOf(groups, patch.material);
        if (patch.vertex[2] == patch.vertex[3])
            addTriangle(accumulator, patch, material);
        else
            addQuad(accumulator, patch, material);
    }
    return true;
}

void OxColladaMeshExport::applyBakedModifiers(OxVertexMesh* mesh, OxObject* object)
{
    auto* node = object ? qobject_cast<OxNode*>(object->getElementParent()) : nullptr;
    if (!mesh || !node)
        return;
    const OxVec3 origin = node->getOrigin();
    const OxTime time = OxColladaExportOptions::exportTime(d.options);
    mesh->translate(-origin);
    QListIterator<OxModifier*> modifiers = object->modifierIterator();
    while (modifiers.hasNext()) {
        OxModifier* modifier = modifiers.next();
        if (d.bakeSet.contains(modifier))
            modifier->apply(*mesh, *node, time);
    }
    mesh->translate(origin);
}
