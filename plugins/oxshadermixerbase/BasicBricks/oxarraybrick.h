#pragma once

#include "oxdescribedbrick.h"

#include <memory>

class OxEnumProperty;
class OxOutParam;

// The "Array" brick: gathers any number of inputs of one selectable value
// type into one array output, input i going to element i - 1. The output is
// parameter 0; the inputs follow, named "param_%1" after their position.
class OxArrayBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxArrayBrick();
    // The inputs beyond the output, parameter 0.
    int getNumInputs() const { return getNumParameters() - 1; }
    ~OxArrayBrick() override;

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    OxEnumProperty* getTypeSelector() const;
    OxOutParam* getArray() const;

    enum ArraySection : short { SectionMembers = 12288 };

public Q_SLOTS:
    OxElement* setAttributes(const OxSettings* settings) override;
    void getAttributes(OxSettings* settings) override;
    bool writeConnectionsAsIndexes() const override;
    QStringList getBrickActionList() const override;
    OX_DESCRIBED_BRICK_IDENTITY_SLOTS
    virtual void addInput(const QString& label);
    virtual void removeLastInput();

protected Q_SLOTS:
    void valueChanged();
    OxBrickParam* createNewParam(const QString& name, const QString& label);

private:
    struct Members;
    void updateArraySize();
    std::unique_ptr<Members> m;
};
