#pragma once

#include "oxshaderbrick.h"

// The "Toon Outline" brick: darkens a colour where the surface turns away from the viewer, drawing silhouettes.
class OxToonOutlineBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxToonOutlineBrick();

    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
