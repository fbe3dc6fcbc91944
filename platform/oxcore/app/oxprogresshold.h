#pragma once

#include "oxcore_export.h"

#include <QString>
#include <functional>

// Holds the application's progress for the lifetime of a scope: starts it on
// construction and finishes it on destruction, so that an early return
// cannot leave the progress running. A hold that can be cancelled tells
// whether the user has: the work then stops and leaves everything as it was.
class OXCORE_EXPORT OxProgressHold {
public:
    OxProgressHold(const QString& text, int steps, bool canCancel = false, bool showBar = true);
    ~OxProgressHold();
    OxProgressHold(const OxProgressHold&) = delete;
    OxProgressHold& operator=(const OxProgressHold&) = delete;

    void step(int steps = 1);
    // True once the user has cancelled this operation (or the one it runs inside).
    bool isCancelled() const;
    // Runs `work`, a last step that cannot stop part-way (a file written and
    // put in place), beside the window: the window repaints meanwhile and the
    // Cancel is off. `work` must not touch the window.
    void runUncancellable(const std::function<void()>& work);
};
