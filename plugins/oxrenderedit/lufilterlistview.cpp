#include "lufilterlistview.h"

#include <QHeaderView>
#include <QTreeWidgetItemIterator>

LuFilterListView::LuFilterListView(QWidget* parent, const QString& name) : QTreeWidget(parent)
{
    setObjectName(name);
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setColumnCount(1);
    setHeaderLabels(QStringList(QStringLiteral("Name")));
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setHeaderHidden(true);
    setSortingEnabled(false);
}

QTreeWidgetItem* LuFilterListView::itemAtPosition(int position) const
{
    if (position < 0)
        return nullptr;
    QTreeWidgetItemIterator it(const_cast<LuFilterListView*>(this));
    for (int i = 0; i < position && *it; ++i)
        ++it;
    return *it;
}
