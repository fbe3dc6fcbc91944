#pragma once

#include "oxdescribedbrick.h"
#include "oxmixblendmode.h"

#include <QVector>
#include <memory>

class OxEnumProperty;
class OxFloatProperty;
class OxOutParam;

// The "Mix" brick: blends a layer over a base by a weight in one of six blend
// modes; a type selector makes base, layer and result floats, colours or triples.
class OxMixBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxMixBrick();
    ~OxMixBrick() override;

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    enum MixSection : short { SectionMembers = 1792 };

    // The blend modes, indexed by the operation selector's value; built when
    // the library loads, after the class factories, and destroyed before them.
    static const QVector<OxMixBlendMode> s_blendModes;

public Q_SLOTS:
    OX_DESCRIBED_BRICK_IDENTITY_SLOTS
    virtual void valueChanged();
    virtual OxEnumProperty* getTypeSelectorProperty();
    virtual OxEnumProperty* getOpSelectorProperty();
    virtual OxBrickParam* getBase();
    virtual OxBrickParam* getLayer();
    virtual OxFloatProperty* getAlpha();

private:
    // The member section, in order.
    enum MixMember { Base, Layer, Alpha, Out, TypeSelector, OpSelector };
    struct Members;
    std::unique_ptr<Members> m;
};
