/*
 * Makes rows for property groups. The three constructors differ in the place they hand to the base
 * class; each then keeps the group name and shows it as the row's text.
 */
#include "oxsavefilterpropertygrouplistitem.h"

// Rtti is an enum constant and not a member, so it can go to the base before the members are set.
OxSaveFilterPropertyGroupListItem::OxSaveFilterPropertyGroupListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after,
                                                                     const QString& groupName, CheckType checkType)
    : OxSaveFilterListItem(parent, after, checkType, Rtti), m_groupName(groupName)
{
    showTexts(groupName);
}

OxSaveFilterPropertyGroupListItem::OxSaveFilterPropertyGroupListItem(QTreeWidgetItem* parent, const QString& groupName,
                                                                     CheckType checkType)
    : OxSaveFilterListItem(parent, checkType, Rtti), m_groupName(groupName)
{
    showTexts(groupName);
}

OxSaveFilterPropertyGroupListItem::OxSaveFilterPropertyGroupListItem(QTreeWidget* list, const QString& groupName,
                                                                     CheckType checkType)
    : OxSaveFilterListItem(list, checkType, Rtti), m_groupName(groupName)
{
    showTexts(groupName);
}
