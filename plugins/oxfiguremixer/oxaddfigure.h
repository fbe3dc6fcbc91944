#pragma once

#include <QString>

class OxBone;
class OxElement;
class OxPoserJoint;
class OxSkeleton;

// Putting a figure into a mix: whether it may be mixed into a base at all,
// and adding it, which weights its shape and rigging in the base by a new
// figure control.

// True when `candidate` may be mixed into `base`: another figure, no mix
// base itself, not in the mix yet, with the base's bones, each matching.
bool canMix(const OxSkeleton* base, const OxSkeleton* candidate);
// Why `candidate` may not be mixed into `base`, for the user; empty when it may.
QString mixRefusal(const OxSkeleton* base, const OxSkeleton* candidate);
// Two bones of the same name match when both are hidden, or their meshes
// have equal vertex counts and their joints match.
bool bonesMatch(const OxBone* a, const OxBone* b);
// Two joints match when the parameters they share by name are of one kind.
bool jointsMatch(const OxPoserJoint* a, const OxPoserJoint* b);
// Gives the target a copy of each property of the source whose name it lacks.
void copyMissingProperties(const OxElement* source, OxElement* target);
// Adds the figure to the mix whose hub the base carries: its control, its
// deformers, its bones blended into the base's, its links re-made.
void addFigureToMix(OxSkeleton* base, OxSkeleton* figure);
