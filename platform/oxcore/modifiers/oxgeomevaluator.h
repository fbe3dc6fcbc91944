#pragma once

#include "oxcore_export.h"
#include "oxtime.h"

class OxNode;
class OxVertexMesh;

// Computes the deformed geometry of a node: the one result the viewport, the
// renderer and every exporter read.
class OXCORE_EXPORT OxGeomEvaluator {
public:
    // A new world-space copy of the node's current shape at `time`: first
    // every rest-space modifier in stack order (morphs, deformers), then the
    // joint (OxPoserJoint) when the object has one, else the node's world
    // transform; last the morphs that stand after the joint, their deltas
    // turned by the node's local rotation. Null when the node has no
    // geometry; the caller owns the mesh.
    static OxVertexMesh* evaluate(const OxNode& node, OxTime time);
    // The last step of evaluate: `mesh`, a rest-space mesh of the node's
    // object, to world space by the object's joint, else the node's world transform.
    static void toWorld(OxVertexMesh& mesh, const OxNode& node, OxTime time);
    // The reverse of evaluate: `mesh`, a world-space mesh of the node at
    // `time`, back to the object's undeformed rest space, each step undone
    // from the last to the first; a modifier the mesh does not fit is passed
    // over, as evaluate passes it over.
    static void toRest(OxVertexMesh& mesh, const OxNode& node, OxTime time);
};
