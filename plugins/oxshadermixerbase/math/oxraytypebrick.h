#pragma once

#include "oxbrickselector.h"
#include "oxshaderbrick.h"

// The "Ray Is" brick: 1 when the ray being shaded is of the chosen type, else 0.
class OxRayTypeBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxRayTypeBrick();

    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;
    OxEnumProperty* getSelector() const { return m_selector.property(); }

    enum RayTypeSection : short { SectionMembers = 48 };

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    OxBrickSelector m_selector;
};
