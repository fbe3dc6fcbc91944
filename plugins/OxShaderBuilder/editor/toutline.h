#pragma once

#include "teventhandler.h"

#include <QTreeWidget>

class QTreeWidgetItem;

// A tree list that reports scrolling, expanding, collapsing and changes of
// the current row to its handlers. The contents position is the position of
// the scroll bars; moving them reports contentsMoving.
class TOutline : public QTreeWidget {
    Q_OBJECT
public:
    TOutline();

    int contentsX() const;
    int contentsY() const;
    // Moves the contents, then calls the scroll handler.
    void setContentsPos(int x, int y);
    // The height of the row of `item` as the list draws it.
    int itemRowHeight(QTreeWidgetItem* item) const;

    int rowHeightValue = 0;
    TEventHandler<TOutline> onScroll;
    TEventHandler<TOutline> onChange;
    // True only while the scroll handler runs.
    bool inHandler = false;
    int lastContentsX = 0;
    int lastContentsY = 0;

signals:
    void contentsMoving(int x, int y);

public slots:
    void onContentsMoving(int x, int y);
    void onExpandedCollapsed(QTreeWidgetItem* i);
    void onCurrentChanged(QTreeWidgetItem* i);
    void onVerticalSliderReleased();

protected:
    // Calls the scroll handler after the release was handled.
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Records the contents position and calls the scroll handler.
    void notifyScroll(int x, int y);
};
