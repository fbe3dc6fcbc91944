/*
 * Gives displacement definitions their starting blocks and support scripts, and brings parameters
 * from before version 4 up to the grouped, mappable form.
 */
#include "vddisplacementdef.h"

#include "definitiondefaults.h"
#include "supportscriptwriter.h"
#include "tparameterblock.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

VDDisplacementDef::VDDisplacementDef(const QString& caption, const QString& name, const QString& fileName, qint32 type)
    : VDShaderDefKind(caption, name, fileName, type)
{
}

void VDDisplacementDef::upgradeParameters(TParameterBlock* parameters, qint32 version)
{
    if (version >= 4)
        return;
    for (TShaderOutput* output : qAsConst(parameters->outputs)) {
        const QString& variable = output->variable;
        // The prefix picks the group: "BumpValueMap" goes to "Bump", "DisplaceValueMap" to
        // "Displacement".
        if (variable == QLatin1String("BumpValueMap") || variable == QLatin1String("DisplaceValueMap")) {
            output->group = variable.startsWith(QLatin1String("Bump")) ? QStringLiteral("Bump") : QStringLiteral("Displacement");
            output->flags |= PortFlag::Mapped;
        } else if (variable == QLatin1String("BumpStrength") || variable == QLatin1String("DisplaceStrength")) {
            const bool bump = variable.startsWith(QLatin1String("Bump"));
            output->group = bump ? QStringLiteral("Bump") : QStringLiteral("Displacement");
            // Ties the strength to the map port of its own group by variable name, so
            // "BumpStrength" is mapped by "BumpValueMap". Renaming a map variable means changing
            // it here too.
            output->mappingMode = MappingMode::CanMap;
            output->mapVariable = bump ? QStringLiteral("BumpValueMap") : QStringLiteral("DisplaceValueMap");
        }
    }
}

void VDDisplacementDef::createDefaultBlocks()
{
    VDShaderDef::createDefaultBlocks();
    // The constructor accepts other types; such a definition keeps just the blocks of the base
    // class.
    if (type != Displacement)
        return;
    appendDefaultParameterBlock(this, "Standard Nuvora Displacement parameters. Usage is optional.");
    appendBuiltInBlocks(this, {{154, 20, 250}, {147, 20, 320}}); // P, N
}

bool VDDisplacementDef::writeSupportScripts(const TBlockList&, const QString& compiledShaderFile, const QString&, const QString&)
{
    // The chain stops at the first script that cannot be written and gives false; the scripts
    // after it are not tried.
    return writeShaderPresetScript(*this, "T_DISPLACEMENT", QString(),
                                   {{QStringLiteral("%SHADER%"), presetShaderText(*this, compiledShaderFile)}}) &&
           writeDefinitionScript(*this, compiledShaderFile, "T_DISPLACEMENT_DEF") && writeParametersScript(*this, "T_PARAM") &&
           writeAttributesScript(*this, "T_DISPLACEMENT_ATTR", QString(), RootKind::Displacement);
}
