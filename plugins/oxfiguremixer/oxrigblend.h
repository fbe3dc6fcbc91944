#pragma once

#include <QString>

class OxElement;
class OxFloatProperty;

// Blending of rigging values: after base preparation and the added figures,
// each rigging float property of the base holds 0 and one "RigLink" per
// figure, so that it reads the sum of figure control times that figure's
// value. The rigging properties of a node are its private ones; those of a
// joint parameter its zones, spheres and weight-map strengths aside, the
// spheres being rigged on their own, and the strength of weight map 0 (the
// base's own map, which the mix-type switch drives) never.

// Base side: turns every rigging value of `element` (a node or a joint
// parameter of the base) into a contribution of the base figure, whose
// control is `control`.
void prepareRigProperties(OxElement* element, OxFloatProperty* control);
// Figure side: adds the values of `figureElement` to the matching rigging
// values of `baseElement` (a bone, joint parameter or skeleton of the same
// kind and name) through `control`, the added figure's. Bend angles named
// "static..." or "dynamic..." take the short way round to the value of the base
// figure, whose control is named `baseName`.
void blendRigProperties(OxElement* figureElement, OxElement* baseElement, OxFloatProperty* control, const QString& baseName);
