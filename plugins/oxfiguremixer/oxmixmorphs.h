#pragma once

class OxElement;
class OxFloatProperty;
class OxModifier;
class OxMorph;
class OxNode;
class OxNumericProperty;
class OxObject;
class OxProperty;
class OxWarpenModifier;
class QString;

// The morph and deformer side of a mix: a mixed figure's shape reaches the
// base as modifiers on the base's objects, named "__morph_<control>_<name>"
// or "__warpen_<control>_<name>", driven by the base bone's dial of the
// name ("DriveLink") and scaled by the figure's control ("FigureLink").

// True for a morph with at least one delta.
bool hasMorphDeltas(const OxMorph* morph);
// Appends a "FigureLink" from `control` to `channel` (or puts it at `index`).
void addFigureLink(OxNumericProperty* channel, OxFloatProperty* control, int index = -1);
// Puts a "DriveLink" from `driver` first on `channel`.
void addDriveLink(OxNumericProperty* channel, OxFloatProperty* driver);
// The value settings of a float channel: value and keys, limits, clamping,
// default, sensitivity and percent display.
void copyChannelSettings(const OxFloatProperty* source, OxFloatProperty* target);

// The base counterpart, on `node`, of a mixed figure's property: a node
// property by its mix name; a modifier's channel by the plain name of the
// modifier, else by its mix name for `figureControl`.
OxProperty* findMatchingControl(OxFloatProperty* figureControl, OxProperty* property, OxNode* node);
// A new morph like `source` whose deltas are the source's own (shared, so
// that edits of them show on both); with a control, scaled by it. The caller
// puts it on an object.
OxMorph* cloneMorph(OxModifier* source, OxFloatProperty* figureControl);
// Turns a morph on an object of `owner` into a mix morph: named for the
// control, its channel hidden below its old path and driven by the owner's
// float property of the morph's old name, made from the channel when the
// owner has none. The driver carries the dial from then on, so the
// channel's own value becomes 0.
void attachMorphDriver(OxMorph* morph, OxElement* owner, OxFloatProperty* figureControl);
// A morph first on the base object that moves its mesh by the control times
// the difference to the mixed object's mesh (vertices paired by index);
// nothing unless both meshes have the same number of vertices.
void addGeometryMorph(OxObject* mixObject, OxObject* baseObject, OxFloatProperty* figureControl);
// Applies the base's copy of the source's deformer (found by name below the
// target's skeleton) to the target object's node, as the source is applied,
// scaled by the control; null when nothing was made.
OxWarpenModifier* transferDeformerModifier(OxWarpenModifier* source, OxFloatProperty* figureControl, OxObject* targetObject);
// True when a modifier of `modifier`'s name comes before the object's first
// Poser joint.
bool precedesJoint(const OxObject* object, const OxModifier* modifier);
// The target takes the settings of the float property `name` of the
// element's node, which is then removed.
void adoptPropertySettings(OxElement* element, const QString& name, OxFloatProperty* target);
