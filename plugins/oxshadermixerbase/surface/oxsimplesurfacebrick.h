#pragma once

#include "oxpasstoggles.h"
#include "oxshaderbrick.h"

// The "Surface" root: the network upstream of it becomes one surface shader
// whose outputs Oi and Ci are its opacity and colour inputs. It sets the
// object's base colour and opacity, its ray visibility and hit modes and
// whether it receives shadows, and its two toggles choose the passes that
// use the shader.
class OxSimpleSurfaceBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxSimpleSurfaceBrick();

    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

    enum SimpleSurfaceSection : short { SectionMembers = 0x3000 };

public Q_SLOTS:
    int type() const override;
    bool isActiveInShadowPass() const override;
    bool isActiveInBeautyPass() const override;
    QString getPreferredName() const override;

public:
    // "__noshadows" is a parameter of every surface shader, so lights can
    // ask the surface whether it receives shadows.
    int getNumOfClassTokens() const override { return 1; }
    QString getClassTokenName(int index) const override;
    int getClassTokenType(int index) const override;
    QString getClassTokenDefaultValue(int index) const override;
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    OxPassToggles m_passes;
};
