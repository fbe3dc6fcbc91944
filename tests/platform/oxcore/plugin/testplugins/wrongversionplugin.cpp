// A plug-in built against another core interface version: the loader must skip it.
#include "oxplugin.h"

#include <QtGlobal>

namespace {
OxPlugin g_plugin(QStringLiteral("Old Plugin"), QString(), QString(), 0);
}

extern "C" Q_DECL_EXPORT unsigned int getSDKVersion()
{
    return 0x03000100;
}

extern "C" Q_DECL_EXPORT OxPlugin* getPluginDefinition()
{
    return &g_plugin;
}
