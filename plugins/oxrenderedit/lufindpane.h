#pragma once

class OxPane;
class QString;

// The main window's pane of class `className`. When a step yields nothing
// the answer is null and `errorCode` (when given) tells the step: 1 no
// application object, 2 no main window, 3 no pane manager, 4 no such pane;
// on success it is left as it was.
OxPane* findPaneByClass(const QString& className, int* errorCode);
