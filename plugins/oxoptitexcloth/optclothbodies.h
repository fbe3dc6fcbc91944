#pragma once

#include <QList>

class CMesh3d;
class CShape;
class OxNode;
class OxObject;
class OxPolyMesh;
class OxSubDMesh;

// The nodes garments collide with, as engine shapes of the engine scene, and
// the conversion of a core mesh into an engine mesh that garment models use
// too. Engine meshes hold triangles only: a quad (a, b, c, d) becomes
// (a, b, c) and (c, d, a).

// The vertices, triangles and quads an engine mesh takes from `mesh`: all of
// them, or a cloth mesh's base counts, leaving its stitch and button
// geometry out.
struct EngineMeshCounts {
    int vertices = 0, tris = 0, quads = 0;
};
EngineMeshCounts engineMeshCounts(const OxPolyMesh& mesh);

// Exports each node as a collision body named
// "<label>__<object>__<shape>__<vertex count>" (bones prefixed by their
// skeleton's label), updating a body of that name and count in place and
// rebuilding it otherwise (its closed parts wound inside out turned round, so
// that cloth stays on their outside); a garment only gets its model's collide
// flag. Always true.
bool exportCollisionBodies(const QList<OxNode*>& nodes, bool transferMaterials, bool velocityMode, float dt, bool refresh);
// Fills `mesh`, or a new mesh of `shape` when it is null, from the object's
// current shape (its cached geometry when `useCachedGeometry`).
void buildEngineShapeMesh(OxObject* object, CShape* shape, bool transferMaterials, CMesh3d* mesh, bool keepFaceLists,
                          bool useCachedGeometry);
void buildEngineMesh(const OxPolyMesh* polyMesh, CMesh3d* target, bool withParticles, bool keepFaceLists);
void buildEngineMeshFromSubD(const OxSubDMesh* subd, CMesh3d* target, bool withParticles, bool keepFaceLists);
// Sets the body's positions, or in velocity mode its velocities
// (cached − engine) / dt, from the object's cached geometry. False when the
// object has no cached geometry or its vertex count differs from the body's.
bool updateEngineVertices(OxObject* object, CShape* shape, bool enabled, bool velocityMode, float dt);
