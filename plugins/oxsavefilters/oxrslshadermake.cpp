// The make calls of OxRSLShader: textures, bump, shadow and environment maps
// made through the renderer of the running emission.
#include "oxmakecalltokenbuffer.h"
#include "oxrenderer.h"
#include "oxrslshader.h"
#include "oxrslshaderprivate.h"
#include "oxshaderwarning.h"

#include <QScriptEngine>

namespace {

// The 8-bit copies of a make call's texts, alive for the call.
class OxMakeCallTexts {
public:
    char* operator()(const QString& text)
    {
        m_texts.append(text.toUtf8());
        return m_texts.last().data();
    }

private:
    QList<QByteArray> m_texts;
};

QScriptValue pixelFilterToScript(QScriptEngine*, const OxRenderOptions::PixelFilter& filter)
{
    return QScriptValue(int(filter));
}

void pixelFilterFromScript(const QScriptValue& value, OxRenderOptions::PixelFilter& filter)
{
    filter = OxRenderOptions::PixelFilter(value.toInt32());
}

} // namespace

void OxRSLShader::registerScriptTypes(QScriptEngine* engine)
{
    qScriptRegisterMetaType<OxRenderOptions::PixelFilter>(engine, &pixelFilterToScript, &pixelFilterFromScript);
}

OxRenderer* OxRSLShader::startMakeCall(const char* operation, const QStringList& tokens, const QVariantList& params)
{
    if (!d->renderer)
        return nullptr;
    if (tokens.size() != params.size()) {
        oxShaderWarning(QStringLiteral("List length mismatch in OxRSLShader::%1()!").arg(QLatin1String(operation)));
        return nullptr;
    }
    OxMakeCallTokenBuffer::shared().loadTokenBuffer(tokens, params);
    return d->renderer;
}

void OxRSLShader::makeCubeFaceEnvironment(QString px, QString nx, QString py, QString ny, QString pz, QString nz, QString tex,
                                          float fov, OxRenderOptions::PixelFilter filter, float swidth, float twidth,
                                          QStringList tokens, QVariantList params)
{
    OxRenderer* renderer = startMakeCall("makeCubeFaceEnvironment", tokens, params);
    if (!renderer)
        return;
    OxMakeCallTokenBuffer& buffer = OxMakeCallTokenBuffer::shared();
    OxMakeCallTexts text;
    renderer->DiMakeCubeFaceEnvironmentV(text(px), text(nx), text(py), text(ny), text(pz), text(nz), text(tex), fov,
                                         renderer->getPixelFilterFunction(filter), swidth, twidth, buffer.count(),
                                         buffer.tokens(), buffer.values());
    buffer.clear();
}

void OxRSLShader::makeLatLongEnvironment(QString pic, QString tex, OxRenderOptions::PixelFilter filter, float swidth,
                                         float twidth, QStringList tokens, QVariantList params)
{
    OxRenderer* renderer = startMakeCall("makeLatLongEnvironment", tokens, params);
    if (!renderer)
        return;
    OxMakeCallTokenBuffer& buffer = OxMakeCallTokenBuffer::shared();
    OxMakeCallTexts text;
    renderer->DiMakeLatLongEnvironmentV(text(pic), text(tex), renderer->getPixelFilterFunction(filter), swidth, twidth,
                                        buffer.count(), buffer.tokens(), buffer.values());
    buffer.clear();
}

void OxRSLShader::makeShadow(QString pic, QString tex, QStringList tokens, QVariantList params)
{
    OxRenderer* renderer = startMakeCall("makeShadow", tokens, params);
    if (!renderer)
        return;
    OxMakeCallTokenBuffer& buffer = OxMakeCallTokenBuffer::shared();
    OxMakeCallTexts text;
    renderer->DiMakeShadowV(text(pic), text(tex), buffer.count(), buffer.tokens(), buffer.values());
    buffer.clear();
}

void OxRSLShader::makeTexture(QString pic, QString tex, QString swrap, QString twrap, OxRenderOptions::PixelFilter filter,
                              float swidth, float twidth, QStringList tokens, QVariantList params)
{
    OxRenderer* renderer = startMakeCall("makeTexture", tokens, params);
    if (!renderer)
        return;
    OxMakeCallTokenBuffer& buffer = OxMakeCallTokenBuffer::shared();
    OxMakeCallTexts text;
    renderer->DiMakeTextureV(text(pic), text(tex), text(swrap), text(twrap), renderer->getPixelFilterFunction(filter), swidth,
                             twidth, buffer.count(), buffer.tokens(), buffer.values());
    buffer.clear();
}

void OxRSLShader::makeBump(QString pic, QString tex, QString swrap, QString twrap, OxRenderOptions::PixelFilter filter,
                           float swidth, float twidth, QStringList tokens, QVariantList params)
{
    OxRenderer* renderer = startMakeCall("makeBump", tokens, params);
    if (!renderer)
        return;
    OxMakeCallTokenBuffer& buffer = OxMakeCallTokenBuffer::shared();
    OxMakeCallTexts text;
    renderer->DiMakeBumpV(text(pic), text(tex), text(swrap), text(twrap), renderer->getPixelFilterFunction(filter), swidth,
                          twidth, buffer.count(), buffer.tokens(), buffer.values());
    buffer.clear();
}
