/*
 * Holds the state that the shader's source files share; the renderer pointer is set while an
 * emission runs and null otherwise, which is what render-time calls test.
 */
#pragma once

#include "oxelement.h"
#include "oxrslshader.h"

#include <QPointer>

class OxRenderer;

struct OxRSLShader::Private {
    // Cleared should the owner go before the shader.
    QPointer<OxElement> owner;
    ShaderType type = None;
    QString shaderFile;
    QString definitionFile;
    QString renderTimeFile;
    bool activeInShadowPass = false;
    bool activeInBeautyPass = true;
    bool activeInBakePass = false;
    QList<OxShaderParam*> bindings;
    OxRenderer* renderer = nullptr;
    void* lightHandle = nullptr;
};
