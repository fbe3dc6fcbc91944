/*
 * Ties one combo box to its place in the cascade: a change of its index goes to the view's
 * madeChoice() with the level's number.
 */
#include "oxdropdownitem.h"

#include "oxdropdownview.h"

#include <QComboBox>

OxDropDownItem::OxDropDownItem(OxDropDownView* view, int itemIndex, const QModelIndex& parentIndex)
    : m_view(view), m_itemIndex(itemIndex), m_combo(new QComboBox(view)), m_parentIndex(parentIndex)
{
}

OxDropDownItem::~OxDropDownItem()
{
    if (m_combo)
        m_combo->deleteLater();
}

void OxDropDownItem::currentIndexChanged(int index)
{
    m_view->madeChoice(m_itemIndex, index);
}
