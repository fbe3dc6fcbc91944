/*
 * Gives imager definitions their starting blocks and writes their four support scripts from the
 * imager templates.
 */
#include "vdimagerdef.h"

#include "definitiondefaults.h"
#include "supportscriptwriter.h"
#include "tshaderkeys.h"

VDImagerDef::VDImagerDef(const QString& caption, const QString& name, const QString& fileName, qint32 type)
    : VDShaderDefKind(caption, name, fileName, type)
{
}

void VDImagerDef::createDefaultBlocks()
{
    VDShaderDef::createDefaultBlocks();
    // A definition constructed with another type gets no imager parameters and no Ci or Oi block,
    // only what the base class creates.
    if (type != Imager)
        return;
    appendDefaultParameterBlock(this, "Standard Nuvora Imager parameters. Usage is optional.");
    appendBuiltInBlocks(this, {{141, 24, 110}, {151, 24, 170}}); // Ci, Oi
}

bool VDImagerDef::writeSupportScripts(const TBlockList&, const QString& compiledShaderFile, const QString&, const QString&)
{
    // Written in order and cut short at the first failure, so true means that all four writers
    // succeeded.
    return writeShaderPresetScript(*this, "T_IMAGER", QString(),
                                   {{QStringLiteral("%SHADER%"), presetShaderText(*this, compiledShaderFile)}}) &&
           writeDefinitionScript(*this, compiledShaderFile, "T_IMAGER_DEF") && writeParametersScript(*this, "T_IMAGER_PARAM") &&
           writeAttributesScript(*this, "T_IMAGER_ATTR", QString(), RootKind::Imager);
}
