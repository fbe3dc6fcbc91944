/*
 * Funnels the tree's signals into two handlers. Scroll bar moves travel through contentsMoving to
 * notifyScroll; expanding, collapsing, slider and mouse releases and row changes call it directly,
 * so onScroll also runs when the position is unchanged.
 */
#include "toutline.h"

#include <QHeaderView>
#include <QScrollBar>

TOutline::TOutline() : QTreeWidget(nullptr)
{
    setRootIsDecorated(true);
    header()->setStretchLastSection(true);
    // Each bar reports its own value only, so the other coordinate is read from the other bar.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int x) { emit contentsMoving(x, verticalScrollBar()->value()); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int y) { emit contentsMoving(horizontalScrollBar()->value(), y); });
    connect(this, &TOutline::contentsMoving, this, &TOutline::onContentsMoving);
    connect(this, &QTreeWidget::itemExpanded, this, &TOutline::onExpandedCollapsed);
    connect(this, &QTreeWidget::itemCollapsed, this, &TOutline::onExpandedCollapsed);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) { onCurrentChanged(current); });
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, &TOutline::onVerticalSliderReleased);
}

int TOutline::contentsX() const
{
    return horizontalScrollBar()->value();
}

int TOutline::contentsY() const
{
    return verticalScrollBar()->value();
}

void TOutline::setContentsPos(int x, int y)
{
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
    // The bars report too: going from (0,0) to (10,20) within their ranges gives (10,0), (10,20)
    // and then (10,20) again. This last call also covers a position that did not change, and reads
    // back values the bars have clamped.
    notifyScroll(contentsX(), contentsY());
}

int TOutline::itemRowHeight(QTreeWidgetItem* item) const
{
    return itemDelegate()->sizeHint(viewOptions(), indexFromItem(item)).height();
}

void TOutline::onContentsMoving(int x, int y)
{
    notifyScroll(x, y);
}

void TOutline::onExpandedCollapsed(QTreeWidgetItem*)
{
    notifyScroll(contentsX(), contentsY());
}

void TOutline::onCurrentChanged(QTreeWidgetItem*)
{
    // The scroll handler runs before onChange, so lastContentsX and lastContentsY are up to date
    // there.
    notifyScroll(contentsX(), contentsY());
    onChange(this);
}

void TOutline::onVerticalSliderReleased()
{
    notifyScroll(contentsX(), contentsY());
}

void TOutline::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    notifyScroll(contentsX(), contentsY());
}

void TOutline::notifyScroll(int x, int y)
{
    lastContentsX = x;
    lastContentsY = y;
    if (onScroll.isEmpty())
        return;
    inHandler = true;
    onScroll(this);
    inHandler = false;
}
