#pragma once

#include "lufigmorphlistitem.h"

#include <QList>
#include <memory>
#include <vector>

class OxBone;
class OxMorph;

// The morphs of a figure chosen for export, one item per morph name with the
// bones that carry it and the property that drives it.
class LuFigMorphList {
public:
    int count() const { return int(items.size()); }
    LuFigMorphListItem* at(int index) const;
    LuFigMorphListItem* findByName(const QString& name) const;
    // "<unknown>" for an index outside the list.
    QString nameAt(int index) const;
    void getNames(QStringList& names) const;
    // Adds the bone to the item of that morph name, making the item when there is none.
    void add(const QString& morphName, const QString& nodeName, OxProperty* property);
    void build(const QList<OxBone*>& bones, const QList<OxMorph*>& exportMorphs);
    void clear() { items.clear(); }

private:
    OxProperty* controllingProperty(const OxBone* bone, const OxMorph* morph);

    std::vector<std::unique_ptr<LuFigMorphListItem>> items;
};
