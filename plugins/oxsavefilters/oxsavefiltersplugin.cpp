/*
 * Builds one plug-in object and fills it while the library's static objects are constructed: a
 * factory adds itself to the plug-in from its own constructor, so no separate registration call is
 * needed. The plug-in object is defined first because objects of one translation unit are
 * constructed in order of definition, and the factory constructors already use it. A factory ties
 * a class to an identifier, made either from GUID text or from a numeric legacy class ID. The
 * entry macro at the end receives the plug-in object.
 */
#include "oxarrayhelper.h"
#include "oxcamerafilter.h"
#include "oxcamerafilteraction.h"
#include "oxcharacterfilter.h"
#include "oxcharacterfilteraction.h"
#include "oxlightfilter.h"
#include "oxlightfilteraction.h"
#include "oxmaterialsfilter.h"
#include "oxmaterialsfilteraction.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxposefilter.h"
#include "oxposefilteraction.h"
#include "oxrslshader.h"
#include "oxscenehelper.h"
#include "oxsettingshelper.h"
#include "oxshadercamera.h"
#include "oxshaderfilter.h"
#include "oxshaderfilteraction.h"
#include "oxshaderlightfactory.h"
#include "oxshadermaterial.h"
#include "oxstringhelper.h"
#include "oxtclassfactory.h"
#include "oxtclassfactoryfixed.h"
#include "oxtdefinedelementfactory.h"
#include "oxuvsetfilter.h"
#include "oxuvsetfilteraction.h"

#ifndef OX_SAVEFILTERS_AUTHOR
// A build may define its own author beforehand. It has to be a string literal, since
// QStringLiteral works on literals and not on variables.
#define OX_SAVEFILTERS_AUTHOR "Oxa 3D, Inc"
#endif

