#pragma once

#include "teventhandler.h"

#include <QPushButton>

// A push button that reports its clicks to its click handler.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);

    // Called for every click; calls the click handler.
    virtual void handleClick();

    TEventHandler<TButton> onClick;

public slots:
    void DoClick();
};
