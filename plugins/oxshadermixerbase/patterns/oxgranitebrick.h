#pragma once

#include "oxshaderbrick.h"
#include "oxsolidpattern.h"

// The "Granite" brick: six octaves of centred noise on the incident vector.
class OxGraniteBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxGraniteBrick();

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
