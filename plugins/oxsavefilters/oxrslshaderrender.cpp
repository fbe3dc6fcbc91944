// The emissions of OxRSLShader and its render-time slots.
#include "oxbakersettings.h"
#include "oxfloatcolor.h"
#include "oxlight.h"
#include "oxmaterial.h"
#include "oxmatrix3.h"
#include "oxmatrix4.h"
#include "oxquat.h"
#include "oxrenderer.h"
#include "oxrslshader.h"
#include "oxrslshaderprivate.h"
#include "oxshaderparam.h"
#include "oxshadersupportscript.h"
#include "oxshaderwarning.h"
#include "oxtextureconvertorsettings.h"
#include "oxtokenbuffer.h"
#include "oxvec3.h"

#include <cmath>

namespace {

// The token list of the shader call being emitted: one list that every
// shader shares, since one emission runs at a time.
OxTokenBuffer& shaderTokenList()
{
    // Built on first use and kept for the whole run. A token set outside an emission also lands
    // here, but emitShader clears the list before it starts, so such a token never reaches a
    // shader call.
    static OxTokenBuffer tokens;
    return tokens;
}

// A vector's components as the renderer takes them.
struct OxVec3Values {
    // Copies the components into one contiguous array, because the renderer is given a pointer to
    // floats. The object must live until the call that reads it returns.
    explicit OxVec3Values(const OxVec3& vec) : values{vec.x, vec.y, vec.z} {}
    float values[3];
};

QByteArray tokenText(const QString& token)
{
    return token.toUtf8();
}

// Whether a shader light gives its light shaders its own space: asked by
// name, since the light class lives beside this one.
bool usesLocalShaderSpace(OxElement* owner)
{
    bool local = false;
    // The call goes through the meta-object system, so the method must be known there under
    // exactly this name. If the invocation fails, local keeps its false and the light is emitted
    // without a space of its own. The direct connection makes the answer available on return.
    if (owner && owner->inherits("OxShaderLight"))
        QMetaObject::invokeMethod(owner, "usesLocalShaderSpace", Qt::DirectConnection, Q_RETURN_ARG(bool, local));
    return local;
}

// Places a light shader in its light's world space: the position (a
// directional light's at (0, 0, -200)) and the rotation, without the scale.
void placeLightShader(OxRenderer* renderer, const OxLight& light)
{
    const OxMatrix3 world = light.getWSTransform();
    OxMatrix3 rotation;
    for (int row = 0; row < 3; ++row) {
        const OxVec3 axis = world.getRow(row);
        const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
        // Dividing each row by its length removes the scale, which a quaternion cannot represent:
        // a row (0, 3, 0) becomes (0, 1, 0). A zero row is kept as it is to avoid dividing by
        // zero.
        rotation.setRow(row, length > 0.0f ? axis / length : axis);
    }
    OxQuat quat;
    quat.setValue(rotation);
    OxVec3 axis;
    float radians = 0.0f;
    quat.getValue(axis, radians);
    const OxVec3 position = light.isDirectional() ? OxVec3(0.0f, 0.0f, -200.0f) : world.getTrans();
    renderer->DiTranslate(position.x, position.y, position.z);
    // The factor 57.29578 is 180 / pi and turns radians into degrees. A quarter turn of 1.5708
    // radians is thus passed as about -90, the sign being reversed as well.
    renderer->DiRotate(-radians * 57.29578f, axis.x, axis.y, axis.z);
}

} // namespace

void OxRSLShader::setShader(const OxRenderSettings& settings)
{
    emitShader(settings, RenderPass);
}

void OxRSLShader::setShader(const OxBakerSettings& settings)
{
    emitShader(settings, BakePass);
}

void OxRSLShader::setShader(const OxTextureConvertorSettings& settings)
{
    emitShader(settings, TextureConvertPass);
}

// Decides by the owner's class, then by its flags. A render pass accepts just the shader-driven
// material and light classes, while baking and texture conversion accept any OxMaterial or
// OxLight. An owner that matches no branch gets no emission.
bool OxRSLShader::isEmittedIn(Pass pass, bool shadowPass) const
{
    const OxElement* owner = d->owner;
    // The guarded pointer turns null when the owner is destroyed, so an orphaned shader is
    // silently skipped.
    if (!owner)
        return false;
    if (owner->inherits(pass == RenderPass ? "OxShaderMaterial" : "OxMaterial")) {
        // Baking looks at its own flag alone and ignores whether the settings describe a shadow
        // pass; texture conversion falls through to the shadow and beauty flags.
        if (pass == BakePass)
            return d->activeInBakePass;
        return shadowPass ? d->activeInShadowPass : d->activeInBeautyPass;
    }
    if (owner->inherits(pass == RenderPass ? "OxShaderLight" : "OxLight")) {
        const auto* light = qobject_cast<const OxLight*>(owner);
        // A light that is switched off emits no shader, whatever its flags say.
        if (!light || !light->isOn())
            return false;
        return light->getShadowType() != 0 ? d->activeInShadowPass : d->activeInBeautyPass;
    }
    // Camera shaders have no flag to consult: they are emitted in each render pass and in no other
    // kind.
    return pass == RenderPass && owner->inherits("OxShaderCamera");
}

