/*
 * Makes the FBX exporter known to the application as the library loads. Constructing the global
 * factory fills in the plug-in's details and adds the factory to it; the entry macro at the end
 * names that plug-in object.
 */
#include "luexportaliasfbx.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxtcustomclassfactory.h"

namespace {

// Must stay above g_fbxExporterFactory: globals of one source file are built in order of
// definition, and the factory's constructor already uses this object.
OxPlugin g_fbxExporterPlugin(QStringLiteral("FBX Exporter"), QString(), QString(), 0);

// Makes the exporter for the file type "fbx"; the plug-in takes it when the library loads.
class LuExportAliasFbxFactory : public OxTCustomClassFactory<LuExportAliasFbx> {
public:
    LuExportAliasFbxFactory()
        : OxTCustomClassFactory<LuExportAliasFbx>(OxGUID::fromString(QStringLiteral("EC92DB34-9FC7-42f3-9BF2-E5121F416CAB")),
                                                  QScriptEngine::QtOwnership)
    {
        g_fbxExporterPlugin.setAuthor(QStringLiteral("Nuvora"));
        g_fbxExporterPlugin.setVersion(0x02000820);
        g_fbxExporterPlugin.setDescription(
            QStringLiteral("Exports in the Autodesk FBX format. Provides a user options dialog to select the types of objects "
                           "to be exported, whether to include morphs and textures, the type of rigging and joint weighting, "
                           "and whether to include animation or pose information.<p>The files are written by the FBX "
                           "writer kit that ships with Nuvora."));
        g_fbxExporterPlugin.addClassFactory(this);
    }

    QObject* newInstance() const override { return new LuExportAliasFbx(QStringLiteral("fbx")); }
    QObject* newInstanceFrom(const QString&) const override { return newInstance(); }
};

// Not used by name; building it does the registration.
const LuExportAliasFbxFactory g_fbxExporterFactory;

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_fbxExporterPlugin)
