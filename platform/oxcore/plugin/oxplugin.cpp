/*
 * Keeps the plug-in's name as its QObject object name and collects factory pointers without owning
 * them, ignoring null.
 */
#include "oxplugin.h"

OxPlugin::OxPlugin(const QString& name, const QString& author, const QString& description, unsigned long version)
    : m_author(author), m_description(description), m_version(version)
{
    setObjectName(name);
}

OxPlugin::~OxPlugin() = default;

void OxPlugin::addClassFactory(OxClassFactory* factory)
{
    if (factory)
        m_factories.append(factory);
}
