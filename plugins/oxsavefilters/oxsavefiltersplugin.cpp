#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxrslshader.h"
#include "oxshadercamera.h"
#include "oxshaderlight.h"
#include "oxshadermaterialfactory.h"
#include "oxtclassfactory.h"

namespace {

class OxSaveFiltersPlugin : public OxPlugin {
public:
    OxSaveFiltersPlugin() : OxPlugin(QStringLiteral("Save Filters"), QString(), QString(), 0)
    {
        setAuthor(QStringLiteral("Oxa 3D, Inc"));
        setVersion(0x02000820);
        setDescription(QStringLiteral("This plugin provides the ability to generate Oxa Script based scene settings files, "
                                      "such as Pose Presets, Character Presets, Shader Presets, Materials Presets, "
                                      "Light(s) Presets and Camera(s) Presets."));
    }
};

OxSaveFiltersPlugin g_saveFiltersPlugin;

// A factory that adds itself to the plug-in when the library loads; the
// factories below are the plug-in's classes in their registration order.
template <class Factory> class OxSaveFiltersFactory : public Factory {
public:
    explicit OxSaveFiltersFactory(unsigned int legacyClassId) : Factory(OxGUID::fromLegacyClassID(legacyClassId))
    {
        g_saveFiltersPlugin.addClassFactory(this);
    }
};

const OxSaveFiltersFactory<OxTClassFactory<OxRSLShader>> g_rslShaderFactory(1967);
const OxSaveFiltersFactory<OxShaderMaterialFactory> g_shaderMaterialFactory(2323);
const OxSaveFiltersFactory<OxTClassFactory<OxShaderLight>> g_shaderLightFactory(1923);
const OxSaveFiltersFactory<OxTClassFactory<OxShaderCamera>> g_shaderCameraFactory(1858);

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_saveFiltersPlugin)
