/*
 * Names the facets of a polygon mesh after its face groups by first noting an owning group per
 * facet, then appending the names by kind: triangles, quads, polygons. Any other geometry leaves
 * the map without appended facets.
 */
#include "oxgeomgroupmap.h"

#include "oxpolymesh.h"

OxGeomGroupMap::OxGeomGroupMap(const OxGeometry* geometry)
{
    const auto* mesh = qobject_cast<const OxPolyMesh*>(geometry);
    if (!mesh)
        return;
    // The first group of each facet, by kind.
    QVector<int> tris(mesh->getNumTris(), -1);
    QVector<int> quads(mesh->getNumQuads(), -1);
    QVector<int> polys(mesh->getNumPolys(), -1);
    auto claim = [](QVector<int>& owners, const QVector<int>& facets, int group) {
        // An owner of -1 means still free, so the lowest group number wins: a triangle in groups 1
        // and 3 stays with 1. Facet numbers outside the mesh are skipped.
        for (int f : facets)
            if (f >= 0 && f < owners.size() && owners.at(f) < 0)
                owners[f] = group;
    };
    for (int g = 0; g < mesh->getNumFaceGroups(); ++g) {
        const OxFaceGroup* group = mesh->getFaceGroup(g);
        claim(tris, group->getTris(), g);
        claim(quads, group->getQuads(), g);
        claim(polys, group->getPolys(), g);
    }
    auto groupName = [mesh](int group) {
        const OxFaceGroup* faceGroup = mesh->getFaceGroup(group);
        return faceGroup ? faceGroup->getName() : QString();
    };
    for (int owner : qAsConst(tris))
        appendTri(groupName(owner));
    for (int owner : qAsConst(quads))
        appendQuad(groupName(owner));
    for (int owner : qAsConst(polys))
        appendPoly(groupName(owner));
    derivePatches(*mesh);
}
