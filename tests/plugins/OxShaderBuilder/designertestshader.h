#pragma once

#include "vdshaderdef.h"

#include <QString>
#include <QtGlobal>

class TRootBlock;

// A definition "Case" of a type in the category `category` of that type's
// top category, whose main root has its required inputs fed by globals.
// The top category owns the folder and the definition.
struct DesignerShader {
    explicit DesignerShader(qint32 type = VDShaderDef::Surface, const QString& category = QStringLiteral("Designer"));

    TRootBlock* mainRoot() const;

    VDShaderDef top;
    VDShaderDef* folder;
    VDShaderDef* definition;
};
