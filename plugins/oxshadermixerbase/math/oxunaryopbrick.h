#pragma once

#include "math/oxoperatorbrick.h"

#include <memory>

// The "Math 1" brick: one of nineteen one-argument functions of the shading
// language applied to a float, or per component to a colour or a triple.
class OxUnaryOpBrick : public OxOperatorBrick {
    Q_OBJECT
public:
    OxUnaryOpBrick();
    ~OxUnaryOpBrick() override;

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    enum UnaryOpSection : short { SectionMembers = 768 };

public Q_SLOTS:
    OX_DESCRIBED_BRICK_NAME_SLOT
    OX_DESCRIBED_BRICK_CATEGORY_SLOT
    OX_DESCRIBED_BRICK_TYPE_SLOT
    OX_OPERATOR_BRICK_SLOTS
    virtual OxBrickParam* getValue();

private:
    struct Members;
    std::unique_ptr<Members> m;
};
