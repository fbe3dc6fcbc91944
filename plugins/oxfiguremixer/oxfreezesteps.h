#pragma once

class OxElement;
class OxFloatProperty;
class OxNode;
class OxPoserJoint;

// The steps by which a freeze turns what a mix produces into plain data;
// the hub runs them bone by bone.

// Keeps the value `property` shows and drops the mixer's links from it
// ("FigureLink", "DriveLink"); links of other names stay.
void bakeLinkedValue(OxFloatProperty* property);
// Keeps weight map 0 of each joint parameter at full strength and bakes the
// parameters' rigging values, controllers removed.
void freezeJoint(OxPoserJoint* joint);
// Applies the weight-map modifiers of the node's object into the mesh of its
// current shape and removes them; the shape's source-file data is marked
// changed.
void bakeWeightMapModifiers(OxNode* node);
// Marks the element's source-file data ("SourceFileData",
// "GeomSourceFileData") as no longer matching its file.
void markGeometryChanged(OxElement* element);
// Removes all controllers of the element's private properties, keeping the
// values they gave.
void bakePrivateProperties(OxElement* element);