// Runs one emission in a fixed order: tokens from the bindings, then the render-time script, then
// the bake tokens, and last the shader call that takes them all. When the pass is refused, neither
// the script nor the renderer is touched.
void OxRSLShader::emitShader(const OxRenderSettings& settings, Pass pass)
{
    if (!settings.getRenderer() || !isEmittedIn(pass, settings.isShadowPass()))
        return;
    OxTokenBuffer& tokens = shaderTokenList();
    tokens.clear();
    // From here until the reset at the end, the attribute slots and make calls work; setting it
    // before the script runs is what lets the script use them.
    d->renderer = settings.getRenderer();
    for (const OxShaderParam* binding : qAsConst(d->bindings)) {
        // The three tests are independent, so one binding can add several tokens, for instance a
        // float value and a map name.
        if (binding->hasFloat())
            tokens.addFloat(tokenText(binding->getFloatToken()), binding->getFloatValue());
        if (binding->hasString())
            tokens.addString(tokenText(binding->getStringToken()), binding->getStringValue().toUtf8());
        if (binding->hasColor())
            tokens.addColor(tokenText(binding->getColorToken()), binding->getColorValue());
    }
    // The script can call back into this object: its token slots append to the same list, and its
    // attributes reach the renderer ahead of the shader call.
    if (!d->renderTimeFile.isEmpty())
        OxShaderSupportScript::runRenderTime(this, QStringLiteral("Shader"), d->renderTimeFile);
    // The downcast holds because BakePass is passed solely by the setShader overload that takes
    // OxBakerSettings. A new caller using BakePass must keep to that.
    if (pass == BakePass && d->type == Surface)
        addBakeTokens(static_cast<const OxBakerSettings&>(settings));
    callShader(d->shaderFile.toUtf8());
    tokens.clear();
    // Closes the window for render-time calls, so no later script can reach a renderer whose pass
    // may be over.
    d->renderer = nullptr;
}

void OxRSLShader::addBakeTokens(const OxBakerSettings& settings)
{
    const auto* material = qobject_cast<const OxMaterial*>(d->owner.data());
    // A material chooses its own bake file name; any other owner falls back to the name in the
    // baker options.
    const QString fileName = material ? material->getBakeFileName(settings) : settings.getBakerOptions().bakerFileName;
    shaderTokenList().addString("BakeFileName", fileName.toUtf8());
    shaderTokenList().addString("BakeType", settings.getBakerOptions().getBakerTypeText().toUtf8());
}

void OxRSLShader::callShader(const QByteArray& shaderName)
{
    OxTokenBuffer& tokens = shaderTokenList();
    // The renderer takes a writable char pointer, so the name is copied into an array that lives
    // until this function returns.
    QByteArray nameCopy = shaderName;
    char* name = nameCopy.data();
    const int n = tokens.count();
    OxRenderer* renderer = d->renderer;
    switch (d->type) {
    // A shader without a type makes no shader call, though its render-time script has already run
    // by now.
    case None:
        break;
    case Surface:
        renderer->DiSurfaceV(name, n, tokens.tokens(), tokens.params());
        break;
    case Light: {
        const auto* light = qobject_cast<const OxLight*>(d->owner.data());
        const bool local = light && usesLocalShaderSpace(d->owner);
        if (local) {
            // Begin and end must stay paired under the same condition. They confine the identity
            // and the light's placement to this one light source, so that what follows keeps the
            // current transform.
            renderer->DiTransformBegin();
            renderer->DiIdentity();
            placeLightShader(renderer, *light);
        }
        renderer->DiLightSourceV(name, n, tokens.tokens(), tokens.params());
        if (local)
            renderer->DiTransformEnd();
        break;
    }
    case LightArea:
        // Area lights are the one case whose handle is kept, for getLightHandle; each new emission
        // overwrites it.
        d->lightHandle = renderer->DiAreaLightSourceV(name, n, tokens.tokens(), tokens.params());
        break;
    case VolumeAtmosphere:
        renderer->DiAtmosphereV(name, n, tokens.tokens(), tokens.params());
        break;
    case VolumeInterior:
        renderer->DiInteriorV(name, n, tokens.tokens(), tokens.params());
        break;
    case VolumeExterior:
        renderer->DiExteriorV(name, n, tokens.tokens(), tokens.params());
        break;
    case Displacement:
        renderer->DiDisplacementV(name, n, tokens.tokens(), tokens.params());
        break;
    case Imager:
        renderer->DiImagerV(name, n, tokens.tokens(), tokens.params());
        break;
    }
}

