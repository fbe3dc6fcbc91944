#pragma once

#include "oxshaderbrick.h"

// "Backdrop": composites a tinted background colour behind the pixel colour
// and takes an alpha from the pixel's own opacity, for the imager root.
class OxBackgroundBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxBackgroundBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    OxShaderString* getBrickClassShaderCode() const override;
    // Section 48 holds no records; older files may carry some, which are skipped.
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;
};
