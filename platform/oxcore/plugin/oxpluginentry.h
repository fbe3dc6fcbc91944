/*
 * Fixes the contract between the core and a plug-in library: two exported functions and the
 * pointer types through which the loader calls them. C linkage keeps the exported names unmangled,
 * so they can be looked up by plain text. The version function comes first in use, and the
 * definition is asked for only when the version matches. The definition hands out the address of
 * the plug-in object, which must therefore live as long as the library is used.
 */
#pragma once

#include <QtGlobal>

class OxPlugin;

// The core interface version every plug-in is built against.
#define OX_SDK_VERSION 0x0300013DU

// Declares the two functions every plug-in library exports.
#define OX_DECLARE_PLUGIN_ENTRY(pluginObject)                                                                                    \
    extern "C" Q_DECL_EXPORT unsigned int getSDKVersion()                                                                        \
    {                                                                                                                            \
        return OX_SDK_VERSION;                                                                                                   \
    }                                                                                                                            \
    extern "C" Q_DECL_EXPORT OxPlugin* getPluginDefinition()                                                                     \
    {                                                                                                                            \
        return &(pluginObject);                                                                                                  \
    }

using OxGetSDKVersionFunction = unsigned int (*)();
using OxGetPluginDefinitionFunction = OxPlugin* (*)();
