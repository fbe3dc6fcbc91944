#pragma once

#include <QString>

class OxPane;

// The main window's pane of class `className`, or none. When a step finds
// nothing, `errorCode` (when given) gets that step's code: 1 no application,
// 2 no main window, 3 no pane manager, 4 no such pane; on success it is left
// as it was.
OxPane* findPaneByClass(const QString& className, int* errorCode);
