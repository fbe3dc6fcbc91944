/*
 * Walks a property path one part at a time, reusing or creating a group row for each.
 */
#include "oxsavefiltergrouprows.h"

#include "oxsavefilterpropertygrouplistitem.h"

QTreeWidgetItem* OxSaveFilterGroupRows::findGroupItem(const QString& path, QTreeWidgetItem* parentRow)
{
    const QString rest = path.startsWith(QLatin1Char('/')) ? path.mid(1) : path;
    const int slash = rest.indexOf(QLatin1Char('/'));
    const QString name = slash < 0 ? rest : rest.left(slash);
    OxSaveFilterPropertyGroupListItem* group = nullptr;
    // The search ignores `parentRow` and runs to the end, so the latest match wins.
    for (OxSaveFilterPropertyGroupListItem* row : m_rows) {
        if (row->text(0) == name)
            group = row;
    }
    if (!group) {
        group = new OxSaveFilterPropertyGroupListItem(parentRow, name, OxQ3CheckListItem::CheckBoxController);
        m_rows.append(group);
    }
    // "/Surface/Bump" leaves "Bump" for the next call; "Surface/" leaves nothing, which ends the
    // recursion.
    const QString remainder = slash < 0 ? QString() : rest.mid(slash + 1);
    return remainder.isEmpty() ? group : findGroupItem(remainder, group);
}
