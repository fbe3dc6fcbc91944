#pragma once

#include "oxcore_export.h"

#include <QGridLayout>

// The grid that script dialogs lay out their widgets with
// (`new OxGridLayout( parent )`; `margin` and `spacing` as properties).
class OXCORE_EXPORT OxGridLayout : public QGridLayout {
    Q_OBJECT
public:
    explicit OxGridLayout(QWidget* parent = nullptr) : QGridLayout(parent) {}

    Q_INVOKABLE void addWidget(QWidget* widget, int row, int column) { QGridLayout::addWidget(widget, row, column); }
    // Places `widget` over the rows and columns from the first to the last given.
    Q_INVOKABLE void addMultiCellWidget(QWidget* widget, int fromRow, int toRow, int fromColumn, int toColumn)
    {
        QGridLayout::addWidget(widget, fromRow, fromColumn, toRow - fromRow + 1, toColumn - fromColumn + 1);
    }
    Q_INVOKABLE void setColStretch(int column, int stretch) { setColumnStretch(column, stretch); }
};
