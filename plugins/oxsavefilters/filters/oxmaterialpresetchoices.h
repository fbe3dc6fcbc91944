#pragma once

#include <QList>
#include <QPointer>

class OxMaterial;
class OxProperty;

// The rows of "Record Custom" that a materials or shader options frame
// chose last, kept for the saves that follow. They are held weakly, so a
// material or property deleted since is never matched or written.
class OxMaterialPresetChoices {
public:
    void clear();
    bool isChosen(OxMaterial* material) const;
    bool isChosen(OxProperty* property) const;

    QList<QPointer<OxMaterial>> customMaterials;
    QList<QPointer<OxProperty>> customProperties;
};
