/*
 * Ties a row to its material by a guarded pointer, so getMaterial gives null once the material is
 * deleted.
 */
#include "optpanellistviewitem.h"

#include "oxmaterial.h"

OptPanelListViewItem::OptPanelListViewItem(QTreeWidgetItem* parent, OxMaterial* material)
    : OxQ3ListItem(parent, RowType), m_material(material)
{
    setText(0, material->getLabel());
}

OxMaterial* OptPanelListViewItem::getMaterial() const
{
    return m_material;
}

void OptPanelListViewItem::followMaterial(bool selected)
{
    // The flag must be up while setSelected signals the list.
    m_syncing = true;
    setSelected(selected);
    m_syncing = false;
}
