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

public Q_SLOTS:
    OX_OPERATOR_BRICK_IDENTITY_FIRST_SLOTS
    virtual OxBrickParam* getValue();

private:
    struct Members;
    std::unique_ptr<Members> m;
};
