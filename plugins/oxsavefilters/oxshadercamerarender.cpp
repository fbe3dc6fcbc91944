// The render set-up of OxShaderCamera and the renderer calls of its
// render-time script.
#include "oxrenderer.h"
#include "oxrendersettings.h"
#include "oxshadercamera.h"
#include "oxshadercameraprivate.h"
#include "oxshadersupportscript.h"
#include "oxshaderwarning.h"
#include "oxtokenbuffer.h"

#include <functional>

namespace {

// Runs `call` with the script lists loaded as renderer tokens: nothing
// without a renderer, a warning for lists of unequal length, no call for
// an empty list.
void callWithTokens(OxRenderer* renderer, const char* operation, const QStringList& tokens, const QVariantList& params,
                    const std::function<void(OxRenderer*, OxTokenBuffer&)>& call)
{
    // The renderer is null outside the render-time script, so a call from any other script is
    // silently ignored.
    if (!renderer)
        return;
    // Token i belongs to value i, so unequal lists are dropped whole: two tokens with one value
    // give a warning and no renderer call.
    if (tokens.size() != params.size()) {
        oxShaderWarning(QStringLiteral("List length mismatch in OxShaderCamera::%1()!").arg(QLatin1String(operation)));
        return;
    }
    OxTokenBuffer buffer;
    buffer.loadTokenBuffer(tokens, params);
    // A name or type alone does not reach the renderer: setHider() with a type and two empty lists
    // changes nothing.
    if (buffer.count() > 0)
        call(renderer, buffer);
}

} // namespace

// Comparing the two flags lets one loop serve both halves: true picks the imagers, false the rest.
// Between setRenderGlobals() and setProjection() a shader is therefore sent by one of them, not by
// both.
void OxShaderCamera::emitShaders(const OxRenderSettings& settings, bool imagers)
{
    for (int i = 0; i < d->shaders.count(); ++i) {
        OxRSLShader* shader = d->shaders.at(i);
        if ((shader->getShaderType() == OxRSLShader::Imager) == imagers)
            shader->setShader(settings);
    }
}

void OxShaderCamera::setRenderGlobals(const OxRenderSettings& settings)
{
    emitShaders(settings, false);
}

void OxShaderCamera::setProjection(const OxRenderSettings& settings, float width, float height)
{
    // Opens the window in which declare(), setDisplay(), setHider() and setOption() have an
    // effect.
    d->renderer = settings.getRenderer();
    if (!d->renderTimeFile.isEmpty())
        OxShaderSupportScript::runRenderTime(this, QStringLiteral("Camera"), d->renderTimeFile);
    // Closed before the shaders go out, so no stale renderer pointer is left for later script
    // calls.
    d->renderer = nullptr;
    // The imagers follow the script, so tokens it declares are already known to the renderer.
    emitShaders(settings, true);
    OxBasicCamera::setProjection(settings, width, height);
}

void OxShaderCamera::declare(QStringList tokens, QStringList types)
{
    if (!d->renderer)
        return;
    if (tokens.size() != types.size()) {
        oxShaderWarning(QStringLiteral("List length mismatch in OxShaderCamera::declare()!"));
        return;
    }
    for (int i = 0; i < tokens.size(); ++i) {
        // The local byte arrays provide the writable, null-terminated text and keep it alive
        // during the call.
        QByteArray token = tokens[i].toUtf8();
        QByteArray type = types[i].toUtf8();
        d->renderer->DiDeclare(token.data(), type.data());
    }
}

void OxShaderCamera::setDisplay(QString name, QString type, QString mode, QStringList tokens, QVariantList params)
{
    // Capturing by reference is fine because callWithTokens() runs the function before it returns.
    callWithTokens(d->renderer, "setDisplay", tokens, params, [&](OxRenderer* renderer, OxTokenBuffer& buffer) {
        QByteArray nameText = name.toUtf8();
        QByteArray typeText = type.toUtf8();
        QByteArray modeText = mode.toUtf8();
        renderer->DiDisplayV(nameText.data(), typeText.data(), modeText.data(), buffer.count(), buffer.tokens(), buffer.params());
    });
}

void OxShaderCamera::setHider(QString type, QStringList tokens, QVariantList params)
{
    callWithTokens(d->renderer, "setHider", tokens, params, [&](OxRenderer* renderer, OxTokenBuffer& buffer) {
        QByteArray typeText = type.toUtf8();
        renderer->DiHiderV(typeText.data(), buffer.count(), buffer.tokens(), buffer.params());
    });
}

// An option travels with its whole token list in one renderer call.
void OxShaderCamera::setOption(QString option, QStringList tokens, QVariantList params)
{
    callWithTokens(d->renderer, "setOption", tokens, params, [&](OxRenderer* renderer, OxTokenBuffer& buffer) {
        QByteArray optionText = option.toUtf8();
        renderer->DiOptionV(optionText.data(), buffer.count(), buffer.tokens(), buffer.params());
    });
}
