#pragma once

#include "oxnode.h"
#include "oxshaderbrick.h"

class OxPropertyParam;

// Small bricks that exercise the framework: a surface root with a mapped
// colour and a string, a multiply brick with class code, and a brick with two
// scopes. Each keeps one member saved as a pointer the way library bricks do.
class OxTestSurfaceBrick : public OxShaderBrick {
    Q_OBJECT
public:
    Q_INVOKABLE OxTestSurfaceBrick();
    OxPropertyParam* colorParam() const { return m_color; }
    // Makes save() store the wrong object for the member, as a damaged file would.
    static bool s_saveWrongMember;
    // What `oxScene->isLoading()` said each time the brick's own section was read.
    static QList<bool> s_loadingSeen;

    int type() const override { return 1; }
    QString getPreferredName() const override { return QStringLiteral("Test Surface"); }
    bool getNeedsTangentSpaceParams() const override { return true; }
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    enum { SectionMembers = 768 };

private:
    OxPropertyParam* m_color = nullptr;
};

class OxTestMultiplyBrick : public OxShaderBrick {
    Q_OBJECT
public:
    Q_INVOKABLE OxTestMultiplyBrick();
    int type() const override { return 0; }
    QString getPreferredName() const override { return QStringLiteral("Test Multiply"); }
    int getNumOfClassTokens() const override { return 1; }
    QString getClassTokenName(int index) const override;
    int getClassTokenType(int index) const override;
    QString getClassTokenDefaultValue(int index) const override;
    bool isActiveInShadowPass() const override { return false; }
    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
};

class OxTestScopedBrick : public OxShaderBrick {
    Q_OBJECT
public:
    Q_INVOKABLE OxTestScopedBrick();
    int type() const override { return 0; }
    QString getPreferredName() const override { return QStringLiteral("Test Scoped"); }
    bool isScopedBrick() const override { return true; }
    bool writeConnectionsAsIndexes() const override { return true; }
    int getNumScopesNeeded() const override { return 2; }
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    OxShaderString* getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                            int scope) const override;
};

// A light root with a class token, a mapped colour and an output variable.
class OxTestLightBrick : public OxShaderBrick {
    Q_OBJECT
public:
    Q_INVOKABLE OxTestLightBrick();
    int type() const override { return 2; }
    QString getPreferredName() const override { return QStringLiteral("Test Light"); }
    int getNumOfClassTokens() const override { return 1; }
    QString getClassTokenName(int index) const override;
    int getClassTokenType(int index) const override;
    QString getClassTokenDefaultValue(int index) const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};

// An imager root that scales the pixel's colour.
class OxTestImagerBrick : public OxShaderBrick {
    Q_OBJECT
public:
    Q_INVOKABLE OxTestImagerBrick();
    int type() const override { return 8; }
    QString getPreferredName() const override { return QStringLiteral("Test Imager"); }
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};

// A brick user for tests: a node that owns bricks and names one root.
class OxTestBrickNode : public OxNode {
    Q_OBJECT
public:
    Q_INVOKABLE explicit OxTestBrickNode(const QString& name = QString());
    void addBrick(OxShaderBrick* brick);
    const QList<OxShaderBrick*>& bricks() const { return m_bricks; }
    OxShaderBrick* root() const { return m_root; }
    void setRoot(OxShaderBrick* root) { m_root = root; }

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    enum { SectionBricks = 900, SectionRoot = 901 };

private:
    QList<OxShaderBrick*> m_bricks;
    OxShaderBrick* m_root = nullptr;
};

namespace oxtest {
// Makes the test classes known to the loader (once per process).
void registerTestBricks();
} // namespace oxtest
