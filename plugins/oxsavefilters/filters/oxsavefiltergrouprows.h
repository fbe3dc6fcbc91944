#pragma once

#include <QList>
#include <QString>

class OxSaveFilterPropertyGroupListItem;
class QTreeWidgetItem;

// The property-group rows made for one element's property tree in an options
// frame. A property path such as "/Surface/Bump" files its row under a group
// row "Surface" and inside it "Bump"; each part reuses the last group row of
// that name made so far, at any depth.
class OxSaveFilterGroupRows {
public:
    void clear() { m_rows.clear(); }
    // The group row for `path`, made under `parentRow` where missing.
    QTreeWidgetItem* findGroupItem(const QString& path, QTreeWidgetItem* parentRow);

private:
    QList<OxSaveFilterPropertyGroupListItem*> m_rows;
};
