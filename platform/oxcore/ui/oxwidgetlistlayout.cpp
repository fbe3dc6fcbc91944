/*
 * A vertical box layout that reorders groups by taking one out and inserting it again.
 */
#include "oxwidgetlistlayout.h"

#include "oxwidgetgroup.h"

OxWidgetListLayout::OxWidgetListLayout(QWidget* parent) : QVBoxLayout(parent) {}

void OxWidgetListLayout::addGroup(OxWidgetGroup* group)
{
    addWidget(group);
}

void OxWidgetListLayout::moveGroupToEnd(OxWidgetGroup* group)
{
    // Without this check a group from elsewhere would be added here.
    if (indexOf(group) < 0)
        return;
    removeWidget(group);
    addWidget(group);
}

void OxWidgetListLayout::moveGroupToFront(OxWidgetGroup* group)
{
    if (indexOf(group) < 0)
        return;
    removeWidget(group);
    insertWidget(0, group);
}
