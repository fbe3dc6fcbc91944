#pragma once

#include "vdshaderdefkind.h"

// A light definition: its default parameters follow its light type.
class VDLightDef : public VDShaderDefKind<VDLightDef> {
public:
    VDLightDef(const QString& caption, const QString& name, const QString& fileName, qint32 type = Light);

    void createDefaultBlocks() override;
    // Writes the preset, definition, parameters and attributes scripts.
    bool writeSupportScripts(const TBlockList& blocks, const QString& compiledShaderFile, const QString& compiledBaseName,
                             const QString& shaderExtension) override;

protected:
    void upgradeParameters(TParameterBlock* parameters, qint32 version) override;
};
