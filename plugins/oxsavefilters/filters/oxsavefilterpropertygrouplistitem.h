/*
 * Declares a tree row that stands for a property group by its name alone, with no pointer to the
 * group.
 */
#pragma once

#include "oxsavefilterlistitem.h"

// A row of a property group, showing the group's name.
class OxSaveFilterPropertyGroupListItem : public OxSaveFilterListItem {
public:
    enum { Rtti = 0xA1003 };

    OxSaveFilterPropertyGroupListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, const QString& groupName,
                                      CheckType checkType);
    OxSaveFilterPropertyGroupListItem(QTreeWidgetItem* parent, const QString& groupName, CheckType checkType);
    OxSaveFilterPropertyGroupListItem(QTreeWidget* list, const QString& groupName, CheckType checkType);

    QString getGroupName() const { return m_groupName; }

private:
    // Set by the constructors only, so it stays the name the row was made with.
    QString m_groupName;
};
