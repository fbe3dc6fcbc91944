#pragma once

#include "oxcore_export.h"
#include "oxgroupmap.h"
#include "oxtarray.h"

#include <QList>
#include <QString>
#include <memory>

class OxNode;
class OxShape;
class OxSkeleton;
class OxVertexMesh;

// Welds the geometry of a figure's bones, a list of bones or one node into one
// geometry with its shape and group map, for exporters and bridges.
//
// What each node contributes:
// - its posed, deformed geometry as the scene shows it (OxObject::getCachedGeom)
//   or, with `morphsOnly`, its rest geometry with only its morphs applied
//   (getMorphOnlyGeom);
// - nothing when `ignoreInvisible` is set and the node is not visible, or when
//   it has no object, current shape or geometry;
// - with `level` >= 0 and a multi-resolution shape, that facet set (switched
//   for the weld and switched back on every path; an unknown level leaves the
//   active set); -1 takes the active set;
// - with `uvSet` >= 0 that UV set of the geometry instead of the active one,
//   when the geometry has it (corners through OxVertexMap::getMapIndex when it
//   is a vertex map); -1 takes the active set;
// - with `subdLevel` >= 0 a subdivision shape's surface refined that often
//   (OxSubDMesh::toPolyMesh); -1 its control cage.
//
// Vertices, UV values, normals and facets are appended in node order, each
// node's indices moved past those before it; materials go into the welded
// shape in the order facets first use them; face groups of the same name are
// joined. The result follows the first contributing node: an OxPolyShape over
// an OxPolyMesh, or an OxSubDShape over an OxSubDMesh; a node of the other
// kind is left out (logged once).
//
// With `weldSeams`, a bone with an OxWeld whose target bone contributed
// before it is joined to it: where the two bones' rest meshes (their current
// shapes' geometry) have vertices within OxPolyWeldMap::kTolerance, the bone's
// corners use the target's vertex. A weld to a hidden, absent or later bone,
// or of a bone refined by `subdLevel`, is not made. With
// `removeUnusedVertices` the vertices no facet uses (welded-away copies too)
// are dropped and the rest renumbered in order; without it they stay.
class OXCORE_EXPORT OxFigureWelder {
public:
    // A node that inherits "OxSkeleton" welds its bones in getAllBones order;
    // any other node gives its own geometry.
    // With `progressSteps`, the weld moves the application's progress over
    // that many steps and stops once the user cancels (see wasCancelled).
    OxFigureWelder(OxNode* node, bool ignoreInvisible, bool weldSeams, bool removeUnusedVertices, bool morphsOnly, int level = -1,
                   int uvSet = -1, int subdLevel = -1, int progressSteps = 0);
    // The listed bones, in list order.
    OxFigureWelder(const QList<OxNode*>& bones, bool ignoreInvisible, bool weldSeams, bool removeUnusedVertices, bool morphsOnly,
                   int level = -1);
    // The figure in the vertex order of the geometry map `orderFile` (".kym",
    // see OxGeomMapper): the welded mesh has the map's vertex count and its
    // facets in the map's order. A bone's facets are those of its group (its
    // shape's "GeomSourceFileData" group, else its name) in map order; each
    // map facet takes its bone's material and UVs, each map vertex the
    // position the first bone in bone order gives it; a vertex no bone gives
    // stays at the origin, a facet no bone gives is left out. A map that does
    // not fit (unreadable, or a bone whose facets differ from its group's) is
    // logged once and the figure welded as without it, seams welded and unused
    // vertices removed.
    OxFigureWelder(OxSkeleton* figure, const QString& orderFile, bool ignoreInvisible, bool morphsOnly, int progressSteps = 0);
    ~OxFigureWelder();
    OxFigureWelder(const OxFigureWelder&) = delete;
    OxFigureWelder& operator=(const OxFigureWelder&) = delete;

    // True when the user cancelled the weld: its geometry is incomplete.
    bool wasCancelled() const;
    // The welded geometry, owned by shape(); a caller may hold a reference
    // to it beyond the welder's life. Null when nothing contributed.
    OxVertexMesh* geometry() const;
    // The welded shape with its materials; owned by the welder.
    OxShape* shape() const;
    // Each facet named after the node it comes from (the map's groups for
    // a weld in a map's order).
    const OxGroupMap& groupMap() const;
    // Per patch material number, the welded shape's material index; empty
    // for a polygon result.
    const OxTArray<int>& getSubdTexMap() const;
    // True when the weld followed the order file.
    bool followsOrderFile() const;
    // Why an order file was left aside, as logged; empty when it was followed
    // or none was given.
    const QString& orderFileProblem() const;

    // A new mesh (one reference for the caller) in the appended numbering,
    // before welding and removal: each vertex where its welded vertex lies in
    // `geometry` (a loose vertex, removed as unused, keeps its own position). Null
    // when `geometry` does not have the welded vertex count.
    OxVertexMesh* unWeld(const OxVertexMesh* geometry) const;

    // The bones among `nodes`, in the order a figure's welder appends them:
    // figure by figure in the order of first appearance, each in its
    // getAllBones order, each bone once.
    static void getOrderedBones(const QList<OxNode*>& nodes, QList<OxNode*>& bones);
    // A new geometry (one reference for the caller) of the node's current
    // shape with the node's OxMorph modifiers applied at their current values,
    // in modifier order, and nothing else; null without object or shape.
    static OxVertexMesh* getMorphOnlyGeom(OxNode* node);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