namespace {

// Keep this above the factories. Destruction runs in reverse order, so the plug-in object also
// outlives the factories whose addresses it was given.
OxPlugin g_saveFiltersPlugin(QStringLiteral("Save Filters"), QStringLiteral(OX_SAVEFILTERS_AUTHOR),
                             QStringLiteral("This plugin provides the ability to generate Oxa Script based scene settings files, "
                                            "such as Pose Presets, Character Presets, Shader Presets, Materials Presets, "
                                            "Light(s) Presets and Camera(s) Presets."),
                             0x02000820);

// A factory that adds itself to the plug-in when the library loads; the
// factories below are the plug-in's classes in their registration order.
template <class Factory> class OxSaveFiltersFactory : public Factory {
public:
    // The pack lets one wrapper serve factories that take just a GUID as well as those that also
    // take a script ownership value.
    template <class... Ownership>
    explicit OxSaveFiltersFactory(const OxGUID& guid, Ownership... ownership) : Factory(guid, ownership...)
    {
        // The Factory base is complete by now, so the plug-in gets a usable object. Inside a
        // constructor `this` is not const, which is why the const factories below can still be
        // registered.
        g_saveFiltersPlugin.addClassFactory(this);
    }
};

OxGUID guid(const char* text)
{
    // The text is read as Latin-1, which suits the plain ASCII literals passed below.
    return OxGUID::fromString(QLatin1String(text));
}

// Moving a definition changes the registration order. A new factory needs a fresh GUID, as a
// copied one would give two classes the same identity.
const OxSaveFiltersFactory<OxTClassFactory<OxPoseFilter>> g_poseFilterFactory(guid("53CDE854-8A66-4258-B696-FFCE30AEDEFB"));
const OxSaveFiltersFactory<OxTClassFactory<OxShaderFilter>> g_shaderFilterFactory(guid("37B0245D-3DDC-40a3-AE88-41D728DD6115"));
const OxSaveFiltersFactory<OxTClassFactory<OxMaterialsFilter>>
    g_materialsFilterFactory(guid("AF74D245-E564-4f21-8F7B-0996CF970E0D"));
const OxSaveFiltersFactory<OxTClassFactory<OxCharacterFilter>>
    g_characterFilterFactory(guid("6F600C31-7D2A-4558-95F1-931496DDAA3B"));
const OxSaveFiltersFactory<OxTClassFactory<OxLightFilter>> g_lightFilterFactory(guid("519E9D16-CF5E-40e2-83F0-994E8A03AF94"));
const OxSaveFiltersFactory<OxTClassFactory<OxCameraFilter>> g_cameraFilterFactory(guid("AFDC4245-7048-4b41-8D35-F6879D11D5D6"));
const OxSaveFiltersFactory<OxTClassFactory<OxUVSetFilter>> g_uVSetFilterFactory(guid("6402F19D-6759-4c5d-8B93-5566D66357EB"));
const OxSaveFiltersFactory<OxTClassFactory<OxPoseFilterAction>>
    g_poseFilterActionFactory(guid("FF162AC3-845C-4c4e-A9C5-4747C347A551"));
const OxSaveFiltersFactory<OxTClassFactory<OxShaderFilterAction>>
    g_shaderFilterActionFactory(guid("DF9E4769-C8CC-411b-84F7-B7CDEE318455"));
const OxSaveFiltersFactory<OxTClassFactory<OxMaterialsFilterAction>>
    g_materialsFilterActionFactory(guid("45477C74-8453-4c79-94EE-F5C6F549BB40"));
const OxSaveFiltersFactory<OxTClassFactory<OxCharacterFilterAction>>
    g_characterFilterActionFactory(guid("E63B8EE8-05F6-4859-B7BE-696C350E6645"));
const OxSaveFiltersFactory<OxTClassFactory<OxLightFilterAction>>
    g_lightFilterActionFactory(guid("04EC4536-E6FF-46d7-BCA0-52FF912C2D2A"));
const OxSaveFiltersFactory<OxTClassFactory<OxCameraFilterAction>>
    g_cameraFilterActionFactory(guid("E958530C-725C-4ef2-B4AC-30903F4AF8F7"));
const OxSaveFiltersFactory<OxTClassFactory<OxUVSetFilterAction>>
    g_uVSetFilterActionFactory(guid("8363792E-239A-40d2-8773-83B00BD759BF"));
// The helper classes have no QObject parent, so their factories pass ScriptOwnership: the script
// engine then deletes a helper once scripts no longer refer to it.
const OxSaveFiltersFactory<OxTClassFactoryFixed<OxSettingsHelper>>
    g_settingsHelperFactory(guid("44EB2EB7-D494-421c-BB87-0992C6FEA9BA"), QScriptEngine::ScriptOwnership);
const OxSaveFiltersFactory<OxTClassFactoryFixed<OxStringHelper>>
    g_stringHelperFactory(guid("24C07EB2-EB5C-4d69-8F4B-6CB3785D6C27"), QScriptEngine::ScriptOwnership);
const OxSaveFiltersFactory<OxTClassFactoryFixed<OxArrayHelper>> g_arrayHelperFactory(guid("687013BB-9D86-4e96-A09A-987E28247B1F"),
                                                                                     QScriptEngine::ScriptOwnership);
const OxSaveFiltersFactory<OxTClassFactoryFixed<OxSceneHelper>> g_sceneHelperFactory(guid("8E683CEF-856A-4737-8DEA-B7462D3DD542"),
                                                                                     QScriptEngine::ScriptOwnership);
// From here on the classes are identified by legacy numbers, which must stay as they are for the
// same class to be found.
const OxSaveFiltersFactory<OxTClassFactory<OxRSLShader>> g_rslShaderFactory(OxGUID::fromLegacyClassID(1967));
const OxSaveFiltersFactory<OxTDefinedElementFactory<OxShaderMaterial>> g_shaderMaterialFactory(OxGUID::fromLegacyClassID(2323));
// Here the base is a plain class instead of a template instance; the wrapper asks no more of it
// than a constructor that takes the GUID.
const OxSaveFiltersFactory<OxShaderLightFactory> g_shaderLightFactory(OxGUID::fromLegacyClassID(1923));
const OxSaveFiltersFactory<OxTDefinedElementFactory<OxShaderCamera>> g_shaderCameraFactory(OxGUID::fromLegacyClassID(1858));

} // namespace

// The object has internal linkage, so the entry has to be declared in this same translation unit.
OX_DECLARE_PLUGIN_ENTRY(g_saveFiltersPlugin)
