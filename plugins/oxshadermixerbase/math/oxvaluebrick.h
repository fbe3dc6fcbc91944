#pragma once

#include "oxdescribedbrick.h"

#include <memory>

class OxEnumProperty;
class OxOutParam;

// The "Value" brick: one constant of any of the seven parameter types, passed
// on to its output.
class OxValueBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxValueBrick();
    ~OxValueBrick() override;

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    enum ValueSection : short { SectionMembers = 768 };

public Q_SLOTS:
    OX_DESCRIBED_BRICK_IDENTITY_SLOTS
    virtual void valueChanged();
    virtual OxEnumProperty* getTypeSelectorProperty();

private:
    // The member section, in order.
    enum ValueMember { Value, Out, TypeSelector };
    struct Members;
    std::unique_ptr<Members> m;
};
