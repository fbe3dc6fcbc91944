/*
 * Keeps a stack of undo holds that scripts push and pop through native functions, and lets the
 * host close what a script left open. beginUndo() pushes a hold; acceptUndo() names and ends the
 * innermost one. The stack is one static shared by all engines, so a script run from another
 * script adds to the same stack, and a count from openSteps() marks where its own steps begin.
 */
#include "oxscriptundo.h"

#include "oxundostackhold.h"

#include <QScriptContext>
#include <QScriptEngine>
#include <memory>
#include <vector>

namespace {

// Scripts run on the GUI thread only.
std::vector<std::unique_ptr<OxUndoStackHold>>& oxScriptUndoSteps()
{
    static std::vector<std::unique_ptr<OxUndoStackHold>> steps;
    return steps;
}

QScriptValue oxScriptBeginUndo(QScriptContext*, QScriptEngine*)
{
    oxScriptUndoSteps().push_back(std::make_unique<OxUndoStackHold>());
    return QScriptValue();
}

// Without an open step there is nothing to accept.
QScriptValue oxScriptAcceptUndo(QScriptContext* context, QScriptEngine*)
{
    auto& steps = oxScriptUndoSteps();
    if (!steps.empty()) {
        steps.back()->accept(context->argument(0).toString());
        steps.pop_back();
    }
    return QScriptValue();
}

} // namespace

void OxScriptUndo::registerFunctions(QScriptEngine* engine)
{
    QScriptValue global = engine->globalObject();
    global.setProperty(QStringLiteral("beginUndo"), engine->newFunction(oxScriptBeginUndo));
    global.setProperty(QStringLiteral("acceptUndo"), engine->newFunction(oxScriptAcceptUndo, 1));
    // The same steps as the object presets call: UndoStack.beginHold() and
    // UndoStack.accept(caption).
    QScriptValue undoStack = engine->newObject();
    // Same native functions as above, so a step begun with beginUndo() may be ended with
    // UndoStack.accept().
    undoStack.setProperty(QStringLiteral("beginHold"), engine->newFunction(oxScriptBeginUndo));
    undoStack.setProperty(QStringLiteral("accept"), engine->newFunction(oxScriptAcceptUndo, 1));
    global.setProperty(QStringLiteral("UndoStack"), undoStack);
}

int OxScriptUndo::openSteps()
{
    return int(oxScriptUndoSteps().size());
}

// With three steps open and a `count` of 1, the third ends first, then the second; the first
// stays.
void OxScriptUndo::endStepsAbove(int count, bool revert)
{
    auto& steps = oxScriptUndoSteps();
    while (int(steps.size()) > count) {
        // cancel() has to run before pop_back(), which destroys the hold.
        if (revert)
            steps.back()->cancel();
        steps.pop_back();
    }
}
