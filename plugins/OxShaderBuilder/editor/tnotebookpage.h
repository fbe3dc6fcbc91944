#pragma once

#include "tcontrol.h"

// One page of a TNotebook.
class TNotebookPage : public TControl {
    Q_OBJECT
public:
    explicit TNotebookPage(QWidget* parent = nullptr);
};
