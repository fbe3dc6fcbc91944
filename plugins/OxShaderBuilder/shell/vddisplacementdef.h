/*
 * Declares the displacement kind of definition, which overrides the default blocks, the script
 * writing and the parameter upgrade.
 */
#pragma once

#include "vdshaderdefkind.h"

// A displacement definition.
class VDDisplacementDef : public VDShaderDefKind<VDDisplacementDef> {
public:
    VDDisplacementDef(const QString& caption, const QString& name, const QString& fileName, qint32 type = Displacement);

    void createDefaultBlocks() override;
    // Writes the preset, definition, parameters and attributes scripts.
    bool writeSupportScripts(const TBlockList& blocks, const QString& compiledShaderFile, const QString& compiledBaseName,
                             const QString& shaderExtension) override;

protected:
    // Leaves `parameters` untouched from version 4 on; below that it edits the ports in place.
    void upgradeParameters(TParameterBlock* parameters, qint32 version) override;
};
