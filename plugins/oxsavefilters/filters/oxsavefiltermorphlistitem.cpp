#include "oxsavefiltermorphlistitem.h"

#include "oxfloatproperty.h"
#include "oxmorph.h"

namespace {
QString oxMorphRowLabel(const OxMorph* morph)
{
    const OxFloatProperty* channel = morph->getValueChannel();
    return channel ? channel->getLabel() : QString();
}
} // namespace

OxSaveFilterMorphListItem::OxSaveFilterMorphListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, OxMorph* morph,
                                                     CheckType checkType)
    : OxSaveFilterListItem(parent, after, checkType, Rtti), m_morph(morph)
{
    showObject();
}

OxSaveFilterMorphListItem::OxSaveFilterMorphListItem(QTreeWidgetItem* parent, OxMorph* morph, CheckType checkType)
    : OxSaveFilterListItem(parent, checkType, Rtti), m_morph(morph)
{
    showObject();
}

OxSaveFilterMorphListItem::OxSaveFilterMorphListItem(QTreeWidget* list, OxMorph* morph, CheckType checkType)
    : OxSaveFilterListItem(list, checkType, Rtti), m_morph(morph)
{
    showObject();
}

void OxSaveFilterMorphListItem::showObject()
{
    if (const OxMorph* morph = m_morph)
        showTexts(oxMorphRowLabel(morph), morph->getName());
}
