#pragma once

#include "vdshaderdef.h"

// A surface definition: its parameter block starts with the diffuse colour, the opacity and the shadow switch.
class VDMaterialDef : public VDShaderDef {
public:
    VDMaterialDef(const QString& caption, const QString& name, const QString& fileName, qint32 type = Surface);

    VDShaderDef* duplicate(const QString& fileName, const QString& name, VDShaderDef* target, bool bare) override;
    // Reads the file and brings a file of an older version up to date.
    bool load(qint32& version, const QString& fileName) override;
    void createDefaultBlocks() override;
    // Writes the preset, definition, parameters and attributes scripts.
    bool writeSupportScripts(const TBlockList& blocks, const QString& compiledShaderFile, const QString& compiledBaseName,
                             const QString& shaderExtension) override;
};
