#pragma once

#include "oxcore_export.h"

#include <QTreeWidget>

// A list of rows in a script dialog (`new OxListView( parent )`), whose rows
// are OxCheckListItem.
class OXCORE_EXPORT OxListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit OxListView(QWidget* parent = nullptr);

    // Appends a column headed `label`.
    Q_INVOKABLE void addColumn(const QString& label);
    Q_INVOKABLE int childCount() const { return topLevelItemCount(); }
    // Keeps the rows sorted on `column`, ascending.
    Q_INVOKABLE void setSorting(int column);
};
