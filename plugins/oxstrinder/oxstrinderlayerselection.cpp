/*
 * Answers from one shared state whether a layer key is selected; apply() and reset() replace that
 * state whole.
 */
#include "oxstrinderlayerselection.h"

OxStrinderLayerSelection::State& OxStrinderLayerSelection::state()
{
    static State selection;
    return selection;
}

QString OxStrinderLayerSelection::key(const QString& title, int position)
{
    return QStringLiteral("%1_%2").arg(title, QString::number(position));
}

bool OxStrinderLayerSelection::holds(const QString& key)
{
    // An applied empty list holds no key, unlike one never applied.
    return !state().applied || state().keys.contains(key);
}

void OxStrinderLayerSelection::apply(const QStringList& keys)
{
    state().applied = true;
    state().keys = keys;
}

void OxStrinderLayerSelection::reset()
{
    state() = State();
}
