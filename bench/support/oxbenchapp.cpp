/*
 * Points NUVORA_APPDATA at the temporary folder, unless already set, before constructing the
 * application, and hands plug-ins' class factories to it.
 */
#include "oxbenchapp.h"

#include "oxplugin.h"

OxBenchApp::OxBenchApp(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("NUVORA_APPDATA"))
        qputenv("NUVORA_APPDATA", m_appData.path().toLocal8Bit());
    m_app = std::make_unique<OxApp>(argc, argv, false, false);
}

void OxBenchApp::registerPlugin(const OxPlugin* plugin)
{
    for (int i = 0; i < plugin->getNumClassFactories(); ++i)
        m_app->registerClassFactory(plugin->getClassFactory(i));
}
