#include "oxsavefiltermateriallistitem.h"

#include "oxmaterial.h"

OxSaveFilterMaterialListItem::OxSaveFilterMaterialListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, OxMaterial* material,
                                                           CheckType checkType)
    : OxSaveFilterListItem(parent, after, checkType, Rtti), m_material(material)
{
    showObject();
}

OxSaveFilterMaterialListItem::OxSaveFilterMaterialListItem(QTreeWidgetItem* parent, OxMaterial* material, CheckType checkType)
    : OxSaveFilterListItem(parent, checkType, Rtti), m_material(material)
{
    showObject();
}

OxSaveFilterMaterialListItem::OxSaveFilterMaterialListItem(QTreeWidget* list, OxMaterial* material, CheckType checkType)
    : OxSaveFilterListItem(list, checkType, Rtti), m_material(material)
{
    showObject();
}

void OxSaveFilterMaterialListItem::showObject()
{
    if (const OxMaterial* material = m_material)
        showTexts(material->getLabel(), material->getName());
}
