#pragma once

#include <QFrame>

// The sunken line above a step that asks for one.
class OxSeperatorWgt : public QFrame {
    Q_OBJECT
public:
    explicit OxSeperatorWgt(QWidget* parent = nullptr);

    // What a separator adds to the height of a page of steps.
    static constexpr int PageHeight = 9;
};
