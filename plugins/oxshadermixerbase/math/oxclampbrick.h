#pragma once

#include "math/oxoperatorbrick.h"

#include <memory>

// The "Clamp And Step" brick: clamps a value to a range or steps it smoothly
// or filtered between a minimum and a maximum, per component for colours and
// triples.
class OxClampBrick : public OxOperatorBrick {
    Q_OBJECT
public:
    OxClampBrick();
    ~OxClampBrick() override;

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

public Q_SLOTS:
    OX_OPERATOR_BRICK_IDENTITY_FIRST_SLOTS
    virtual OxBrickParam* getMin();
    virtual OxBrickParam* getMax();
    virtual OxBrickParam* getValue();

private:
    int typeIndex() const;
    int operationIndex() const;

    struct Members;
    std::unique_ptr<Members> m;
};
