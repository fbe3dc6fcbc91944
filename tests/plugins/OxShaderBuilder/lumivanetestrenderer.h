#pragma once

#include "oxregisteredrenderer.h"
#include "oxteststubrenderer.h"

#include <QStringList>

// A renderer named as the outside renderer: it answers the back-end request
// with its record and leaves compiling and the shader descriptions to
// `delegate` when one is set.
class LumivaneTestRenderer : public OxTestStubRenderer {
    Q_OBJECT
public:
    QString getName() const override { return name; }
    bool render(OxRenderHandler*, OxCamera*, const OxRenderOptions&) override { return false; }
    bool customRender(OxRenderHandler*, OxCamera*, QList<OxLight*>&, QList<OxNode*>&, const OxRenderOptions&) override
    {
        return false;
    }
    bool isRendering() const override { return false; }
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override
    {
        if (id == 6666 && index == 6666 && hasRecord)
            *reinterpret_cast<const QStringList**>(object) = &record;
        else
            OxTestStubRenderer::setPointer(file, id, index, object);
    }
    QString compileShader(const QString& source, QString& output) override
    {
        return delegate ? delegate->compileShader(source, output) : OxTestStubRenderer::compileShader(source, output);
    }
    OxShaderDescription* getShaderInfo(const QString& path) override
    {
        return delegate ? delegate->getShaderInfo(path) : nullptr;
    }

    QString name = QStringLiteral("Lumivane");
    bool hasRecord = true;
    QStringList record;
    OxRenderer* delegate = nullptr;
};

// The one such renderer of the test program, made the active renderer.
inline LumivaneTestRenderer& activeLumivaneTestRenderer()
{
    return oxtest::activeRegisteredRenderer<LumivaneTestRenderer>();
}
