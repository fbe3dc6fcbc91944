#pragma once

#include "vdshaderdefkind.h"

// A volume definition.
class VDVolumeDef : public VDShaderDefKind<VDVolumeDef> {
public:
    VDVolumeDef(const QString& caption, const QString& name, const QString& fileName, qint32 type = Volume);

    void createDefaultBlocks() override;
    // Writes the preset, definition, parameters and attributes scripts.
    bool writeSupportScripts(const TBlockList& blocks, const QString& compiledShaderFile, const QString& compiledBaseName,
                             const QString& shaderExtension) override;
};
