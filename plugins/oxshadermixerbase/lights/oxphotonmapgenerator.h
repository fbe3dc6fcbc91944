#pragma once

#include "oxparamrecords.h"
#include "oxshaderbrick.h"

// "Photon Mapper(Camera)": a settings brick, linked to a root's "rootSettings",
// that switches the renderer's photon pass on, names the global and the
// caustic photon map and sets the irradiance quality. It adds no code.
class OxPhotonMapGenerator : public OxShaderBrick {
    Q_OBJECT
public:
    OxPhotonMapGenerator();

    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

    enum PhotonMapSection : short { SectionMembers = 0x3000 };

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    // Gives renderer options, so it runs while options may still be given.
    void setGlobalBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    enum Member : short { Photons = 0, ShadingRate, MaxError };
    OxParamRecords m_members;
};
