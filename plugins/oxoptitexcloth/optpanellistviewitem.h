#pragma once

#include "oxq3listitem.h"

#include <QPointer>

class OxMaterial;

// A panel's row of the panel list: the panel's material, by its label.
class OptPanelListViewItem : public OxQ3ListItem {
public:
    enum { RowType = 1004 };

    OptPanelListViewItem(QTreeWidgetItem* parent, OxMaterial* material);

    OxMaterial* getMaterial() const;
    // Set while the row follows its material: the list then leaves the
    // material alone.
    bool isSyncing() const { return m_syncing; }
    // Marks the row as its material is, without selecting the material again.
    void followMaterial(bool selected);

private:
    QPointer<OxMaterial> m_material;
    bool m_syncing = false;
};
