#pragma once

class OxBone;
class OxObject;
class OxPoserJoint;

// A cylinder standing on the Y axis from `bottom` up by `length`, of `rings`
// rings of `segments` vertices.
OxObject* makeBenchCylinder(float bottom, float length, float radius, int rings, int segments);
// Gives `joint` a bulging bend about Z and a blended twist about Y along a
// bone of `length`, the way figures bend at their joints.
void addBenchJointParams(OxBone* bone, OxPoserJoint* joint, float length);
