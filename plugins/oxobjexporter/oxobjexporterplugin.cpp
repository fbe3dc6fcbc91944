/*
 * Makes OxObjExporter available through its plug-in by static construction alone: the plug-in
 * object is built first, then the factory, whose constructor adds itself to it. The entry macro at
 * the end exposes that same plug-in object.
 */
#include "oxguid.h"
#include "oxobjexporter.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxtclassfactory.h"

namespace {

// Has to be defined before g_objExporterFactory, because objects in one source file are
// constructed in the order they are written.
OxPlugin g_objExporterPlugin(
    QStringLiteral("Wavefront OBJ Exporter"), QStringLiteral("Nuvora"),
    QStringLiteral("This plugin provides the ability to export to ascii Wavefront Object (.obj) format. Options are provided "
                   "for adjusting scale, including invisible nodes, swapping the orientation of the Y and Z axes (to "
                   "compenstate for applications that assume the +Z axis is up), and writing (or not) "
                   "group/normal/UV/material/material library statements. Vertex statements are always written. In the "
                   "material library file (.mtl), material definitions are only written for the OxDefaultMaterial type. Map "
                   "paths are written as relative when the option to collect maps is checked, otherwise they are written as "
                   "absolute paths."),
    0x02000820);

// The exporter's factory, added to the plug-in when the library loads.
class OxObjExporterFactory : public OxTClassFactory<OxObjExporter> {
public:
    OxObjExporterFactory()
        : OxTClassFactory<OxObjExporter>(OxGUID::fromString(QStringLiteral("3EADA125-B202-4dff-AD5B-0B1CE09C14E1")))
    {
        g_objExporterPlugin.addClassFactory(this);
    }
};

// Nothing reads this object by name; it exists for what its constructor does, so it must not be
// removed as unused.
const OxObjExporterFactory g_objExporterFactory;

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_objExporterPlugin)
