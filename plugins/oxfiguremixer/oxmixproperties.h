#pragma once

#include <QList>
#include <QString>

class OxERCLink;
class OxFigureMixerHub;
class OxFloatProperty;
class OxModifier;
class OxMorph;
class OxNode;
class OxObject;
class OxProperty;
class OxSkeleton;

// The rules by which the figure mixer names, finds and links properties
// across the figures of a mix.

// The node a property belongs to: its owner or the first node above it.
OxNode* findControlNode(const OxProperty* property);

bool isOwnedByMorph(const OxProperty* property);
bool isOwnedByNode(const OxProperty* property);
bool isOwnedByWarpenModifier(const OxProperty* property);
bool isOwnedByPoserJoint(const OxProperty* property);

// The name a property goes by in the mix: a morph's or a deformer's value
// channel goes by its modifier's name, any other property by its own.
QString getMixPropertyName(const OxProperty* property);

// The first link on `property`, in controller order, driven by `driver`.
OxERCLink* findLinkFrom(const OxProperty* property, const OxProperty* driver);

// Appends the node's properties, then its object's geometry control and the
// value channels and bend controls of its modifiers in stack order.
void collectNodeProperties(const OxNode* node, QList<OxProperty*>& properties);

// Gives `property` the mix name `name` unless another property of its node
// goes by it; a morph's channel renames its morph. True when the property
// now goes by `name`.
bool renameMixProperty(OxProperty* property, const QString& name);

// Adds the source's deltas times `weight` into the target's, skipping those
// that scale to nothing; the hub stops listening to both delta objects.
void addScaledDeltas(OxFigureMixerHub* hub, OxMorph* target, const OxMorph* source, double weight);

// The object's modifiers as they stand now, for a walk that adds some.
QList<OxModifier*> modifierStack(const OxObject* object);
// Every node below `base`, then `base` itself.
QList<OxNode*> nodesBaseLast(OxNode* base);
// A new figure control: named and labelled like the figure, 1 by default,
// ranging from 0 to 1 unclamped, in "/Figure Mix".
OxFloatProperty* makeFigureControl(const OxSkeleton* figure);

// A node that is never in a scene, whose properties are those every node has.
const OxNode& templateNode();
