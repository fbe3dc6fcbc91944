#pragma once

#include "vdshaderdef.h"

// A volume definition.
class VDVolumeDef : public VDShaderDef {
public:
    VDVolumeDef(const QString& caption, const QString& name, const QString& fileName, qint32 type = Volume);

    VDShaderDef* duplicate(const QString& fileName, const QString& name, VDShaderDef* target, bool bare) override;

    void createDefaultBlocks() override;
    // Writes the preset, definition, parameters and attributes scripts.
    bool writeSupportScripts(const TBlockList& blocks, const QString& compiledShaderFile, const QString& compiledBaseName,
                             const QString& shaderExtension) override;
};
