/*
 * Forwards the bar's valueChanged signal to onScroll, passing the bar itself, not the value.
 */
#include "tscrollbar.h"

TScrollBar::TScrollBar(QWidget* parent, bool vertical) : QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, parent)
{
    connect(this, &QScrollBar::valueChanged, this, &TScrollBar::doonscroll);
}

void TScrollBar::doonscroll(int)
{
    onScroll(this);
}
