// The make calls of OxRSLShader: textures, bump, shadow and environment maps
// made through the renderer of the running emission.
#include "oxmakecalltokenbuffer.h"
#include "oxrenderer.h"
#include "oxrslshader.h"
#include "oxrslshaderprivate.h"
#include "oxshaderwarning.h"

#include <QScriptEngine>
#include <array>

namespace {

// The 8-bit copies of a make call's texts, alive for the call.
class OxMakeCallTexts {
public:
    // Each call appends one more array, so several pointers handed out within a single renderer
    // call stay valid side by side.
    char* operator()(const QString& text)
    {
        // The list keeps the UTF-8 bytes alive. Growing the list moves only the QByteArray
        // handles, not the character data behind them, so pointers returned earlier still hold.
        m_texts.append(text.toUtf8());
        return m_texts.last().data();
    }

private:
    QList<QByteArray> m_texts;
};

QScriptValue pixelFilterToScript(QScriptEngine*, const OxRenderOptions::PixelFilter& filter)
{
    // An enumerator travels to the script as its plain integer value, and pixelFilterFromScript
    // reads the same integer back.
    return QScriptValue(int(filter));
}

void pixelFilterFromScript(const QScriptValue& value, OxRenderOptions::PixelFilter& filter)
{
    filter = OxRenderOptions::PixelFilter(value.toInt32());
}

// Issues one make call when the emission has a renderer and the lists agree,
// then empties the shared token buffer.
template <typename Call> void issueMakeCall(OxRenderer* renderer, Call call)
{
    // A null renderer is how startMakeCall reports that nothing may be made. In that case it has
    // not loaded the buffer either, so there is nothing to clear.
    if (!renderer)
        return;
    OxMakeCallTokenBuffer& buffer = OxMakeCallTokenBuffer::shared();
    // Declared here so that the converted names outlive the renderer call below.
    OxMakeCallTexts text;
    call(*renderer, text, buffer);
    buffer.clear();
}

// Texture and bump maps share one call shape: picture, texture and the two
// wrap modes, then filter and widths.
using WrappedMapCall = void (OxRenderer::*)(char*, char*, char*, char*, OxDiFilterFunc, float, float, int, char*[], void*[]);

// The array order is fixed: picture, texture, s wrap, t wrap. DiMakeTextureV and DiMakeBumpV have
// the same signature, so a pointer to either one selects the operation.
void makeWrappedMap(OxRenderer* renderer, WrappedMapCall call, const std::array<QString, 4>& files,
                    OxRenderOptions::PixelFilter filter, float swidth, float twidth)
{
    issueMakeCall(renderer, [&](OxRenderer& target, OxMakeCallTexts& text, OxMakeCallTokenBuffer& buffer) {
        (target.*call)(text(files[0]), text(files[1]), text(files[2]), text(files[3]), target.getPixelFilterFunction(filter),
                       swidth, twidth, buffer.count(), buffer.tokens(), buffer.values());
    });
}

} // namespace

void OxRSLShader::registerScriptTypes(QScriptEngine* engine)
{
    // The registration belongs to one engine, so every engine whose scripts pass a filter needs
    // its own call.
    qScriptRegisterMetaType<OxRenderOptions::PixelFilter>(engine, &pixelFilterToScript, &pixelFilterFromScript);
}

OxRenderer* OxRSLShader::startMakeCall(const char* operation, const QStringList& tokens, const QVariantList& params)
{
    // emitShader sets the renderer just for the length of an emission, so a make call from a
    // script run at any other time ends here without a warning.
    if (!d->renderer)
        return nullptr;
    // Tokens and values are paired by position. Two tokens with one value, for example, give a
    // warning and no map.
    if (tokens.size() != params.size()) {
        oxShaderWarning(QStringLiteral("List length mismatch in OxRSLShader::%1()!").arg(QLatin1String(operation)));
        return nullptr;
    }
    // Callers pass this function's result as an argument to issueMakeCall or makeWrappedMap, so
    // the buffer is filled before the renderer call reads its count, tokens and values.
    OxMakeCallTokenBuffer::shared().loadTokenBuffer(tokens, params);
    return d->renderer;
}

void OxRSLShader::makeCubeFaceEnvironment(QString px, QString nx, QString py, QString ny, QString pz, QString nz, QString tex,
                                          float fov, OxRenderOptions::PixelFilter filter, float swidth, float twidth,
                                          QStringList tokens, QVariantList params)
{
    issueMakeCall(startMakeCall("makeCubeFaceEnvironment", tokens, params),
                  [&](OxRenderer& renderer, OxMakeCallTexts& text, OxMakeCallTokenBuffer& buffer) {
                      // The six faces go in the order +x, -x, +y, -y, +z, -z, followed by the
                      // texture to write; swapping two arguments would still compile but exchange
                      // the faces.
                      renderer.DiMakeCubeFaceEnvironmentV(text(px), text(nx), text(py), text(ny), text(pz), text(nz), text(tex),
                                                          fov, renderer.getPixelFilterFunction(filter), swidth, twidth,
                                                          buffer.count(), buffer.tokens(), buffer.values());
                  });
}

void OxRSLShader::makeLatLongEnvironment(QString pic, QString tex, OxRenderOptions::PixelFilter filter, float swidth,
                                         float twidth, QStringList tokens, QVariantList params)
{
    issueMakeCall(startMakeCall("makeLatLongEnvironment", tokens, params),
                  [&](OxRenderer& renderer, OxMakeCallTexts& text, OxMakeCallTokenBuffer& buffer) {
                      renderer.DiMakeLatLongEnvironmentV(text(pic), text(tex), renderer.getPixelFilterFunction(filter), swidth,
                                                         twidth, buffer.count(), buffer.tokens(), buffer.values());
                  });
}

void OxRSLShader::makeShadow(QString pic, QString tex, QStringList tokens, QVariantList params)
{
    issueMakeCall(startMakeCall("makeShadow", tokens, params),
                  [&](OxRenderer& renderer, OxMakeCallTexts& text, OxMakeCallTokenBuffer& buffer) {
                      // A shadow map takes neither filter nor widths, so whatever else the call
                      // needs has to come through the tokens.
                      renderer.DiMakeShadowV(text(pic), text(tex), buffer.count(), buffer.tokens(), buffer.values());
                  });
}

void OxRSLShader::makeTexture(QString pic, QString tex, QString swrap, QString twrap, OxRenderOptions::PixelFilter filter,
                              float swidth, float twidth, QStringList tokens, QVariantList params)
{
    makeWrappedMap(startMakeCall("makeTexture", tokens, params), &OxRenderer::DiMakeTextureV, {pic, tex, swrap, twrap}, filter,
                   swidth, twidth);
}

void OxRSLShader::makeBump(QString pic, QString tex, QString swrap, QString twrap, OxRenderOptions::PixelFilter filter,
                           float swidth, float twidth, QStringList tokens, QVariantList params)
{
    makeWrappedMap(startMakeCall("makeBump", tokens, params), &OxRenderer::DiMakeBumpV, {pic, tex, swrap, twrap}, filter, swidth,
                   twidth);
}
