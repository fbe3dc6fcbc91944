#pragma once

#include "oxshaderbrick.h"

// The "Toon" brick: posterises a colour, its brightness cut into bands with a soft step between them.
class OxToonBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxToonBrick();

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
