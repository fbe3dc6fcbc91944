/*
 * Keeps a flag beside QTabBar's current index, so that the bar can report no selection while Qt
 * still holds an index.
 */
#include "oxeztabbar.h"

#include <QMouseEvent>

OxEzTabBar::OxEzTabBar(QWidget* parent) : QTabBar(parent) {}

void OxEzTabBar::selectTab(int index)
{
    const int old = currentIndex();
    // QTabBar ignores -1 and stays silent on its current index, so the cases below emit the signal
    // themselves.
    setCurrentIndex(index);
    if (index == -1 && selected) {
        selected = false;
        emit currentChanged(-1);
        update();
    } else if (index == old && !selected) {
        selected = true;
        emit currentChanged(index);
        update();
    }
}

int OxEzTabBar::selectedTab() const
{
    return selected ? currentIndex() : -1;
}

void OxEzTabBar::mousePressEvent(QMouseEvent* event)
{
    if (selected) {
        QTabBar::mousePressEvent(event);
        return;
    }
    // Without a selection, Qt would take a press on its current tab as no change.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int tab = tabAt(event->pos());
    if (tab >= 0)
        selectTab(tab);
}
