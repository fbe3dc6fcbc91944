#pragma once

#include "ox3delightdll.h"

// The tool, shader and frame parts of a test renderer, left inert so a test
// class only writes how it renders.
class OxTestStubRenderer : public Ox3DelightDll {
public:
    QString compileShader(const QString& source, QString&) override { return source; }
    OxShaderDescription* getShaderInfo(const QString&) override { return nullptr; }
    void killRender() override {}
    QString getShaderCompilerPath() const override { return QString(); }
    QString getTextureUtilityPath() const override { return QString(); }
    QString getShaderExtension() const override { return QStringLiteral("sdl"); }
    OxNode* getCurrentNode() const override { return nullptr; }
    OxOptionsFrame* getOptionsFrame() override { return nullptr; }
    OxDiFilterFunc getPixelFilterFunction(int) const override { return DiBoxFilter; }

    // The frame calls are for subclasses; tests open a context here. A file
    // name writes RIB instead of rendering.
    void begin(const char* ribFile = nullptr) { DiBegin(const_cast<char*>(ribFile)); }
    void end() { DiEnd(); }
};
