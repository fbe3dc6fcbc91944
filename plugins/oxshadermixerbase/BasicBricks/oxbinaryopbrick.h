#pragma once

#include "math/oxoperatorbrick.h"

#include <memory>

// The "Math 2" brick: one of sixteen two-operand operations on two inputs of
// a selectable value type. A table gives, per operation and value type, the
// result's type and the code; Gain and Bias rest on two functions of its own.
class OxBinaryOpBrick : public OxOperatorBrick {
    Q_OBJECT
public:
    OxBinaryOpBrick();
    ~OxBinaryOpBrick() override;

    void startLoad(OxInFile* file) override;

    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

public Q_SLOTS:
    OX_DESCRIBED_BRICK_NAME_SLOT
    OX_DESCRIBED_BRICK_TYPE_SLOT
    OX_OPERATOR_BRICK_SLOTS
    virtual OxBrickParam* getValue();
    virtual OxBrickParam* getValue2();
    OX_DESCRIBED_BRICK_CATEGORY_SLOT

private:
    struct Members;
    struct TableCell {
        int operation;
        int valueType;
    };
    TableCell tableCell() const;
    void setResultType(int type);
    std::unique_ptr<Members> m;
};
