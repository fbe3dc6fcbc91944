#pragma once

#include "oxdistancelightbrick.h"

// "Gel Light": the distant light shining through a square gel across its
// field of view. The gel coordinates LightS and LightT run from 0 to 1 over
// the square, so an image linked to "color" is projected through it; the
// colour fades to black at the square's edges.
class OxGelLightBrick : public OxDistanceLightBrick {
    Q_OBJECT
public:
    OxGelLightBrick();

    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

    enum GelLightSection : short { SectionGelMembers = 50 };

public Q_SLOTS:
    int lightType() const override;
    QString getPreferredName() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    OxShaderString* getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                            int scope) const override;

private:
    enum Member : short { Decay = 0, FieldOfView };
    OxParamRecords m_gelMembers;
};
