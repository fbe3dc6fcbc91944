// The plug-in definition: the Poser and Wavefront OBJ importers.
#include "oxclassregistration.h"
#include "oxplugin.h"
#include "oxpluginentry.h"

#include "oxobjimporter.h"
#include "oxpz3importer.h"

namespace {

// Defines the single plug-in object, with its display name and its HTML description, and then
// registers the two importer classes on it, each under its own identifier. The object comes first
// because both registrations and the entry macro at the end of the file name it.
OxPlugin g_plugin(
    QStringLiteral("Poser Importers"), QStringLiteral("Oxa 3D, Inc"),
    QStringLiteral("Provides the ability to import Poser format assets (pz3, pz2, cr2, lt2, cm2, pp2, fc2, hd2, hr2 - and "
                   "thier compressed counterparts). Additionally provides the ability import the ascii Wavefront Object "
                   "(.obj) format.<br><br>When used by the Poser importer, the OBJ importer provides no options. When "
                   "executed normally, the OBJ importer provides options for adjusting scale, swapping the orientation of "
                   "the Y and Z axes (to compenstate for applications that assume the +Z axis is up), and reading (or not) "
                   "group/UV/material/material library statements. Normals are ignored, as Nuvora dynamically calculates "
                   "them. Vertex statements are always read. In the material library file (.mtl), map paths are supported "
                   "as relative as well as absolute paths (paths with spaces should be enclosed by quotes).<br><br>OBJ "
                   "supported keywords:<br>v, vt, g, f, usemtl, mtllib<br><br>MTL supported keywords:<br>newmtl, Ni, Ns, "
                   "Ka, Kd, Ks, Km, Tr, d, map_Ka, map_Kd, map_Ks, map_bump, map_D, map_refl"),
    0x02000820);

// The plug-in's classes in the order the core meets them.
OX_REGISTER_CLASS(g_plugin, OxPZ3Importer, "532A7500-9953-4382-AD93-44DF0FC0BA55")
OX_REGISTER_CLASS(g_plugin, OxObjImporter, "A1F0724F-A554-4544-8767-B107CC3C78F6")

} // namespace

// Stands outside the unnamed namespace, where names have internal linkage and could not be looked
// up from another module. The object itself can stay inside, because the members of an unnamed
// namespace remain visible to the rest of the same source file.
OX_DECLARE_PLUGIN_ENTRY(g_plugin)
