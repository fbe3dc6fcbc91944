/*
 * Builds the parameters of new lights, upgrades those of lights from before version 8 and writes
 * the light scripts, with `lightType` steering what each light gets. New ports come from
 * addLightPorts; old ones pass through upgradePort one by one and then through
 * upgradeLightControls. Both paths draw on the same rows and name tables, so a change to one of
 * these reaches new and upgraded lights alike.
 */
#include "vdlightdef.h"

#include "definitiondefaults.h"
#include "lighttype.h"
#include "parameterrow.h"
#include "supportscriptwriter.h"
#include "tparameterblock.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QStringList>
#include <vector>

namespace {

// Shared by the Illumination row and by upgradePort, so that new and upgraded lights offer the
// same choices.
const char* const lightRange = "Off;Diffuse Only;Specular Only;On";

const ParameterRow illuminationRow = {
    "Illumination", nullptr, "Light", RslType::Float, 0x1A038, 0, nullptr, "3", nullptr, lightRange, PropertyClass::Enum};

// The shadow maps of a point light, one per cube face, and the variables of older files.
const struct {
    // addLightPorts uses the first two names for new point lights; upgradePort looks up the third
    // and puts the first in its place, so "sfpx" becomes "shadowmap_posx".
    const char* variable;
    const char* name;
    const char* oldVariable;
} cubeShadowMaps[] = {
    {"shadowmap_posx", "Shadow Map Path PosX", "sfpx"}, {"shadowmap_negx", "Shadow Map Path NegX", "sfnx"},
    {"shadowmap_posy", "Shadow Map Path PosY", "sfpy"}, {"shadowmap_negy", "Shadow Map Path NegY", "sfny"},
    {"shadowmap_posz", "Shadow Map Path PosZ", "sfpz"}, {"shadowmap_negz", "Shadow Map Path NegZ", "sfnz"},
};

// The caller picks the default: "1" for a new ambient light, "0" for the other types and for
// upgrades.
std::vector<ParameterRow> lightOnlyRows(const char* defaultValue, quint32 flags)
{
    return {{"__nonspecular", nullptr, nullptr, RslType::Float, flags, 0, nullptr, nullptr, defaultValue, nullptr,
             PropertyClass::None},
            {"__nondiffuse", nullptr, nullptr, RslType::Float, flags, 0, nullptr, nullptr, defaultValue, nullptr,
             PropertyClass::None}};
}

// The order of the calls is the order in which the ports are added. A point light gets "from",
// Illumination, intensity, colour, six shadow maps, "__category" and the two light-only rows; an
// area light gets just intensity, colour, "__category" and the light-only rows.
void addLightPorts(TParameterBlock* parameters, qint32 lightType)
{
    const auto add = [parameters](const ParameterRow& row) { addParameterPort(parameters, row); };
    if (lightType != LightType::Ambient && lightType != LightType::Area) {
        add({"from", nullptr, nullptr, RslType::Point, 0x2038, 0, nullptr, nullptr, "point \"shader\" ( 0, 0, 0 )", nullptr,
             PropertyClass::None});
        // A point light has an origin but no target, so it gets "from" without "to".
        if (lightType != LightType::Point)
            add({"to", nullptr, nullptr, RslType::Point, 0x2038, 0, nullptr, nullptr, "point \"shader\" ( 0, 0, -1 )", nullptr,
                 PropertyClass::None});
        setParameterRow(parameters, illuminationRow);
    }
    add({"intensity", "Intensity", "Light", RslType::Float, 0x4038, 0, nullptr, "1", "1", "0..2"});
    add({"lightColor", "Color", "Light", RslType::Color, 0x38, 0, nullptr, "new Color( 255, 255, 255 )", "color( 1, 1, 1 )"});
    // Ambient lights end here with their own "__category" default and light-only values; falling
    // through would add the shadow map and a second set of those rows.
    if (lightType == LightType::Ambient) {
        add({"__AObakefilename", "AObakefilename", nullptr, RslType::Texture, 0x3018});
        add({"__IDbakefilename", "IDbakefilename", nullptr, RslType::Texture, 0x3018});
        add({"__category", nullptr, nullptr, RslType::String, 0x3218, 0, nullptr, nullptr, "\"ambient\""});
        for (const ParameterRow& row : lightOnlyRows("1", 0x2218))
            add(row);
        add({"Cocc", nullptr, nullptr, RslType::Float, 0x3518, 0, nullptr, nullptr, "1"});
        add({"Cidiff", nullptr, nullptr, RslType::Color, 0x3518, 0, nullptr, nullptr, "0"});
        return;
    }
    // One map for each cube face of a point light, none for an area light, a single "shadowmap"
    // for the remaining types.
    if (lightType == LightType::Point)
        for (const auto& map : cubeShadowMaps)
            add({map.variable, map.name, "Shadow", RslType::String, 0x3038, 0, nullptr, nullptr, ""});
    else if (lightType != LightType::Area)
        add({"shadowmap", "Shadow Map Path", nullptr, RslType::String, 0x3038, 0, nullptr, nullptr, ""});
    add({"__category", nullptr, nullptr, RslType::String, 0x3238});
    for (const ParameterRow& row : lightOnlyRows("0", 0x2238))
        add(row);
}

// Version 8 renamed the shadow maps and fixed the flags of the light's own parameters.
void upgradePort(TShaderOutput* output)
{
    // Done before any name is tested, so ports that match no case below lose their mapping too.
    output->mapVariable = QString();
    output->flags &= ~PortFlag::Mapped;
    const QString variable = output->variable;
    for (const auto& map : cubeShadowMaps)
        if (variable == QLatin1String(map.oldVariable)) {
            output->variable = QLatin1String(map.variable);
            output->flags |= PortFlag::Fixed;
            // A cube map port is finished once renamed; the cases below deal with other variables.
            return;
        }
    if (variable == QLatin1String("ShadowMapName")) {
        output->variable = QStringLiteral("shadowmap");
        output->flags |= PortFlag::Fixed;
    } else if (variable == QLatin1String("__category")) {
        output->setName(variable);
        output->flags |= PortFlag::Fixed;
    } else if (variable == QLatin1String("__nondiffuse") || variable == QLatin1String("__nonspecular")) {
        output->setName(variable);
        output->propertyClass = PropertyClass::None;
        // The old values go and the default becomes "0", whatever the file held.
        output->values.clear();
        output->defaultValue = QStringLiteral("0");
        output->flags |= 0x2100;
    } else if (QStringList{"__AObakefilename", "__IDbakefilename", "Cocc", "Cidiff"}.contains(variable)) {
        output->flags |= PortFlag::Fixed;
    } else if (variable == QLatin1String("from") || variable == QLatin1String("to")) {
        output->propertyClass = PropertyClass::None;
        output->flags |= PortFlag::Fixed;
    } else if (variable == QLatin1String("Illumination")) {
        output->propertyClass = PropertyClass::Enum;
        output->range = QLatin1String(lightRange);
        output->values = QStringLiteral("3");
        output->flags |= 0x1A000;
    }
}

void upgradeLightControls(TParameterBlock* parameters, qint32 lightType)
{
    for (TShaderOutput* output : qAsConst(parameters->outputs)) {
        // Compared in lower case, so "lightColor" and "LightColor" both match; the variable keeps
        // its own spelling.
        const QString variable = output->variable.toLower();
        if (variable == QLatin1String("intensity")) {
            // Group, name, range, values and default become those that addLightPorts gives a new
            // light, so edits to these fields in an old file are not kept.
            output->flags |= PortFlag::Percent;
            output->group = QStringLiteral("Light");
            output->setName(QStringLiteral("Intensity"));
            output->range = QStringLiteral("0..2");
            output->values = QStringLiteral("1");
            output->defaultValue = QStringLiteral("1");
        } else if (variable == QLatin1String("lightcolor")) {
            output->group = QStringLiteral("Light");
            output->setName(QStringLiteral("Color"));
            output->values = QStringLiteral("new Color( 255, 255, 255 )");
            output->defaultValue = QStringLiteral("color( 1, 1, 1 )");
        }
    }
    // The rows below carry the values of the non-ambient types, such as the light-only default
    // "0", so an ambient light must not reach them.
    if (lightType == LightType::Ambient)
        return;
    setParameterRow(parameters, {"__category", nullptr, "", RslType::String, 0x3238});
    for (const ParameterRow& row : lightOnlyRows("0", 0x2338))
        setParameterRow(parameters, row);
}

} // namespace

