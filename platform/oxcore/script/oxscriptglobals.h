#pragma once

#include "oxcore_export.h"

#include <Qt>
#include <optional>

class QScriptEngine;
class QScriptValue;

// Script functions about the run itself: getScriptFileName(), getScriptType()
// and getScriptVersionString() (from the file's header line), getArguments(),
// shiftPressed(), ctrlPressed(), setBusyCursor(), clearBusyCursor(),
// debug(text...), getScriptType(), getScriptVersionString(),
// connect(sender, signal, receiver, slot), and colours made with
// `new Color( r, g, b )`.
class OXCORE_EXPORT OxScriptGlobals {
public:
    static void registerFunctions(QScriptEngine* engine);
    // What getArguments() gives the script about to run in `global`'s engine:
    // the entries of `arguments` when it is an array, else none.
    static void setArguments(QScriptValue& global, const QScriptValue& arguments);
    // Lets tests hold Shift and Ctrl for scripts; without a value scripts see
    // the keyboard.
    static void setPressedModifiers(std::optional<Qt::KeyboardModifiers> modifiers);
    // The modifier keys held now, or those a test set.
    static Qt::KeyboardModifiers pressedModifiers();
};
