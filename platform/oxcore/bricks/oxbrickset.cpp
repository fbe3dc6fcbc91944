/*
 * A brick network is compiled to shader source and bound to a renderer with the attributes and
 * tokens its bricks ask for. compile returns the source and leaves its error in m_error;
 * setCompiledShader records the result for needsCompile to compare with. In a render, setShader
 * clears the old settings, lets the bricks active in the pass fill m_attributes and m_tokens, adds
 * the bounds and has bindShader send both lists. The lists last only until the next prepareRender.
 */
#include "oxbrickset.h"

#include "oxbakersettings.h"
#include "oxbrickcompiler.h"
#include "oxbricksetcompilermgr.h"
#include "oxfileio.h"
#include "oxrenderer.h"
#include "oxrendersettings.h"
#include "oxshaderbrick.h"

#include <QFileInfo>
#include <QVector3D>

#include <functional>
#include <vector>

int OxBrickSet::getShaderType() const
{
    // A root that fits any shader type is treated as a surface; without a root the type is 0.
    const int type = m_root ? m_root->type() : 0;
    return type == AnyShader ? Surface : type;
}

QList<OxShaderBrick*> OxBrickSet::getNetwork()
{
    return OxBrickCompiler::collectNetwork(m_root, m_error);
}

namespace {
bool isActiveIn(const OxShaderBrick* brick, bool shadowPass, bool bakePass)
{
    // The shadow pass is tested first, so it wins when both flags are set.
    return shadowPass ? brick->isActiveInShadowPass() : (bakePass ? brick->isActiveInBakePass() : brick->isActiveInBeautyPass());
}

int typeOf(const OxShaderBrick* brick)
{
    return brick->type() == OxBrickSet::AnyShader ? OxBrickSet::Surface : brick->type();
}
} // namespace

OxBrickSet::~OxBrickSet()
{
    if (OxBrickSetCompilerMgr* mgr = OxBrickSetCompilerMgr::existingMgr())
        mgr->removeBrickSet(this);
}

QString OxBrickSet::compile(const QString& shaderName, OxShaderBrick* brick, const QString& arg)
{
    // A given brick takes the root's place, so part of the network can be compiled alone, under
    // that brick's own type.
    OxShaderBrick* root = brick ? brick : m_root.data();
    OxBrickCompiler compiler(root, root ? typeOf(root) : getShaderType(), m_tangentSpace);
    const OxBrickParam* shown = brick && !arg.isEmpty() ? brick->findParameterByArg(arg) : nullptr;
    if (brick && !arg.isEmpty() && !shown) {
        m_error = tr("brick \"%1\" has no output \"%2\"").arg(brick->getName(), arg);
        return QString();
    }
    compiler.setShownOutput(shown);
    const QString source = compiler.compile(shaderName);
    m_error = compiler.getError();
    return source;
}

void OxBrickSet::setCompiledShader(const QString& file, const QString& source)
{
    m_shaderFile = file;
    m_compiledSource = source;
}

bool OxBrickSet::needsCompile()
{
    if (m_shaderFile.isEmpty() || !QFileInfo::exists(m_shaderFile))
        return true;
    // The texts are compared whole, so any edit that alters the generated code counts as a change.
    // The file's base name is passed as the shader name so that a different name alone does not
    // make them differ. This also refreshes m_error.
    return compile(OxFileIO::getBaseFileName(m_shaderFile)) != m_compiledSource;
}

bool OxBrickSet::setShader(const OxRenderSettings& settings, OxShaderBrick* brick, const QString& file)
{
    OxRenderer* renderer = settings.getRenderer();
    OxShaderBrick* root = brick ? brick : m_root.data();
    const bool bakePass = dynamic_cast<const OxBakerSettings*>(&settings) != nullptr;
    // False means that nothing was prepared or issued, also when the root is inactive in this
    // pass.
    if (!renderer || !root || file.isEmpty() || !isActiveIn(root, settings.isShadowPass(), bakePass))
        return false;
    prepareRender(root, renderer, settings.isShadowPass(), bakePass);
    // Bounds come after prepareRender, which clears the tokens, and replace a point token of the
    // same name that a brick has set.
    setBoundsTokens(settings);
    bindShader(renderer, shaderNameOf(file), brick ? typeOf(brick) : getShaderType());
    return true;
}