VDLightDef::VDLightDef(const QString& caption, const QString& name, const QString& fileName, qint32 type)
    : VDShaderDefKind(caption, name, fileName, type)
{
}

void VDLightDef::upgradeParameters(TParameterBlock* parameters, qint32 version)
{
    if (version >= 8)
        return;
    // Runs over all ports before any row is set, so that the rows have the last word over the
    // mapping flags and values it clears.
    for (TShaderOutput* output : qAsConst(parameters->outputs))
        upgradePort(output);
    setParameterRow(parameters, illuminationRow);
    upgradeLightControls(parameters, lightType);
}

void VDLightDef::createDefaultBlocks()
{
    VDShaderDef::createDefaultBlocks();
    if (type != Light)
        return;
    // The ports follow the light type held at this moment, so `lightType` has to be set before the
    // blocks are created.
    addLightPorts(appendDefaultParameterBlock(this, "Standard Nuvora Light parameters. Usage is optional."), lightType);
    appendBuiltInBlocks(this, {{156, 20, 430}, {147, 20, 500}, {146, 20, 570}}); // Ps, N, L
}

bool VDLightDef::writeSupportScripts(const TBlockList&, const QString& compiledShaderFile, const QString&, const QString&)
{
    // Each marker list goes only to the writers whose calls name it: the definition script of a
    // non-area light takes both, its preset just the light type, and the parameters and attributes
    // scripts just the combo text.
    const ScriptMarkers combo = {{QStringLiteral("%COMBO_LIGHT_TYPE%"), comboLightType(lightType)}};
    const ScriptMarkers type = {{QStringLiteral("%LIGHT_TYPE%"), lightTypeText(lightType)}};
    // An area light has preset, definition and parameters templates of its own, and its preset
    // names the shader instead of the light type; the attributes template is shared with the other
    // lights.
    if (lightType == LightType::Area)
        return writeShaderPresetScript(*this, "T_LIGHT_AREA", QString(),
                                       {{QStringLiteral("%SHADER%"), presetShaderText(*this, compiledShaderFile)}}) &&
               writeDefinitionScript(*this, compiledShaderFile, "T_LIGHT_AREA_DEF") &&
               writeParametersScript(*this, "T_LIGHT_AREA_PARAM", QString(), QString(), combo) &&
               writeAttributesScript(*this, "T_LIGHT_ATTR", QString(), RootKind::Light, combo);
    return writeShaderPresetScript(*this, "T_LIGHT", QString(), type) &&
           writeDefinitionScript(*this, compiledShaderFile, "T_LIGHT_DEF", QString(), type + combo) &&
           writeParametersScript(*this, "T_LIGHT_PARAM", QString(), QString(), combo) &&
           writeAttributesScript(*this, "T_LIGHT_ATTR", QString(), RootKind::Light, combo);
}
