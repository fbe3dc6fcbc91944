#pragma once

#include <QTreeWidget>

// The render editor's list of a layer's filters: one plain row per filter
// in the order of the filter set, never sorted.
class LuFilterListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit LuFilterListView(QWidget* parent = nullptr, const QString& name = QString());

    // The row at `position` from the top; null when there is none.
    QTreeWidgetItem* itemAtPosition(int position) const;
};
