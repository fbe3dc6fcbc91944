#pragma once

#include "oxshaderbrick.h"

#include <memory>

class OxEnumProperty;

// The "Math 2" brick: one of sixteen two-operand operations on two inputs of
// a selectable value type. A table gives, per operation and value type, the
// result's type and the code; Gain and Bias rest on two functions of its own.
class OxBinaryOpBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxBinaryOpBrick();
    ~OxBinaryOpBrick() override;

    void startLoad(OxInFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    enum BinaryOpSection : short { SectionMembers = 768 };

public Q_SLOTS:
    QString getPreferredName() const override;
    int type() const override;
    virtual void valueChanged();
    virtual void opChanged();
    virtual OxEnumProperty* getTypeSelectorProperty();
    virtual OxEnumProperty* getOperationSelectorProperty();
    virtual OxBrickParam* getValue();
    virtual OxBrickParam* getValue2();
    QString getDefaultCategory() const override;

private:
    struct Members;
    struct TableCell {
        int operation;
        int valueType;
    };
    TableCell tableCell() const;
    void setResultType(int type);
    void connectTypeSelector();
    void connectOperationSelector();
    std::unique_ptr<Members> m;
};
