#pragma once

#include "oxdescribedbrick.h"

#include <memory>

class OxEnumProperty;

// The "If Then Else" brick: passes, for each of any number of typed values,
// its "then" input when the condition is not 0 and its "else" input otherwise.
// The bricks feeding a branch are emitted inside that branch only.
class OxIfElseBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxIfElseBrick();
    ~OxIfElseBrick() override;

    void startLoad(OxInFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void postLoadFile(OxInFile* file) override;
    void save(OxOutFile* file) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    OxShaderString* getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                            int scope) const override;
    int getNumInputs() const;
    OxEnumProperty* getTypeSelector() const;

    enum IfElseSection : short { SectionMembers = 48, SectionInputs = 49 };

public Q_SLOTS:
    OxElement* setAttributes(const OxSettings* settings) override;
    void getAttributes(OxSettings* settings) override;
    virtual void addInput(const QString& label);
    virtual void removeLastInput();
    QStringList getBrickActionList() const override;
    bool writeConnectionsAsIndexes() const override;

protected Q_SLOTS:
    void valueChanged();

private:
    struct Members;
    int valueParamType() const;
    OxBrickParam* addBranchInput(const QString& name, const QString& label, int scope);
    std::unique_ptr<Members> m;
};
