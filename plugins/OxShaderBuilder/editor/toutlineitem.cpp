/*
 * Creates the rows of a TOutline, either at the top level or below another row.
 */
#include "toutlineitem.h"

#include "toutline.h"

TOutlineItem::TOutlineItem(TOutline* outline, const QString& text, qint32 tag)
    : OxQ3ListItem(outline, QTreeWidgetItem::UserType), tag(tag), value(0)
{
    setText(0, text);
    // Measured last, as the size hint depends on the row's text.
    outline->rowHeightValue = outline->itemRowHeight(this);
}

TOutlineItem::TOutlineItem(TOutlineItem* parent, const QString& text, qint32 tag, quintptr value)
    : OxQ3ListItem(parent, QTreeWidgetItem::UserType), tag(tag), value(value)
{
    setText(0, text);
}