// The value is an untyped pointer to the caller's data, which must match the type the token
// declares and stay alive during the call. Outside an emission nothing happens.
void OxRSLShader::attribute(const QString& attrib, const QString& token, void* value)
{
    if (!d->renderer)
        return;
    QByteArray name = tokenText(attrib);
    QByteArray tokenName = tokenText(token);
    // The null ends the renderer's variable-length list of token and value pairs.
    d->renderer->DiAttribute(name.data(), tokenName.data(), value, nullptr);
}

void OxRSLShader::setFloatAttrib(QString attrib, QString token, float val)
{
    attribute(attrib, token, &val);
}

void OxRSLShader::setIntegerAttrib(QString attrib, QString token, int val)
{
    attribute(attrib, token, &val);
}

// With isFloat the components pass through unchanged. Otherwise they count as 0 to 255 and are
// converted by way of QColor, where int() drops fractions: 127.9 becomes 127.
void OxRSLShader::setColorAttrib(QString attrib, QString token, float r, float g, float b, bool isFloat)
{
    if (isFloat) {
        float rgb[3] = {r, g, b};
        attribute(attrib, token, rgb);
        return;
    }
    const OxFloatColor colour(QColor(int(r), int(g), int(b), 255));
    float rgb[3] = {colour.r, colour.g, colour.b};
    attribute(attrib, token, rgb);
}

void OxRSLShader::setColorAttrib(QString attrib, QString token, QColor val)
{
    float rgb[3] = {float(val.red()), float(val.green()), float(val.blue())};
    attribute(attrib, token, rgb);
}

void OxRSLShader::setColorAttrib(QString attrib, QString token, OxVec3 vec)
{
    OxVec3Values components(vec);
    attribute(attrib, token, components.values);
}

void OxRSLShader::setStringAttrib(QString attrib, QString token, QString val)
{
    QByteArray text = val.toUtf8();
    char* pointer = text.data();
    // A string value is passed as the address of a char pointer, not as the characters themselves;
    // both text and pointer must therefore outlive the call.
    attribute(attrib, token, &pointer);
}

void OxRSLShader::setPointAttrib(QString attrib, QString token, OxVec3 vec)
{
    OxVec3Values components(vec);
    attribute(attrib, token, components.values);
}

void OxRSLShader::setVectorAttrib(QString attrib, QString token, OxVec3 vec)
{
    OxVec3Values components(vec);
    attribute(attrib, token, components.values);
}

void OxRSLShader::setNormalAttrib(QString attrib, QString token, OxVec3 vec)
{
    OxVec3Values components(vec);
    attribute(attrib, token, components.values);
}

void OxRSLShader::setMatrixAttrib(QString attrib, QString token, OxMatrix4 mtx)
{
    // The first row's address stands for the whole matrix, whose 16 floats lie one after another.
    attribute(attrib, token, mtx[0]);
}

void OxRSLShader::setFloatToken(QString token, float val)
{
    shaderTokenList().addFloat(tokenText(token), val);
}

void OxRSLShader::setIntegerToken(QString token, int val)
{
    // Shading-language parameters have no integer type, so the number is sent as a float: 7
    // becomes 7.0. Above 16777216 not every integer survives, and 16777217 arrives as 16777216.
    shaderTokenList().addFloat(tokenText(token), float(val));
}

void OxRSLShader::setColorToken(QString token, QColor val)
{
    shaderTokenList().addColor(tokenText(token), val);
}

void OxRSLShader::setStringToken(QString token, QString val)
{
    shaderTokenList().addString(tokenText(token), val.toUtf8());
}

void OxRSLShader::setPointToken(QString token, OxVec3 vec)
{
    // The temporary array exists until the end of this statement, which covers the whole addFloats
    // call.
    shaderTokenList().addFloats(tokenText(token), OxVec3Values(vec).values, 3);
}

void OxRSLShader::setVectorToken(QString token, OxVec3 vec)
{
    shaderTokenList().addFloats(tokenText(token), OxVec3Values(vec).values, 3);
}

void OxRSLShader::setNormalToken(QString token, OxVec3 vec)
{
    shaderTokenList().addFloats(tokenText(token), OxVec3Values(vec).values, 3);
}

void OxRSLShader::setMatrixToken(QString token, OxMatrix4 mtx)
{
    // All 16 matrix elements go as one token, read from the first row onwards.
    shaderTokenList().addFloats(tokenText(token), mtx[0], 16);
}
