/*
 * Defines the plug-in object and registers a class factory for the exporter and one for the
 * importer with it. The factories are globals whose constructors call into g_colladaxPlugin, so
 * the plug-in and the GUIDs have to stay defined above them: globals in one source file are built
 * from top to bottom.
 */
#include "oxcolladaimporter.h"
#include "oxguid.h"
#include "oxoxacolladaexporter.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxtclassfactory.h"

#include <QScriptEngine>

namespace {

OxPlugin g_colladaxPlugin(QStringLiteral("COLLADA Exporter"), QStringLiteral("Oxa 3D, Inc"),
                          QStringLiteral("This plugin provides the ability to import and export COLLADA .dae format."),
                          0x01050820);

// A factory that adds itself to the plug-in when the library loads. The
// class's global constructor is set undeletable.
template <class T> class OxColladaxFactory : public OxTClassFactory<T> {
public:
    explicit OxColladaxFactory(const OxGUID& guid) : OxTClassFactory<T>(guid) { g_colladaxPlugin.addClassFactory(this); }

    void registerClass(QScriptEngine* engine) const override
    {
        // The base call comes first because the property it registers is then read back and set
        // again with the Undeletable flag.
        OxTClassFactory<T>::registerClass(engine);
        QScriptValue global = engine->globalObject();
        global.setProperty(this->className(), global.property(this->className()), QScriptValue::Undeletable);
    }
};

const OxGUID g_exporterGUID = OxGUID::fromString(QStringLiteral("638758F6-2813-44e3-8C41-E868E298D601"));
const OxColladaxFactory<OxOXACOLLADAExporter> g_exporterFactory(g_exporterGUID);
const OxGUID g_importerGUID = OxGUID::fromString(QStringLiteral("AFE19F63-ACC0-4a7c-AD34-4B60A6C64744"));
const OxColladaxFactory<OxCOLLADAImporter> g_importerFactory(g_importerGUID);

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_colladaxPlugin)
