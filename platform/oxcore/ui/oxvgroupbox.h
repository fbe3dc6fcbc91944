#pragma once

#include "oxcore_export.h"
#include "oxgroupbox.h"

class QGridLayout;

// A group box that places the widgets made inside it by itself, in the
// order they are made, row by row across `columns` columns (one unless set).
class OXCORE_EXPORT OxVGroupBox : public OxGroupBox {
    Q_OBJECT
    Q_PROPERTY(int columns READ getColumns WRITE setColumns)
    Q_PROPERTY(int insideMargin READ getInsideMargin WRITE setInsideMargin)
    Q_PROPERTY(int insideSpacing READ getInsideSpacing WRITE setInsideSpacing)
public:
    explicit OxVGroupBox(QWidget* parent = nullptr);

    int getColumns() const { return m_columns; }
    void setColumns(int columns);
    // The space around the widgets inside the box and between them.
    int getInsideMargin() const;
    void setInsideMargin(int margin);
    int getInsideSpacing() const;
    void setInsideSpacing(int spacing);

protected:
    void childEvent(QChildEvent* event) override;

private:
    QGridLayout* m_grid;
    int m_columns = 1;
    int m_placed = 0;
};
