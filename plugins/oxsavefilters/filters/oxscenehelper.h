#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

class OxERCLink;
class OxMorph;
class OxNode;
class OxProperty;
class OxPropertyGroup;

// A script helper that preset scripts create with `new OxSceneHelper`:
// unique names, node collection, property lookup by name, and the morphs and
// links presets create.
class OxSceneHelper : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE OxSceneHelper();

public Q_SLOTS:
    // Names the node `sName`, or "<base> <n>" for the first n from 2 that no
    // node label has; a numeric last word of `sName` is not part of the base.
    void setUniqueName(OxNode* node, const QString& sName);
    // `name`, or "<base>_<n>" as above, among the modifiers of the node's
    // object; empty when the node has no object.
    QString getUniqueMorphName(OxNode* node, const QString& name);
    // The selected (or all) nodes, bones replaced by their figure
    // (`fromRoot`) or by their top-most selected ancestor (`recurse`),
    // without repeats. An empty selection is reported in a warning box.
    QObjectList collectNodes(bool selected, bool recurse, bool fromRoot);
    // The first property named `propertyName` (or owned by a modifier of
    // that name) in `group`, its first child group (`recurse`) and its next
    // siblings (`traverse`). Unless `nameLabelMatch`, a property labelled
    // `propertyName` is skipped.
    OxProperty* findPropertyInGroup(const QString& propertyName, OxPropertyGroup* group, bool traverse, bool recurse,
                                    bool nameLabelMatch = false);
    // Searches the node's property groups, then, with `recurse`, those of a
    // figure's bones.
    OxProperty* findControlProperty(const QString& propertyName, OxNode* node, bool recurse, bool nameLabelMatch = false);
    // A morph `name` on the node's object with the given deltas ([vertex,
    // x, y, z] each); an existing morph is refilled only with `overwrite`.
    OxMorph* createMorph(OxNode* bone, const QString& name, const QVariantList& deltas, bool overwrite);
    // A link of `type` that drives the bone's `propertyName` by the control
    // bone's `controllerName`; an existing one is reused.
    OxERCLink* createLink(OxNode* bone, const QString& propertyName, OxNode* controlBone, const QString& controllerName, int type,
                          double scalar, double addend);
};
