#pragma once

#include "oxcore_export.h"

#include <Qt>
#include <optional>

class QScriptEngine;

// Script functions about the run itself: getScriptFileName(), shiftPressed(),
// ctrlPressed(), setBusyCursor(), clearBusyCursor() and debug(text...).
class OXCORE_EXPORT OxScriptGlobals {
public:
    static void registerFunctions(QScriptEngine* engine);
    // Lets tests hold Shift and Ctrl for scripts; without a value scripts see
    // the keyboard.
    static void setPressedModifiers(std::optional<Qt::KeyboardModifiers> modifiers);
};
