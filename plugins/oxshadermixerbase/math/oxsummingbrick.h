#pragma once

#include "oxbrickselector.h"
#include "oxdescribedbrick.h"

// The "Summing Brick": adds or multiplies any number of colour inputs. The
// output is parameter 0; every further parameter is an input.
class OxSummingBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxSummingBrick();
    // The inputs beyond the output, parameter 0.
    int getNumInputs() const { return getNumParameters() - 1; }

    OxEnumProperty* getOperationSelector() const { return m_operation.property(); }

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    enum SummingSection : short { SectionMembers = 0x3000 };
    enum Operation { Add = 0, Multiply = 1 };

public Q_SLOTS:
    OxElement* setAttributes(const OxSettings* settings) override;
    void getAttributes(OxSettings* settings) override;
    bool writeConnectionsAsIndexes() const override;
    QStringList getBrickActionList() const override;
    virtual void addInput(const QString& label);
    virtual void removeLastInput();

private:
    OxBrickSelector m_operation;
};
