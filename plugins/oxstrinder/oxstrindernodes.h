#pragma once

#include "oxquat.h"
#include "oxvec3.h"

#include <QList>

class OxFloatProperty;
class OxNode;
class OxStrinderPose;

// The nodes and properties whose state a pose dot stores, and the transform
// values read from and written to a node's channels.
namespace OxStrinderNodes {

// The bones of a figure that follow no other bone, in the skeleton's order,
// then the node itself (unless it is a following bone). Node data index i
// belongs to node i of this list.
QList<OxNode*> gatherNodes(OxNode* node);

// The blendable float properties of a node: its object's morph values, then
// its own animatable, visible properties that are neither a transform axis
// nor labelled with "scale".
QList<OxFloatProperty*> gatherProperties(OxNode* node);

// Drops from `properties` those that node data `index` of `poses` holds with
// one value only (or that at most one pose holds).
void keepVaryingProperties(QList<OxFloatProperty*>& properties, const QList<OxStrinderPose*>& poses, int index);

// The channels' raw values: translation, and the rotation as a quaternion
// through the node's rotation order.
OxVec3 rawPosition(const OxNode* node);
OxQuat rawRotation(const OxNode* node);
OxVec3 rawScale(const OxNode* node);
double rawGeneralScale(const OxNode* node);
// Sets the scale channels.
void setScale(OxNode* node, const OxVec3& scale, double generalScale);

} // namespace OxStrinderNodes
