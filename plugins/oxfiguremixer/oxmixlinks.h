#pragma once

class OxERCLink;
class OxElement;
class OxFloatProperty;
class OxNode;
class OxNumericProperty;
class OxPoserJointSphere;
class OxProperty;
class QString;

// The links a mix is made of: every contribution of a figure to the base is a
// value of the base driven, through links, by that figure's control.

// Puts `link` on `property` at `index` (-1 appends); a link the core refuses
// (it would make the property depend on itself) is deleted with a warning.
bool insertLink(OxProperty* property, OxERCLink* link, int index);

// Moves the target's value into a delta-add "RigLink" from `driver` with
// `scalar`, first on the target; the target's own value becomes 0.
void makeRigLink(OxFloatProperty* target, OxNumericProperty* driver, double scalar);
// A "RigLink" with the source's own value (before its controllers, which
// stay behind the link) as scalar; read before the target is zeroed, so
// source and target may be one property.
void rigLinkFromValue(OxFloatProperty* source, OxFloatProperty* target, OxNumericProperty* driver);
// As rigLinkFromValue with the magnitude of the source's value.
void rigLinkFromMagnitude(OxFloatProperty* source, OxFloatProperty* target, OxNumericProperty* driver);
// Rigs the base sphere's controls with the mixed sphere's values:
// translations with their sign, scales as magnitudes, rotations folded into
// [-90, 90] degrees.
void rigJointSphere(OxPoserJointSphere* mixSphere, OxPoserJointSphere* baseSphere, OxNumericProperty* driver);
// A "RigLink" whose scalar is the source's angle (radians), moved by a whole
// turn when that brings it strictly nearer the scalar of the target's first
// link from a property named `driverName`, so that a blend takes the short
// way between two angles. A null name consults no link.
void rigLinkNearestTurn(OxFloatProperty* source, OxFloatProperty* target, OxNumericProperty* driver, const QString& driverName);

// Scales the contribution of `link` (from `driver`) on `target` by
// `mixDriver`. A multiplicative link gets a times-link from the mix driver
// behind all controllers. An additive one gets a hidden user property
// "__inter_..." of `owner` that holds the link's contribution times the mix
// driver, and `target` a link of the link's kind from it at `index`; the
// scaled link itself stays, for the caller to remove.
void interposeLink(OxElement* owner, OxNumericProperty* driver, OxNumericProperty* target, OxNumericProperty* mixDriver,
                   OxERCLink* link, int index);
// Interposes the node-driven links of the node's standard properties with
// `mixDriver`; the additive ones are then removed.
void interposeNodeLinks(OxFloatProperty* mixDriver, OxNode* node);
// Moves the additive node-driven links of `property` to its front, each in
// turn (so they end in reverse order); returns how many moved.
int moveNodeLinksToFront(OxNumericProperty* property);
