#pragma once

#include "oxdescribedbrick.h"
#include "oxparamrecords.h"

// Base of the plain light roots that work from the photon maps, the caustic
// and the indirect light: their members, ending with the sampling, the
// illumination and the root settings, and the renderer settings of a photon
// light. It adds nothing to the meta-object.
class OxPhotonLightRoot : public OxDescribedBrick {
public:
    enum PhotonLightSection : short { SectionMembers = 0x3000 };

    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;

protected:
    enum Member : short { Intensity = 0, LightColor, Samples, SampleMode, RootSettings, Illumination };

    explicit OxPhotonLightRoot(const OxBrickDescription& description);

    // Adds the first parameters: the intensity, 1, and the white colour `colorName`.
    void addIntensityAndColor(const QString& intensityLabel, const QString& colorName, const QString& colorLabel);
    // Adds the sample mode, the illumination and the root settings, the last parameters.
    void addSamplingAndRoot();

    OxParamRecords m_members{SectionMembers};
};
