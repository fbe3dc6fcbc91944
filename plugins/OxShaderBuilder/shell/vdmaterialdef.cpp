/*
 * Builds the default blocks of a surface definition, brings parameter blocks from older file
 * versions up to date, and writes the scripts that go with a compiled surface shader. The group
 * and class upgrades find parameters by variable name, so their tables and the default rows have
 * to agree on spellings such as "Cs" and "Os". The upgrades change an existing parameter block in
 * place, while the default rows go into a newly appended one. Script writing is a chain that stops
 * at the first failure.
 */
#include "vdmaterialdef.h"

#include "definitiondefaults.h"
#include "parameterrow.h"
#include "supportscriptwriter.h"
#include "tparameterblock.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

namespace {

// Version 4 put every parameter into its group and mapped the colours by their textures.
struct GroupUpgrade {
    // Has to equal the port's variable exactly, including case.
    const char* variable;
    const char* group;
    // Variable of the texture that maps this colour or value; nullptr leaves the port's mapping as
    // it is.
    const char* mappedBy;
};
const GroupUpgrade groupUpgrades[] = {
    {"AmbientColorMap", "Ambient", nullptr},
    {"AmbientStrength", "Ambient", nullptr},
    {"AmbientColor", "Ambient", "AmbientColorMap"},
    {"DiffuseColorMap", "Diffuse", nullptr},
    {"DiffuseStrength", "Diffuse", nullptr},
    {"Cs", "Diffuse", "DiffuseColorMap"},
    {"SpecularColorMap", "Specular", nullptr},
    {"SpecularStrength", "Specular", nullptr},
    {"GlossinessStrength", "Specular", nullptr},
    {"SpecularColor", "Specular", "SpecularColorMap"},
    {"ReflectionColorMap", "Reflection", nullptr},
    {"ReflectionStrength", "Reflection", nullptr},
    {"ReflectionColor", "Reflection", "ReflectionColorMap"},
    {"RefractionColorMap", "Refraction", nullptr},
    {"RefractionStrength", "Refraction", nullptr},
    {"eta", "Refraction", nullptr},
    {"RefractionColor", "Refraction", "RefractionColorMap"},
    {"OpacityValueMap", "Opacity", nullptr},
    {"Os", "Opacity", "OpacityValueMap"},
};

// Outputs whose variable is not in the table keep their group. Cs, for example, moves to "Diffuse"
// and is mapped by DiffuseColorMap, while DiffuseStrength only gets the group.
void upgradeGroups(TParameterBlock* parameters)
{
    for (TShaderOutput* output : qAsConst(parameters->outputs))
        for (const GroupUpgrade& upgrade : groupUpgrades)
            if (output->variable == QLatin1String(upgrade.variable)) {
                output->group = QLatin1String(upgrade.group);
                if (upgrade.mappedBy)
                    parameters->setMapVariable(output, QLatin1String(upgrade.mappedBy));
            }
}

void upgradeShadowSwitches(TParameterBlock* parameters)
{
    setParameterRow(parameters, {"AcceptShadows", "Accept Shadows", "Shadow", RslType::Float, 0x10038, 0, nullptr, "true", "1",
                                 nullptr, PropertyClass::Bool});
    setParameterRow(parameters, {"__noshadows", nullptr, "Shadow", RslType::Float, 0x3238, 0, nullptr, "false", "0", nullptr,
                                 PropertyClass::Bool});
}

// Sets the class on ports that are already there and adds none. The class is separate from the
// RslType: Os is a Color in the default rows but has the class Float.
void upgradePropertyClasses(TParameterBlock* parameters)
{
    const struct {
        const char* variable;
        qint32 propertyClass;
    } classes[] = {{"Cs", PropertyClass::Color}, {"Os", PropertyClass::Float}, {"__noshadows", PropertyClass::Bool}};
    for (TShaderOutput* output : qAsConst(parameters->outputs))
        for (const auto& each : classes)
            if (output->variable == QLatin1String(each.variable))
                output->propertyClass = each.propertyClass;
}

} // namespace

VDMaterialDef::VDMaterialDef(const QString& caption, const QString& name, const QString& fileName, qint32 type)
    : VDShaderDefKind(caption, name, fileName, type)
{
}

// The tests are independent, so an old block passes through each step it missed, oldest first.
// Version 3 runs all three, version 5 skips the groups, version 7 only gets the property classes
// and version 8 stays as it is.
void VDMaterialDef::upgradeParameters(TParameterBlock* parameters, qint32 version)
{
    if (version < 4)
        upgradeGroups(parameters);
    if (version < 7)
        upgradeShadowSwitches(parameters);
    if (version < 8)
        upgradePropertyClasses(parameters);
}

void VDMaterialDef::createDefaultBlocks()
{
    // The base adds the main root block first; types other than Surface get nothing beyond it.
    VDShaderDef::createDefaultBlocks();
    if (type != Surface)
        return;
    TParameterBlock* parameters = appendDefaultParameterBlock(this, "Standard Nuvora Surface parameters. Usage is optional.");
    // A colour and its texture belong together by name: the Cs row names DiffuseColorMap, which is
    // the variable of the row after it. Renaming a texture means changing both rows.
    const ParameterRow ports[] = {
        {"Cs", "Diffuse Color", "Diffuse", RslType::Color, 0x12, MappingMode::CanMap, "DiffuseColorMap",
         "new Color( 210, 210, 210 )", "color( 1, 1, 1 )"},
        {"DiffuseColorMap", "Diffuse Texture", "Diffuse", RslType::Texture, 0x28, MappingMode::Mapped, nullptr, nullptr, "\"\""},
        {"Os", "Opacity Strength", "Opacity", RslType::Color, 0x4012, MappingMode::CanMap, "OpacityValueMap", "1.0", nullptr,
         "0..1", PropertyClass::Float},
        {"OpacityValueMap", "Opacity Texture", "Opacity", RslType::Texture, 0x28, MappingMode::Mapped, nullptr, nullptr, "\"\""},
        {"__noshadows", nullptr, "Shadow", RslType::Float, 0x3228, 0, nullptr, "false", "0", nullptr, PropertyClass::Bool},
    };
    for (const ParameterRow& port : ports)
        addParameterPort(parameters, port);
    appendBuiltInBlocks(this, {{154, 20, 430}, {147, 20, 500}, {145, 20, 570}}); // P, N, I
}

bool VDMaterialDef::writeSupportScripts(const TBlockList& blocks, const QString& compiledShaderFile,
                                        const QString& compiledBaseName, const QString& shaderExtension)
{
    QString subShaders;
    // The sub-shader step has to come first, because it fills the text that replaces %SUBSHADERS%
    // in the definition script. When a step fails the later ones are skipped, and scripts already
    // written are not removed here.
    return writeSubShaderScripts(*this, blocks, compiledBaseName, shaderExtension, &subShaders) &&
           writeShaderPresetScript(*this, "T_SURFACE") &&
           writeDefinitionScript(*this, compiledShaderFile, "T_SURFACE_DEF", QString(),
                                 {{QStringLiteral("%SUBSHADERS%"), subShaders}}) &&
           writeParametersScript(*this, "T_PARAM") &&
           writeAttributesScript(*this, "T_SURFACE_ATTR", QString(), RootKind::Surface);
}
