// The plug-in definition: BVH motion import and export.
#include "oxclassregistration.h"
#include "oxplugin.h"
#include "oxpluginentry.h"

#include "cbvhin.h"
#include "cbvhout.h"

namespace {

OxPlugin g_plugin(QStringLiteral("BioVision (BVH) Importer/Exporter"), QStringLiteral("Nuvora"),
                  QStringLiteral("This plugin provides the ability to import/export BioVision Motion Capture (BVH) formatted "
                                 "files."),
                  0x01050820);

// The plug-in's classes in the order the core meets them.
OX_REGISTER_CLASS(g_plugin, CBvhIn, "6E16FEEF-8A12-4e91-9426-E4B84C59ACEA")
OX_REGISTER_CLASS(g_plugin, CBvhOut, "CE73D0EB-3CCF-415c-AFEC-E9EB7BA9E237")

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_plugin)
