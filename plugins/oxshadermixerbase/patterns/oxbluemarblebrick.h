#pragma once

#include "oxshaderbrick.h"
#include "oxsolidpattern.h"

// The "Marble" brick: the top of a turbulence whose octaves follow the sample size, a vein mask.
class OxBlueMarbleBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxBlueMarbleBrick();

    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

private:
    OxSolidPattern m_pattern;
};
