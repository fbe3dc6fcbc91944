#pragma once

class OxBone;
class OxFigureMixerHub;
class OxFloatProperty;
class OxNode;
class OxSkeleton;
class QString;

// Bone by bone, a figure added to a mix reaches the base: its deformer
// nodes, morphs and deformer modifiers, joint weight maps and rigging, and
// its mesh, each weighted by the figure's control; then the links among
// the figure's nodes are re-made between the base's counterparts.

// The target's translations and rotations take the source's values.
void copyNodeTransform(const OxNode* source, OxNode* target);
// Blends `figureBone` into `baseBone`, the base's bone of the same name
// (the hub's addBlendBone).
void blendBone(OxSkeleton* base, OxBone* figureBone, OxBone* baseBone, OxFloatProperty* control, OxFigureMixerHub* hub);
// Re-creates the links on the figure node's properties on the base node's
// matching properties, their drivers taken to the base's counterparts;
// node-driven links on standard node properties scaled by the control.
void transferLinks(OxFloatProperty* control, OxSkeleton* figure, OxSkeleton* base, OxNode* baseNode, OxNode* figureNode);
// Re-creates the master and slave property links of the figure node's
// properties between the base's counterparts, with the same roles.
void transferPropertyLinks(OxFloatProperty* control, OxSkeleton* figure, OxSkeleton* base, OxNode* baseNode, OxNode* figureNode);
// A figure's name as one component of a file name: separators, ".." and
// control characters become "_".
QString fileNameComponent(const QString& name);
