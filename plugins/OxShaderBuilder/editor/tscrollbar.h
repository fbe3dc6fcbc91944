#pragma once

#include "teventhandler.h"

#include <QScrollBar>

// A scroll bar that reports each change of its value to its scroll handler.
class TScrollBar : public QScrollBar {
    Q_OBJECT
public:
    TScrollBar(QWidget* parent, bool vertical);

    TEventHandler<TScrollBar> onScroll;

public slots:
    void doonscroll(int value);
};
