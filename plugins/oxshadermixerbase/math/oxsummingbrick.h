#pragma once

#include "oxbrickselector.h"
#include "oxvariableinputsbrick.h"

// The "Summing Brick": adds or multiplies any number of colour inputs. The
// output is parameter 0; every further parameter is an input.
class OxSummingBrick : public OxVariableInputsBrick {
    Q_OBJECT
public:
    OxSummingBrick();
    // The inputs beyond the output, parameter 0.
    int getNumInputs() const override { return getNumParameters() - 1; }

    OxEnumProperty* getOperationSelector() const { return m_operation.property(); }

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    enum SummingSection : short { SectionMembers = 0x3000 };
    enum Operation { Add = 0, Multiply = 1 };

public Q_SLOTS:
    void addInput(const QString& label) override;
    void removeLastInput() override;

private:
    QStringList inputLabels() const override;
    OxBrickSelector m_operation;
};
