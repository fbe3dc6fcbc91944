#pragma once

#include "oxvariableinputsbrick.h"

#include <memory>

class OxEnumProperty;

// The "If Then Else" brick: passes, for each of any number of typed values,
// its "then" input when the condition is not 0 and its "else" input otherwise.
// The bricks feeding a branch are emitted inside that branch only.
class OxIfElseBrick : public OxVariableInputsBrick {
    Q_OBJECT
public:
    OxIfElseBrick();
    ~OxIfElseBrick() override;

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    OxShaderString* getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                            int scope) const override;
    int getNumInputs() const override;
    OxEnumProperty* getTypeSelector() const;

    enum IfElseSection : short { SectionMembers = 48, SectionInputs = 49 };

public Q_SLOTS:
    void addInput(const QString& label) override;
    void removeLastInput() override;

protected Q_SLOTS:
    void valueChanged();

private:
    QStringList inputLabels() const override;
    void adoptRecordPointer(short index, OxBase* object) override;
    struct Members;
    int valueParamType() const;
    OxBrickParam* addBranchInput(const QString& name, const QString& label, int scope);
    std::unique_ptr<Members> m;
};
