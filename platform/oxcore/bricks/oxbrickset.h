#pragma once

#include "oxshaderbrick.h"

#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class OxRenderSettings;
class OxRenderer;
class OxVec3;

// One shader of a brick user: the network upstream of a root brick. Before
// the shader is compiled its bricks set render attributes and tokens here;
// the renderer issues them when it binds the shader.
class OXCORE_EXPORT OxBrickSet {
    Q_DECLARE_TR_FUNCTIONS(OxBrickSet)
public:
    enum ShaderType {
        AnyShader = 0,
        Surface = 1,
        Light = 2,
        AreaLight = 3,
        Atmosphere = 4,
        Interior = 5,
        Displacement = 7,
        Imager = 8
    };

    // What a light root brick lights like (OxShaderBrick::lightType).
    enum LightType { NoLight = 0, BaseLight = 1, PointLight = 2, DistantLight = 3, SpotLight = 4 };

    OxBrickSet() = default;
    explicit OxBrickSet(OxShaderBrick* root) : m_root(root) {}
    // A set still waiting to be compiled leaves the compiler's queue.
    ~OxBrickSet();
    Q_DISABLE_COPY(OxBrickSet)

    OxShaderBrick* getRoot() const { return m_root; }
    void setRoot(OxShaderBrick* root) { m_root = root; }
    // The root's type, a surface for a function brick.
    int getShaderType() const;
    // Asks for the tangent-space variables dPds and dPdsM whatever the bricks need.
    void setNeedsTangentSpace(bool needs) { m_tangentSpace = needs; }
    bool getNeedsTangentSpace() const { return m_tangentSpace; }

    // The bricks the root depends on, each once, the root last; empty with
    // getError() set when the network feeds itself or has a link to nowhere.
    QList<OxShaderBrick*> getNetwork();
    // The shader's source, or an empty text with getError() set. With a
    // brick, the network upstream of that brick is compiled instead, into a
    // surface that shows the brick's output `arg` (its own type without one).
    QString compile(const QString& shaderName, OxShaderBrick* brick = nullptr, const QString& arg = QString());
    QString getError() const { return m_error; }

    // The last shader compiled from the whole set and the source it came from.
    QString getShaderFile() const { return m_shaderFile; }
    QString getCompiledSource() const { return m_compiledSource; }
    void setCompiledShader(const QString& file, const QString& source);
    // True when the network's source differs from the compiled one or its file is gone.
    bool needsCompile();

    // Issues the compiled shader `file` for the pass the settings are of:
    // the bricks' render settings, then the shader call. With a brick, its
    // network is bound as the surface that previews it. False, and nothing
    // issued, without a renderer or file, or when the root (or brick) sits
    // out the pass.
    bool setShader(const OxRenderSettings& settings, OxShaderBrick* brick, const QString& file);
    // The name a renderer takes the compiled shader `file` by: its path without the extension.
    static QString shaderNameOf(const QString& file);
    // The handle of the light source the last setShader issued, or null.
    void* getLightHandle() const { return m_lightHandle; }

    // Runs the bricks' render settings for a pass, replacing what an earlier
    // run set; bricks not active in the pass are skipped.
    void prepareRender(OxRenderer* renderer, bool shadowPass, bool bakePass = false);
    bool isShadowPass() const { return m_shadowPass; }
    bool isBakePass() const { return m_bakePass; }
    // Issues the attributes, then the shader call with the tokens as its parameters.
    void bindShader(OxRenderer* renderer, const QString& shaderName) const;

    // Attributes are (group, name, value); a name without its type gets it.
    void setStringAttrib(const QString& group, const QString& name, const QString& value);
    void setIntegerAttrib(const QString& group, const QString& name, int value);
    void setFloatAttrib(const QString& group, const QString& name, float value);
    void setColorAttrib(const QString& group, const QString& name, const QColor& value);
    // A colour whose components may lie outside 0..1 (coefficients, intensities).
    void setColorAttrib(const QString& group, const QString& name, float red, float green, float blue);
    void setFloatToken(const QString& name, float value);
    void setStringToken(const QString& name, const QString& value);
    void setPointToken(const QString& name, const OxVec3& value);
    void clearRenderSettings();

    struct Setting {
        QString group; // empty for a token
        QString name;  // with its type: "string emitphotons"
        QVariant value;
    };
    const QList<Setting>& getAttributes() const { return m_attributes; }
    const QList<Setting>& getTokens() const { return m_tokens; }

private:
    void prepareRender(OxShaderBrick* root, OxRenderer* renderer, bool shadowPass, bool bakePass);
    void bindShader(OxRenderer* renderer, const QString& shaderName, int shaderType) const;
    // The corners of the scene's and of the current node's world box as the
    // settings hold them, which every brick shader declares; an empty box
    // leaves the shader's zeros.
    void setBoundsTokens(const OxRenderSettings& settings);
    void set(QList<Setting>& list, const QString& group, const QString& type, const QString& name, const QVariant& value);

    QPointer<OxShaderBrick> m_root;
    bool m_tangentSpace = false;
    bool m_shadowPass = false;
    bool m_bakePass = false;
    QString m_error;
    QString m_shaderFile;
    QString m_compiledSource;
    mutable void* m_lightHandle = nullptr;
    QList<Setting> m_attributes;
    QList<Setting> m_tokens;
};

Q_DECLARE_METATYPE(OxBrickSet*)
