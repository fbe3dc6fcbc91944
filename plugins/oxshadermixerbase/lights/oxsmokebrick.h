#pragma once

#include "oxshaderbrick.h"

// "Smoke": a noise-driven smoke volume marched along the viewing ray by the
// oxsmoke function of its class code.
class OxSmokeBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxSmokeBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    OxShaderString* getBrickClassShaderCode() const override;
    // Section 48 holds no records; any it carries are skipped.
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;
};