QString OxBrickSet::shaderNameOf(const QString& file)
{
    const QFileInfo info(file);
    // Only the last suffix goes: maps/wood.v2.sdl becomes maps/wood.v2, and a name without a
    // suffix is returned whole.
    return info.suffix().isEmpty() ? file : info.path() + QLatin1Char('/') + info.completeBaseName();
}

void OxBrickSet::setBoundsTokens(const OxRenderSettings& settings)
{
    const auto setCorners = [this](const OxBox3& box, const char* minName, const char* maxName) {
        // An empty box has no usable corners, so both tokens are left as they are.
        if (box.isEmpty())
            return;
        setPointToken(QLatin1String(minName), box.getMin());
        setPointToken(QLatin1String(maxName), box.getMax());
    };
    setCorners(settings.getSceneBounds(), "SceneMin", "SceneMax");
    setCorners(settings.getNodeBounds(settings.getRenderer()->getCurrentNode()), "Min", "Max");
}

void OxBrickSet::clearRenderSettings()
{
    m_attributes.clear();
    m_tokens.clear();
}

void OxBrickSet::prepareRender(OxRenderer* renderer, bool shadowPass, bool bakePass)
{
    prepareRender(m_root, renderer, shadowPass, bakePass);
}

void OxBrickSet::prepareRender(OxShaderBrick* root, OxRenderer* renderer, bool shadowPass, bool bakePass)
{
    clearRenderSettings();
    m_shadowPass = shadowPass;
    m_bakePass = bakePass;
    QList<OxShaderBrick*> active;
    for (OxShaderBrick* brick : OxBrickCompiler::collectNetwork(root, m_error))
        if (isActiveIn(brick, shadowPass, bakePass))
            active << brick;
    // The global settings of all active bricks go in before any brick's own, and since set
    // overwrites an equal entry, the own settings win.
    for (OxShaderBrick* brick : qAsConst(active))
        brick->setGlobalBrickRenderSettings(this, renderer);
    for (OxShaderBrick* brick : qAsConst(active))
        brick->setBrickRenderSettings(this, renderer);
}

void OxBrickSet::set(QList<Setting>& list, const QString& group, const QString& type, const QString& name, const QVariant& value)
{
    // A name with a space already carries its type, so "uniform float Kd" stays as it is, while
    // "Kd" from setFloatToken becomes "float Kd".
    const QString declared = name.contains(QLatin1Char(' ')) ? name : type + QLatin1Char(' ') + name;
    // A repeated entry keeps its place and takes the new value. The type is part of the
    // comparison, so a float and a string of one name are two entries.
    for (Setting& setting : list) {
        if (setting.group == group && setting.name == declared) {
            setting.value = value;
            return;
        }
    }
    list.append(Setting{group, declared, value});
}

void OxBrickSet::setStringAttrib(const QString& group, const QString& name, const QString& value)
{
    set(m_attributes, group, QStringLiteral("string"), name, value);
}

void OxBrickSet::setIntegerAttrib(const QString& group, const QString& name, int value)
{
    set(m_attributes, group, QStringLiteral("integer"), name, value);
}

void OxBrickSet::setFloatAttrib(const QString& group, const QString& name, float value)
{
    set(m_attributes, group, QStringLiteral("float"), name, value);
}

void OxBrickSet::setColorAttrib(const QString& group, const QString& name, const QColor& value)
{
    set(m_attributes, group, QStringLiteral("color"), name, value);
}

// The vector carries the three floats as given, where a QColor would round them to 16-bit
// channels; the declared type is still color.
void OxBrickSet::setColorAttrib(const QString& group, const QString& name, float red, float green, float blue)
{
    set(m_attributes, group, QStringLiteral("color"), name, QVariant::fromValue(QVector3D(red, green, blue)));
}

void OxBrickSet::setFloatToken(const QString& name, float value)
{
    set(m_tokens, QString(), QStringLiteral("float"), name, value);
}

void OxBrickSet::setStringToken(const QString& name, const QString& value)
{
    set(m_tokens, QString(), QStringLiteral("string"), name, value);
}

