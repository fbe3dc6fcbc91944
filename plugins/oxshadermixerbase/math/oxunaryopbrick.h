#pragma once

#include "oxdescribedbrick.h"

#include <memory>

class OxEnumProperty;
class OxOutParam;

// The "Math 1" brick: one of nineteen one-argument functions of the shading
// language applied to a float, or per component to a colour or a triple.
class OxUnaryOpBrick : public OxDescribedBrick {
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
    virtual void valueChanged();
    virtual void opChanged();
    virtual OxEnumProperty* getTypeSelectorProperty();
    virtual OxEnumProperty* getOperationSelectorProperty();
    virtual OxBrickParam* getValue();

private:
    struct Members;
    std::unique_ptr<Members> m;
};
