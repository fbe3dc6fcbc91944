#pragma once

#include "vdshaderdefkind.h"

// An imager definition.
class VDImagerDef : public VDShaderDefKind<VDImagerDef> {
public:
    VDImagerDef(const QString& caption, const QString& name, const QString& fileName, qint32 type = Imager);

    void createDefaultBlocks() override;
    // Writes the preset, definition, parameters and attributes scripts.
    bool writeSupportScripts(const TBlockList& blocks, const QString& compiledShaderFile, const QString& compiledBaseName,
                             const QString& shaderExtension) override;
};
