#pragma once

#include "oxelement.h"

#include <QColor>
#include <QListIterator>
#include <QStringList>
#include <QVariantMap>
#include <QVector3D>

class OxBrickParam;
class OxBrickSet;
class OxDefaultInParam;
class OxEnumParam;
class OxOutParam;
class OxPropertyParam;
class OxRenderer;
class OxShaderString;
class OxTexture;
class OxVec3Param;

// A node of a shading network. Its parameters (inputs and outputs, in
// connector order) are made by the creators below, usually in the
// constructor; links join outputs to inputs of other bricks. A brick set
// compiles the bricks upstream of its root into one shader, asking each brick
// for its call and each class once for its class code.
class OXCORE_EXPORT OxShaderBrick : public OxElement {
    Q_OBJECT
public:
    static constexpr float kUnbounded = 1e38f;

    explicit OxShaderBrick(const QString& name = QString(), QObject* parent = nullptr);
    ~OxShaderBrick() override;

    // Scene file. Parameters, their links and the brick settings are the
    // base's; subclasses write their own sections after calling save here.
    void startLoad(OxInFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    int finishLoad(OxInFile* file) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;
    // Adds the brick settings to the element's attributes (under "BrickSettings").
    OxElement* setAttributes(const OxSettings* settings) override;
    void copyFrom(const OxElement* other) override;
    void getAttributes(OxSettings* settings) override;
    virtual bool shouldSeperateLocalProperties() const { return false; }
    // Links are stored as (brick, parameter index) instead of parameter
    // objects, for bricks that rebuild their parameters when loading.
    virtual bool writeConnectionsAsIndexes() const { return false; }

public Q_SLOTS:
    // The shader type the brick roots (OxBrickSet::ShaderType), 0 for a function brick.
    virtual int type() const = 0;
    virtual int lightType() const { return 0; }
    virtual bool isScopedBrick() const { return false; }
    virtual bool getNeedsTangentSpaceParams() const { return false; }
    // Shader parameters declared once per brick class.
    virtual int getNumOfClassTokens() const { return 0; }
    virtual QString getClassTokenName(int index) const;
    virtual int getClassTokenType(int index) const;
    virtual QString getClassTokenDefaultValue(int index) const;
    // Action class names for the brick's menu; an empty entry is a separator.
    virtual QStringList getBrickActionList() const { return QStringList(); }
    // The class of the widget that edits the brick in the mixer; empty for the standard one.
    virtual QString getOptionsFrameClassName() const { return QString(); }
    virtual QString getPreferredName() const = 0;
    virtual QString getDefaultCategory() const { return QString(); }
    virtual bool isActiveInShadowPass() const { return true; }
    virtual bool isActiveInBakePass() const { return true; }
    virtual bool isActiveInBeautyPass() const { return true; }

public:
    // Run before the network is compiled: the global step may still give
    // renderer options, the per-brick step sets attributes and tokens.
    virtual void setGlobalBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer);
    virtual void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer);
    // Code operations return a new string the caller owns, or null.
    virtual OxShaderString* getBrickClassShaderCode() const { return nullptr; }
    virtual OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const = 0;
    virtual OxShaderString* getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                                    int scope) const;
    virtual int getNumScopesNeeded() const { return 0; }

    // Creators: each appends a parameter and returns it. Property names are
    // made unique within the brick; ±kUnbounded leaves a range open.
    OxPropertyParam* addFloatParameter(const QString& path, const QString& name, const QString& label,
                                       const QString& propertyName, float value, float defaultValue, float min = -kUnbounded,
                                       float max = kUnbounded, bool clamped = false, const QString& unused = QString());
    OxPropertyParam* addIntParameter(const QString& path, const QString& name, const QString& label, const QString& propertyName,
                                     int value, int defaultValue, int min, int max, bool clamped = false,
                                     const QString& unused = QString());
    OxPropertyParam* addColorParameter(const QString& path, const QString& name, const QString& label,
                                       const QString& propertyName, const QColor& color, const QString& mapVariable = QString());
    OxPropertyParam* addBoolParameter(const QString& path, const QString& name, const QString& label, const QString& propertyName,
                                      bool value, bool defaultValue);
    OxPropertyParam* addEnumPropertyParameter(const QString& path, const QString& name, const QString& label,
                                              const QString& propertyName, const QStringList& items, int value, int defaultValue);
    OxPropertyParam* addStringParameter(const QString& path, const QString& name, const QString& label,
                                        const QString& propertyName, const QString& value, const QString& unused = QString());
    OxPropertyParam* addFileParameter(const QString& path, const QString& name, const QString& label, const QString& propertyName,
                                      const QString& filter, int mode, const QString& unused1 = QString(),
                                      const QString& unused2 = QString());
    OxPropertyParam* addImageParameter(const QString& path, const QString& name, const QString& label,
                                       const QString& propertyName, OxTexture* image = nullptr);
    OxVec3Param* addVec3Parameter(const QString& path, int type, const QString& name, const QString& label,
                                  const QVector3D& value, const QVector3D& defaultValue);
    OxDefaultInParam* addMatrixParameter(const QString& path, const QString& name, const QString& label);
    OxEnumParam* addEnumParameter(const QString& path, const QString& name, const QString& label, const QStringList& items,
                                  const QStringList& values, int type, int value, int defaultValue);
    OxDefaultInParam* addDefaultInParameter(int type, const QString& name, const QString& label, const QString& expression);
    OxOutParam* addOutParameter(int type, const QString& name, const QString& label, bool isOutputVariable);
    // A variable the brick offers to the bricks feeding scope `scope` (-1: all of it).
    OxBrickParam* addScopedParam(int type, const QString& name, int scope);

    Q_INVOKABLE int getNumParameters() const { return m_params.size(); }
    Q_INVOKABLE OxBrickParam* getParameter(int index) const { return m_params.value(index); }
    QListIterator<OxBrickParam*> getParameterIterator() const { return QListIterator<OxBrickParam*>(m_params); }
    Q_INVOKABLE OxBrickParam* findParameterByArg(const QString& argName) const;
    Q_INVOKABLE int findParameterIndexByArg(const QString& argName) const;
    Q_INVOKABLE int findParameterIndex(const OxBrickParam* param) const
    {
        return m_params.indexOf(const_cast<OxBrickParam*>(param));
    }
    // Takes the parameter (made elsewhere) into the list at `index`.
    bool insertParameter(OxBrickParam* param, int index);
    bool changeParamIndex(OxBrickParam* param, int index);
    bool changeParamIndex(int from, int to);
    // Unlinks and deletes the parameter and its properties.
    virtual bool deleteParam(OxBrickParam* param);
    bool deleteParam(int index);
    // Links this brick's parameter `index` to parameter `otherIndex` of `other`.
    Q_INVOKABLE bool addConnection(int index, OxShaderBrick* other, int otherIndex);

    // Appends, each once, the bricks linked to this one: those feeding its
    // inputs when `upstream`, else those its outputs feed; with `recursive`
    // their neighbours too, and the brick itself first with `includeSelf`.
    void getBrickList(bool recursive, bool includeSelf, bool upstream, QList<OxShaderBrick*>& list);

    const QList<OxBrickParam*>& getScopedParams() const { return m_scopedParams; }
    // Names and index-aligned types of the variables visible at this brick:
    // the default shader variables, the tangent-space ones, those the scoped
    // bricks it feeds (directly or not) offer to the scope it enters them
    // by, and its own offered to `scope` (-1: those of the whole brick).
    void getFullScopedVariableLists(QStringList& names, QList<int>& types, int scope) const;
    // The shader variables every shader of a network may read.
    static void getAllDefaultScopedParams(QStringList& names, QList<int>& types);

    // The expression for the parameter named `argName` in the lists the
    // compiler hands to the code operations; empty when it has none.
    static QString getVarName(const QString& argName, const QStringList& varCallNames, const QStringList& varArgNames);
    Q_INVOKABLE QString getNewToken() const;

    QVariantMap& getBrickSettings() { return m_settings; }
    const QVariantMap& getBrickSettings() const { return m_settings; }
    Q_INVOKABLE int getBrickID() const { return m_id; }
    Q_INVOKABLE void setBrickID(int id);

    enum BrickSection : short { SectionParams = 40, SectionConnections = 41, SectionSettings = 42, SectionID = 43 };

Q_SIGNALS:
    void invalidateFiles();
    void connectionsChanged(OxShaderBrick* brick);
    // The names getBrickActionList gives changed.
    void brickActionListChanged();
    void paramAdded();
    void paramRemoved();
    void brickIDChanged(int oldId);

private:
    template <class P> P* appendParam(P* param);
    OxPropertyParam* appendPropertyParam(const QString& path, const QString& name, const QString& label,
                                         const QString& propertyName, int type, OxProperty* property);
    OxProperty* addBrickProperty(OxProperty* property, const QString& path, const QString& label);
    void readParams(OxInFile* file);
    void readConnections(OxInFile* file);

    struct PendingLink {
        short param;
        short farIndex;
    };
    QList<OxBrickParam*> m_params;
    QList<OxBrickParam*> m_scopedParams;
    QVector<PendingLink> m_pendingLinks;
    QVariantMap m_settings;
    int m_id = 0;
};
