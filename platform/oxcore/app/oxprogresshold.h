#pragma once

#include "oxcore_export.h"

#include <QString>

// Holds the application's progress for the lifetime of a scope: starts it on
// construction and finishes it on destruction, so that an early return
// cannot leave the progress running.
class OXCORE_EXPORT OxProgressHold {
public:
    OxProgressHold(const QString& text, int steps, bool canCancel = false, bool showBar = true);
    ~OxProgressHold();
    OxProgressHold(const OxProgressHold&) = delete;
    OxProgressHold& operator=(const OxProgressHold&) = delete;

    void step(int steps = 1);
};
