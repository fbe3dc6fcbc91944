/*
 * Sends a call with no argument or one string to the base factory, then casts the first argument
 * to OxMorphDeltas; a failed cast or a second argument throws before anything is made.
 */
#include "oxmorphclassfactory.h"

#include "oxmorphdeltas.h"

#include <QScriptContext>
#include <stdexcept>

QObject* OxMorphClassFactory::createInstance(QScriptContext* context) const
{
    if (!context || context->argumentCount() == 0 || (context->argumentCount() == 1 && context->argument(0).isString()))
        return OxTClassFactory<OxMorph>::createInstance(context);
    auto* deltas = qobject_cast<OxMorphDeltas*>(context->argument(0).toQObject());
    if (context->argumentCount() > 1 || !deltas)
        throw std::invalid_argument("it takes one OxMorphDeltas or nothing");
    return new OxMorph(deltas);
}
