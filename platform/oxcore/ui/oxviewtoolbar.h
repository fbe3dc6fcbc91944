#pragma once

#include "oxcore_export.h"

#include <QWidget>

class QHBoxLayout;

// The bar above a view's content; widgets go to its left or right end.
class OXCORE_EXPORT OxViewToolBar : public QWidget {
    Q_OBJECT
public:
    enum LayoutSide { Left, Right };

    explicit OxViewToolBar(QWidget* parent = nullptr);

    void addWidget(QWidget* widget, LayoutSide side = Left);

private:
    QHBoxLayout* m_left;
    QHBoxLayout* m_right;
};
