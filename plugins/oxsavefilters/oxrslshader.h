#pragma once

#include "oxbase.h"
#include "oxmatrix4.h"
#include "oxrefcounteditem.h"
#include "oxrenderoptions.h"
#include "oxvec3.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

class OxBakerSettings;
class OxElement;
class OxNumericProperty;
class OxProperty;
class OxRenderer;
class OxRenderSettings;
class QScriptEngine;
class OxShaderParam;
class OxTextureConvertorSettings;

// One shading-language shader of a shader-driven element (its owner): its
// type and compiled shader, the definition script that set it up, the
// render-time script run each time it is emitted, and the bindings that
// turn properties of the owner into the token/value pairs of its shader
// call. Shared by reference count between its owners' shader lists.
class OxRSLShader : public OxBase, public OxRefCountedItem {
    Q_OBJECT
public:
    enum ShaderType {
        None = 0,
        Surface = 1,
        Light = 2,
        LightArea = 3,
        VolumeAtmosphere = 4,
        VolumeInterior = 5,
        VolumeExterior = 6,
        Displacement = 7,
        Imager = 8
    };
    Q_ENUM(ShaderType)

    // Lets scripts of `engine` pass pixel-filter numbers to the make calls.
    static void registerScriptTypes(QScriptEngine* engine);

    OxRSLShader();
    ~OxRSLShader() override;

    // Called by the owners' addShader.
    void setOwner(OxElement* owner);
    const QList<OxShaderParam*>& bindings() const;
    // The handle of this shader's last area-light emission.
    void* getLightHandle() const;

    // The emissions into a render, bake and texture-conversion pass.
    virtual void setShader(const OxRenderSettings& settings);
    virtual void setShader(const OxBakerSettings& settings);
    virtual void setShader(const OxTextureConvertorSettings& settings);

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    enum ShaderSection : short {
        SectionBindings = 34,
        SectionType = 35,
        SectionShaderFile = 37,
        SectionDefinitionFile = 38,
        SectionRenderTimeFile = 39,
        SectionShadowPass = 40,
        SectionOnlyInShadowPass = 41,
        SectionOwner = 42,
        SectionBakePass = 43,
        SectionBeautyPass = 44
    };

public Q_SLOTS:
    // Set-up.
    bool setShaderType(OxRSLShader::ShaderType shaderType);
    bool setShaderFile(QString shaderFile);
    bool setDefinitionFile(QString definitionFile, bool doOverride = false, bool runScript = true);
    bool setRenderTimeFile(QString renderTimeFile);
    void setActiveInBeautyPass(bool yesNo);
    void setActiveInShadowPass(bool yesNo);
    void setActiveInBakePass(bool yesNo);
    void setOnlyInShadowPass(bool yesNo);
    // A property without an owner is handed over: the shader's owner takes
    // it, or it is deleted when refused or when the owner's own property of
    // that name and class is bound instead.
    bool addShaderProperty(OxProperty* prop, QString token);
    bool addMappableProperty(OxNumericProperty* prop, QString token, QString mapToken);
    bool addMapProperty(OxNumericProperty* prop, QString mapToken);
    bool removeProperty(OxProperty* prop);
    bool removeProperty(QString name);

    // Render time: attributes go to the renderer only while an emission runs;
    // tokens join the shader call of the emission that is running.
    void setFloatAttrib(QString attrib, QString token, float val);
    void setIntegerAttrib(QString attrib, QString token, int val);
    void setColorAttrib(QString attrib, QString token, float r, float g, float b, bool isFloat = false);
    void setColorAttrib(QString attrib, QString token, QColor val);
    void setColorAttrib(QString attrib, QString token, OxVec3 vec);
    void setStringAttrib(QString attrib, QString token, QString val);
    void setPointAttrib(QString attrib, QString token, OxVec3 vec);
    void setVectorAttrib(QString attrib, QString token, OxVec3 vec);
    void setNormalAttrib(QString attrib, QString token, OxVec3 vec);
    void setMatrixAttrib(QString attrib, QString token, OxMatrix4 mtx);
    void setFloatToken(QString token, float val);
    void setIntegerToken(QString token, int val);
    void setColorToken(QString token, QColor val);
    void setStringToken(QString token, QString val);
    void setPointToken(QString token, OxVec3 vec);
    void setVectorToken(QString token, OxVec3 vec);
    void setNormalToken(QString token, OxVec3 vec);
    void setMatrixToken(QString token, OxMatrix4 mtx);

    // Render time: textures, bump, shadow and environment maps made through
    // the renderer of the emission that is running, with typed extra tokens.
    void makeCubeFaceEnvironment(QString px, QString nx, QString py, QString ny, QString pz, QString nz, QString tex, float fov,
                                 OxRenderOptions::PixelFilter filter, float swidth, float twidth, QStringList tokens,
                                 QVariantList params);
    void makeLatLongEnvironment(QString pic, QString tex, OxRenderOptions::PixelFilter filter, float swidth, float twidth,
                                QStringList tokens, QVariantList params);
    void makeShadow(QString pic, QString tex, QStringList tokens, QVariantList params);
    void makeTexture(QString pic, QString tex, QString swrap, QString twrap, OxRenderOptions::PixelFilter filter, float swidth,
                     float twidth, QStringList tokens, QVariantList params);
    void makeBump(QString pic, QString tex, QString swrap, QString twrap, OxRenderOptions::PixelFilter filter, float swidth,
                  float twidth, QStringList tokens, QVariantList params);

    // Queries.
    OxElement* getOwner() const;
    OxRSLShader::ShaderType getShaderType() const;
    QString getShaderFile() const;
    QString getDefinitionFile() const;
    QString getRenderTimeFile() const;
    bool isActiveInShadowPass() const;
    bool isActiveInBeautyPass() const;
    bool isActiveInBakePass() const;
    bool isOnlyInShadowPass() const;
    int getNumProperties() const;
    OxProperty* findProperty(QString name) const;
    OxProperty* findPropertyByToken(QString token) const;
    QString findTokenByProperty(OxProperty* prop) const;
    QString findMapTokenByProperty(OxNumericProperty* prop) const;

Q_SIGNALS:
    void propertyAdded(OxProperty* prop);
    void propertyRemoved(OxProperty* prop);
    void propertyListChanged();

private:
    enum Pass { RenderPass, BakePass, TextureConvertPass };
    bool isEmittedIn(Pass pass, bool shadowPass) const;
    void emitShader(const OxRenderSettings& settings, Pass pass);
    void callShader(const QByteArray& name);
    void addBakeTokens(const OxBakerSettings& settings);
    bool addBinding(OxProperty* prop, const QStringList& texts, const char* operation,
                    const std::function<OxShaderParam*(OxProperty*)>& makeBinding);
    void attribute(const QString& attrib, const QString& token, void* value);
    // Loads the make-call tokens and gives the renderer to make with; null
    // outside an emission or, with a warning, for lists of unequal length.
    OxRenderer* startMakeCall(const char* operation, const QStringList& tokens, const QVariantList& params);
    void removeBinding(int index);
    void loadBindings(OxInFile* file);

    struct Private;
    std::unique_ptr<Private> d;
};

Q_DECLARE_METATYPE(OxRenderOptions::PixelFilter)
