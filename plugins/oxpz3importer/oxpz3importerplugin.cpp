// The plug-in definition: the Poser and Wavefront OBJ importers.
#include "oxguid.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxtclassfactory.h"

#include "oxobjimporter.h"
#include "oxpz3importer.h"

namespace {

OxPlugin g_plugin(QStringLiteral("Poser Importers"), QString(), QString(), 0);

struct OxPz3PluginDetails {
    OxPz3PluginDetails()
    {
        g_plugin.setAuthor(QStringLiteral("Oxa 3D, Inc"));
        g_plugin.setVersion(0x02000820);
        g_plugin.setDescription(QStringLiteral(
            "Provides the ability to import Poser format assets (pz3, pz2, cr2, lt2, cm2, pp2, fc2, hd2, hr2 - and "
            "thier compressed counterparts). Additionally provides the ability import the ascii Wavefront Object "
            "(.obj) format.<br><br>When used by the Poser importer, the OBJ importer provides no options. When "
            "executed normally, the OBJ importer provides options for adjusting scale, swapping the orientation of "
            "the Y and Z axes (to compenstate for applications that assume the +Z axis is up), and reading (or not) "
            "group/UV/material/material library statements. Normals are ignored, as Nuvora dynamically calculates "
            "them. Vertex statements are always read. In the material library file (.mtl), map paths are supported "
            "as relative as well as absolute paths (paths with spaces should be enclosed by quotes).<br><br>OBJ "
            "supported keywords:<br>v, vt, g, f, usemtl, mtllib<br><br>MTL supported keywords:<br>newmtl, Ni, Ns, "
            "Ka, Kd, Ks, Km, Tr, d, map_Ka, map_Kd, map_Ks, map_bump, map_D, map_refl"));
    }
} g_details;

// A class factory that adds itself to the plug-in when the library loads.
template <class T> class OxPz3ClassFactory : public OxTClassFactory<T> {
public:
    explicit OxPz3ClassFactory(const char* guid) : OxTClassFactory<T>(OxGUID::fromString(QLatin1String(guid)))
    {
        g_plugin.addClassFactory(this);
    }
};

// One factory per class, in registration order.
OxPz3ClassFactory<OxPZ3Importer> g_poserImporterFactory("532A7500-9953-4382-AD93-44DF0FC0BA55");
OxPz3ClassFactory<OxObjImporter> g_objImporterFactory("A1F0724F-A554-4544-8767-B107CC3C78F6");

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_plugin)
