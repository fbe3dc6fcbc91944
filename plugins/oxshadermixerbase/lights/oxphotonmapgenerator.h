#pragma once

#include "oxdescribedbrick.h"
#include "oxparamrecords.h"

// "Photon Mapper(Camera)": a settings brick, linked to a root's "rootSettings",
// that switches the renderer's photon pass on, names the global and the
// caustic photon map and sets the irradiance quality. It adds no code.
class OxPhotonMapGenerator : public OxDescribedBrick {
    Q_OBJECT
public:
    OxPhotonMapGenerator();

    enum PhotonMapSection : short { SectionMembers = 0x3000 };

public:
    // Gives renderer options, so it runs while options may still be given.
    void setGlobalBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    enum Member : short { Photons = 0, ShadingRate, MaxError };
    OxParamRecords m_members{SectionMembers};
};
