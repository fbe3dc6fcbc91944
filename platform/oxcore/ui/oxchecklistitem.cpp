/*
 * Gives scripts a handle on a tree row that the list owns. The row pointer is a plain one and
 * dangles once the list has deleted its rows, so access goes through row(), which first checks the
 * guarded list pointer. With the list gone, readers return empty text, false, Off or 0, and
 * writers do nothing.
 */
#include "oxchecklistitem.h"

#include "oxlistview.h"
#include "oxq3checklistitem.h"

// The cast relies on both CheckType enums using the same numbers.
OxCheckListItem::OxCheckListItem(OxListView* list, const QString& text, CheckType checkType)
    : OxCheckListItem(list, new OxQ3CheckListItem(list, OxQ3CheckListItem::CheckType(checkType), QTreeWidgetItem::UserType), text)
{
}

// `parent` must not be null and its list must still exist; check hasRow() beforehand.
OxCheckListItem::OxCheckListItem(OxCheckListItem* parent, const QString& text, CheckType checkType)
    : OxCheckListItem(parent->m_list,
                      new OxQ3CheckListItem(parent->row(), OxQ3CheckListItem::CheckType(checkType), QTreeWidgetItem::UserType),
                      text)
{
}

OxCheckListItem::OxCheckListItem(QTreeWidget* list, OxQ3CheckListItem* item, const QString& text) : m_list(list), m_item(item)
{
    m_item->setText(0, text);
}

OxQ3CheckListItem* OxCheckListItem::row() const
{
    // Only the list's lifetime is tracked, so the row must not be deleted on its own while this
    // handle is in use.
    return m_list ? m_item : nullptr;
}

QString OxCheckListItem::getText() const
{
    return row() ? m_item->text(0) : QString();
}

void OxCheckListItem::setText(const QString& text)
{
    if (row())
        m_item->setText(0, text);
}

bool OxCheckListItem::isOn() const
{
    return row() && m_item->isOn();
}

void OxCheckListItem::setOn(bool on)
{
    if (row())
        m_item->setOn(on);
}

int OxCheckListItem::getState() const
{
    return row() ? m_item->state() : Off;
}

void OxCheckListItem::setState(int state)
{
    // Values outside 0 to 2, such as -1 or 3, are ignored, so the cast always yields a named
    // state.
    if (row() && state >= Off && state <= On)
        m_item->setState(OxQ3CheckListItem::ToggleState(state));
}

int OxCheckListItem::childCount() const
{
    return row() ? m_item->childCount() : 0;
}

QString OxCheckListItem::columnText(int column) const
{
    return row() ? m_item->text(column) : QString();
}

void OxCheckListItem::setColumnText(int column, const QString& text)
{
    if (row() && column >= 0)
        m_item->setText(column, text);
}

void OxCheckListItem::setRenameEnabled(bool enabled)
{
    // Changes the editable bit alone; the row's other flags, such as selectable or enabled, are
    // kept.
    if (row())
        m_item->setFlags(enabled ? m_item->flags() | Qt::ItemIsEditable : m_item->flags() & ~Qt::ItemIsEditable);
}
