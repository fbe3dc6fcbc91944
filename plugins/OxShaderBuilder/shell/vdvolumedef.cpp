/*
 * Fills a new volume definition with its starting blocks and writes its support scripts, both
 * through shared helpers; loading and duplication come from the base template.
 */
#include "vdvolumedef.h"

#include "definitiondefaults.h"
#include "supportscriptwriter.h"
#include "tshaderkeys.h"

VDVolumeDef::VDVolumeDef(const QString& caption, const QString& name, const QString& fileName, qint32 type)
    : VDShaderDefKind(caption, name, fileName, type)
{
}

void VDVolumeDef::createDefaultBlocks()
{
    VDShaderDef::createDefaultBlocks();
    // A type other than Volume keeps just the blocks made by the base call.
    if (type != Volume)
        return;
    appendDefaultParameterBlock(this, "Standard Nuvora Volume parameters. Usage is optional.");
    appendBuiltInBlocks(this, {{141, 20, 50}, {151, 20, 120}}); // Ci, Oi
}

// Makes up to six calls, local 1, 2, 3 and then global 1, 2, 3; the first failure ends the run
// with false.
bool VDVolumeDef::writeSupportScripts(const TBlockList&, const QString& compiledShaderFile, const QString&, const QString&)
{
    // Local, then global; atmosphere, interior, exterior.
    for (const bool global : {false, true})
        for (int kind = 1; kind <= 3; ++kind)
            if (!writeVolumeSupportScripts(*this, compiledShaderFile, global, kind))
                return false;
    return true;
}
