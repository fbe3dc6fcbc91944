#pragma once

#include "vdshaderdefkind.h"

// A surface definition: its parameter block starts with the diffuse colour, the opacity and the shadow switch.
class VDMaterialDef : public VDShaderDefKind<VDMaterialDef> {
public:
    VDMaterialDef(const QString& caption, const QString& name, const QString& fileName, qint32 type = Surface);

    void createDefaultBlocks() override;
    // Writes the preset, definition, parameters and attributes scripts.
    bool writeSupportScripts(const TBlockList& blocks, const QString& compiledShaderFile, const QString& compiledBaseName,
                             const QString& shaderExtension) override;

protected:
    void upgradeParameters(TParameterBlock* parameters, qint32 version) override;
};
