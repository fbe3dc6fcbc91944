#pragma once

#include "oxguid.h"
#include "oxplugin.h"
#include "oxtclassfactory.h"

#include <QLatin1String>
#include <QString>

// The description of a plug-in library that exports one class, T, whose
// factory, named by `guid`, it holds and registers.
template <class T> class OxSingleClassPlugin : public OxPlugin {
public:
    OxSingleClassPlugin(const QString& name, const QString& author, const QString& description, unsigned long version,
                        const char* guid)
        : OxPlugin(name, author, description, version), m_factory(OxGUID::fromString(QLatin1String(guid)))
    {
        addClassFactory(&m_factory);
    }

private:
    OxTClassFactory<T> m_factory;
};
