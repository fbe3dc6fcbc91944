#pragma once

#include "oxmaterial.h"
#include "oxtsharedpointer.h"

#include <QHash>
#include <QString>
#include <QVector>

class OxNode;

// One top-level thing a Poser read made or found (a figure, a prop, a deformer
// node), with the materials its shapes share by name.
class OxPz3SceneItem {
public:
    using MaterialPtr = OxTSharedPointer<OxMaterial>;

    // Collects the materials already on the node and, for a figure, on its bones.
    OxPz3SceneItem(OxNode* node, bool isFigure, bool placeAfterRead);

    OxNode* node;
    // The number by which names such as lHand:2 refer to a figure; -1 for none.
    int figureNumber = -1;
    bool isFigure;
    bool placeAfterRead;
    // The Poser name of a prop or deformer node; empty for figures.
    QString name;
    // Materials of the item replaced by an OxDefaultMaterial in pose-like reads.
    QHash<OxMaterial*, OxMaterial*> replacedMaterials;
    QVector<MaterialPtr> materials;

    void collectMaterials(OxNode* node);
    void addMaterial(const MaterialPtr& material);
    // "Preview" falls back to "default".
    MaterialPtr findMaterialByName(const QString& name) const;
    // The item's material of that name, or a new OxDefaultMaterial of that
    // name added to the item, so that the body parts share it.
    MaterialPtr sharedMaterial(const QString& name);
    // Replaces `material` in the node's shapes (a figure's bones) by an
    // OxDefaultMaterial carrying its values, which pose files can then edit.
    MaterialPtr convertToDefaultMaterial(OxNode* node, OxMaterial* material);
};
