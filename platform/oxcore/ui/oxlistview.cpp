/*
 * Builds up the columns of a tree widget one by one and sorts its rows on request.
 */
#include "oxlistview.h"

OxListView::OxListView(QWidget* parent) : QTreeWidget(parent)
{
    // A tree widget starts with one column; without this the first addColumn would fill index 1.
    setColumnCount(0);
}

void OxListView::addColumn(const QString& label)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    headerItem()->setText(column, label);
}

void OxListView::setSorting(int column)
{
    setSortingEnabled(true);
    sortByColumn(column, Qt::AscendingOrder);
}