void OxBrickSet::setPointToken(const QString& name, const OxVec3& value)
{
    set(m_tokens, QString(), QStringLiteral("point"), name, QVector3D(value.x, value.y, value.z));
}

namespace {
// Keeps the bytes a renderer call points at alive for the call.
class ParameterBlock {
public:
    void add(const QString& token, const QVariant& value)
    {
        m_tokens.push_back(token.toUtf8());
        Value v;
        if (value.type() == QVariant::String) {
            v.text = value.toString().toUtf8();
            v.isText = true;
        } else if (value.type() == QVariant::Color) {
            const QColor c = value.value<QColor>();
            v.numbers = {float(c.redF()), float(c.greenF()), float(c.blueF())};
        } else if (value.type() == QVariant::Vector3D) {
            const QVector3D c = value.value<QVector3D>();
            v.numbers = {c.x(), c.y(), c.z()};
        } else if (value.type() == QVariant::Int) {
            v.integer = value.toInt();
            v.isInteger = true;
        } else {
            // Whatever has no case above goes as a single float, including the values of the float
            // setters.
            v.numbers = {value.toFloat()};
        }
        m_values.push_back(v);
    }
    // Pointers are taken only here, after the last add, because growing the vectors would move the
    // stored values and leave earlier pointers dangling. They hold while the block lives
    // unchanged.
    void call(const std::function<void(int, char**, void**)>& function)
    {
        std::vector<char*> tokens;
        std::vector<void*> params;
        for (size_t i = 0; i < m_tokens.size(); ++i) {
            Value& v = m_values[i];
            v.textPointer = v.isText ? v.text.data() : nullptr;
            tokens.push_back(m_tokens[i].data());
            params.push_back(!v.text.isNull()
                                 ? static_cast<void*>(&v.textPointer)
                                 : (v.isInteger ? static_cast<void*>(&v.integer) : static_cast<void*>(v.numbers.data())));
        }
        function(int(tokens.size()), tokens.data(), params.data());
    }

private:
    struct Value {
        QByteArray text;
        // Strings are passed by the address of a char pointer, so that pointer needs storage that
        // lasts through the call.
        char* textPointer = nullptr;
        std::vector<float> numbers;
        int integer = 0;
        bool isInteger = false;
        bool isText = false;
    };
    std::vector<QByteArray> m_tokens;
    std::vector<Value> m_values;
};
} // namespace

void OxBrickSet::bindShader(OxRenderer* renderer, const QString& shaderName) const
{
    bindShader(renderer, shaderName, getShaderType());
}

void OxBrickSet::bindShader(OxRenderer* renderer, const QString& shaderName, int shaderType) const
{
    if (!renderer)
        return;
    // Attributes go out before the shader so that they are in force when it is issued, one call
    // each because a call names a single group.
    for (const Setting& attribute : m_attributes) {
        ParameterBlock block;
        block.add(attribute.name, attribute.value);
        QByteArray group = attribute.group.toUtf8();
        block.call([&](int n, char** tokens, void** params) { renderer->DiAttributeV(group.data(), n, tokens, params); });
    }
    // Reset first, so that a shader that is no light leaves no handle from an earlier call.
    m_lightHandle = nullptr;
    ParameterBlock block;
    for (const Setting& token : m_tokens)
        block.add(token.name, token.value);
    QByteArray name = shaderName.toUtf8();
    block.call([&](int n, char** tokens, void** params) {
        switch (shaderType) {
        case Light:
            m_lightHandle = renderer->DiLightSourceV(name.data(), n, tokens, params);
            break;
        case AreaLight:
            m_lightHandle = renderer->DiAreaLightSourceV(name.data(), n, tokens, params);
            break;
        case Atmosphere:
            renderer->DiAtmosphereV(name.data(), n, tokens, params);
            break;
        case Interior:
            renderer->DiInteriorV(name.data(), n, tokens, params);
            break;
        case Displacement:
            renderer->DiDisplacementV(name.data(), n, tokens, params);
            break;
        case Imager:
            renderer->DiImagerV(name.data(), n, tokens, params);
            break;
        default:
            // Surface has no case of its own and lands here with any type not listed.
            renderer->DiSurfaceV(name.data(), n, tokens, params);
        }
    });
}
