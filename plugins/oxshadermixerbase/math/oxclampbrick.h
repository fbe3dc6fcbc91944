#pragma once

#include "oxdescribedbrick.h"

#include <memory>

class OxEnumProperty;
class OxOutParam;

// The "Clamp And Step" brick: clamps a value to a range or steps it smoothly
// or filtered between a minimum and a maximum, per component for colours and
// triples.
class OxClampBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxClampBrick();
    ~OxClampBrick() override;

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    enum ClampSection : short { SectionMembers = 768 };

public Q_SLOTS:
    OX_DESCRIBED_BRICK_NAME_SLOT
    OX_DESCRIBED_BRICK_CATEGORY_SLOT
    OX_DESCRIBED_BRICK_TYPE_SLOT
    virtual void valueChanged();
    virtual void opChanged();
    virtual OxEnumProperty* getTypeSelectorProperty();
    virtual OxEnumProperty* getOperationSelectorProperty();
    virtual OxBrickParam* getMin();
    virtual OxBrickParam* getMax();
    virtual OxBrickParam* getValue();

private:
    struct Members;
    std::unique_ptr<Members> m;
};
