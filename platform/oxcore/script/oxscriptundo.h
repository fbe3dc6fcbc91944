#pragma once

#include "oxcore_export.h"

class QScriptEngine;

// The script functions beginUndo() and acceptUndo(caption): what a script
// changes between them becomes one undo step named `caption`. Steps a script
// leaves open end with the script run: a failed script's changes are
// reverted, a finished script's changes are kept without an undo step.
class OXCORE_EXPORT OxScriptUndo {
public:
    static void registerFunctions(QScriptEngine* engine);
    // How many steps scripts have open now.
    static int openSteps();
    // Ends the steps opened after `count` were open, innermost first.
    static void endStepsAbove(int count, bool revert);
};
