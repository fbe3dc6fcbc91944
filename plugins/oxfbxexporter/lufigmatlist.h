#pragma once

#include <QList>
#include <QStringList>

class OxBone;
class OxMaterial;

// The distinct materials of a figure's bone shapes, one per name, in the
// order the bones first use them.
class LuFigMatList {
public:
    int count() const { return materials.size(); }
    OxMaterial* at(int index) const { return materials.value(index); }
    OxMaterial* findByName(const QString& name) const;
    // Appends the material unless one of its name is listed.
    void addMaterial(OxMaterial* material);
    void addBoneMaterials(const QList<OxBone*>& bones);
    void getNames(QStringList& names) const;

private:
    QList<OxMaterial*> materials;
};
