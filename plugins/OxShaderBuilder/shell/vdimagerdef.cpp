#include "vdimagerdef.h"

#include "definitiondefaults.h"

VDImagerDef::VDImagerDef(const QString& caption, const QString& name, const QString& fileName, qint32 type)
    : VDShaderDef(caption, name, fileName, type)
{
}

VDShaderDef* VDImagerDef::duplicate(const QString& fileName, const QString& name, VDShaderDef* target, bool bare)
{
    return duplicateAs(*this, fileName, name, target, bare);
}

void VDImagerDef::createDefaultBlocks()
{
    VDShaderDef::createDefaultBlocks();
    if (type != Imager)
        return;
    appendDefaultParameterBlock(this, "Standard Nuvora Imager parameters. Usage is optional.");
    appendBuiltInBlocks(this, {{141, 24, 110}, {151, 24, 170}}); // Ci, Oi
}
