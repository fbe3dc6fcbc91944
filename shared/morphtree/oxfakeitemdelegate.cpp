/*
 * Answers each edit request with no editor, so its cells stay read-only.
 */
#include "oxfakeitemdelegate.h"

QWidget* OxFakeItemDelegate::createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return nullptr;
}
