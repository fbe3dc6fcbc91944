#pragma once

#include "oxclassfactory.h"

class OxPlugin;

// The full-screen action's factory: it makes the action only without
// arguments and adds nothing of its own to script engines.
class OxFullScreenActionFactory : public OxClassFactory {
public:
    // Registers itself with `plugin`.
    explicit OxFullScreenActionFactory(OxPlugin* plugin);

    QObject* createInstance(QScriptContext* context) const override;
    QObject* newInstance() const override;
    // Always null: the action is not made from a text.
    QObject* newInstanceFrom(const QString& argument) const override;
};
