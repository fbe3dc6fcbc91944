#pragma once

#include "oxsavefilterlistitem.h"

class OxMorph;

// A row of a morph: the label of its value channel and its name.
class OxSaveFilterMorphListItem : public OxSaveFilterListItem {
public:
    enum { Rtti = 0xA1005 };

    OxSaveFilterMorphListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, OxMorph* morph, CheckType checkType);
    OxSaveFilterMorphListItem(QTreeWidgetItem* parent, OxMorph* morph, CheckType checkType);
    OxSaveFilterMorphListItem(QTreeWidget* list, OxMorph* morph, CheckType checkType);

    OxMorph* getMorph() const { return m_morph; }

private:
    void showObject();

    OxMorph* m_morph;
};
