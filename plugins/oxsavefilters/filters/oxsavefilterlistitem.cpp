/*
 * Constructs the option tree's rows by passing position, check type and row code down to the
 * check-list base. The public constructors use this class's own code and fill in column 0; derived
 * rows go through the protected ones with their code and set their texts themselves.
 */
#include "oxsavefilterlistitem.h"

OxSaveFilterListItem::OxSaveFilterListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, const QString& text,
                                           CheckType checkType)
    : OxSaveFilterListItem(parent, after, checkType, Rtti)
{
    showTexts(text);
}

OxSaveFilterListItem::OxSaveFilterListItem(QTreeWidgetItem* parent, const QString& text, CheckType checkType)
    : OxSaveFilterListItem(parent, checkType, Rtti)
{
    showTexts(text);
}

OxSaveFilterListItem::OxSaveFilterListItem(QTreeWidget* list, const QString& text, CheckType checkType)
    : OxSaveFilterListItem(list, checkType, Rtti)
{
    showTexts(text);
}

OxSaveFilterListItem::OxSaveFilterListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, CheckType checkType, int rtti)
    : OxQ3CheckListItem(parent, after, checkType, rtti)
{
}

OxSaveFilterListItem::OxSaveFilterListItem(QTreeWidgetItem* parent, CheckType checkType, int rtti)
    : OxQ3CheckListItem(parent, checkType, rtti)
{
}

OxSaveFilterListItem::OxSaveFilterListItem(QTreeWidget* list, CheckType checkType, int rtti)
    : OxQ3CheckListItem(list, checkType, rtti)
{
}

void OxSaveFilterListItem::showTexts(const QString& label, const QString& name)
{
    // Null and empty differ here: a null string leaves the column untouched, while an empty one is
    // set as its text.
    if (!label.isNull())
        setText(0, label);
    if (!name.isNull())
        setText(1, name);
}
