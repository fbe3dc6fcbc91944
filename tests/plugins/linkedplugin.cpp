/*
 * Hands the linked plug-in's definition, fetched through its C entry point, to registerPlugin().
 */
#include "linkedplugin.h"

#include "oxtesthelpers.h"

#include <QtGlobal>

class OxPlugin;

extern "C" OxPlugin* getPluginDefinition();

namespace oxtest {

void registerLinkedPlugin()
{
    // A local static is initialised on the first call only, which keeps the registration to one.
    static const bool registered = [] {
        registerPlugin(getPluginDefinition());
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace oxtest
