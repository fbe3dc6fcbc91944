#pragma once

#include "oxdescribedbrick.h"

#include <memory>

class OxEnumProperty;

// The "Noise" brick: the language's plain, periodic or cell noise of one to
// four dimensions, of colour, float, point or vector type. Its inputs follow
// the dimension and the function; links stay with the input of the same place.
class OxNoiseBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxNoiseBrick();
    ~OxNoiseBrick() override;

    void startLoad(OxInFile* file) override;
    bool shouldSeperateLocalProperties() const override;

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    OxEnumProperty* typeSelector() const;
    OxEnumProperty* dimensionSelector() const;
    OxEnumProperty* methodSelector() const;

    enum NoiseSection : short { SectionMembers = 0x3000 };

private Q_SLOTS:
    void updateOutput();
    void updateInputs();
    QString getMethodFunction(QString method) const;

private:
    struct Members;
    void watchSelectors();
    std::unique_ptr<Members> m;
};
