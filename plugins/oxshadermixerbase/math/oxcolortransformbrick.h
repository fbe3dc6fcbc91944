#pragma once

#include "oxbrickselector.h"
#include "oxshaderbrick.h"

// The "Color Transform" brick: a colour from three components in the chosen
// colour space, converted into RGB.
class OxColorTransformBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxColorTransformBrick();

    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;
    OxEnumProperty* getSelector() const { return m_selector.property(); }

    enum ColorTransformSection : short { SectionMembers = 768 };

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    OxBrickSelector m_selector;
};
