/*
 * Ties the action's meta-object to a fixed GUID and creates its instances; constructing the
 * factory already registers it with the plugin.
 */
#include "oxfullscreenactionfactory.h"

#include "oxfullscreenaction.h"
#include "oxplugin.h"

OxFullScreenActionFactory::OxFullScreenActionFactory(OxPlugin* plugin)
    : OxClassFactory(&OxFullScreenAction::staticMetaObject,
                     OxGUID::fromString(QStringLiteral("8A77FD58-BE3E-4434-93EF-BB41DA6DBDB4")))
{
    plugin->addClassFactory(this);
}

// The script context is not read, so it has no effect on the result.
QObject* OxFullScreenActionFactory::createInstance(QScriptContext*) const
{
    return newInstance();
}

QObject* OxFullScreenActionFactory::newInstance() const
{
    return new OxFullScreenAction;
}

QObject* OxFullScreenActionFactory::newInstanceFrom(const QString&) const
{
    return nullptr;
}
