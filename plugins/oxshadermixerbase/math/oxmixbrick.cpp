#include "oxmixbrick.h"

#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"
#include "oxshaderstring.h"
#include "oxtypedinputs.h"
#include "oxundostacklock.h"
#include "surface/oxnamedmarkers.h"

struct OxMixBrick::Members {
    OxEnumProperty* typeSelector = nullptr;
    OxBrickParam* baseParam = nullptr;
    OxBrickParam* layerParam = nullptr;
    OxPropertyParam* alphaParam = nullptr;
    OxOutParam* outParam = nullptr;
    OxEnumProperty* opSelector = nullptr;
};

OxMixBrick::OxMixBrick() : OxDescribedBrick({"Mix", "Math/"}), m(std::make_unique<Members>())
{
    using namespace OxTypedInputs;
    OxUndoStackLock lock;
    rebuildOnLoad();
    addMemberPointers(SectionMembers, {m->baseParam, m->layerParam, m->alphaParam, m->outParam, m->typeSelector, m->opSelector},
                      [this](short index, OxBase*) {
                          if (index == 4)
                              OxTypedInputs::watch(m->typeSelector, this, &OxMixBrick::valueChanged);
                          else if (index == 5)
                              OxTypedInputs::watch(m->opSelector, this, &OxShaderBrick::invalidateFiles);
                      });
    m->outParam = addOutParameter(OxBrickParam::Float, QStringLiteral("out"), tr("Out"), false);
    m->typeSelector = addTypeSelector(*this, OxBrickParam::Normal);
    m->alphaParam = static_cast<OxPropertyParam*>(addInput(*this, OxBrickParam::Float, QStringLiteral("alpha"), tr("Alpha")));
    m->baseParam = addInput(*this, OxBrickParam::Float, QStringLiteral("base"), tr("Base"));
    m->layerParam = addInput(*this, OxBrickParam::Float, QStringLiteral("layer"), tr("Layer"));
    QStringList modes;
    for (const OxMixBlendMode& mode : s_blendModes)
        modes << mode.name;
    m->opSelector = addSelector(*this, QStringLiteral("Operation"), tr("Operation"), modes);
    OxTypedInputs::watch(m->opSelector, this, &OxShaderBrick::invalidateFiles);
    OxTypedInputs::watch(m->typeSelector, this, &OxMixBrick::valueChanged);
}

OxMixBrick::~OxMixBrick() = default;

OxShaderString* OxMixBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    const QString base = var("base");
    const QString layer = var("layer");
    const QString alpha = var("alpha");
    const QString out = var("out");
    const int mode = OxTypedInputs::tableIndex(m->opSelector ? m->opSelector->getValue() : 0, s_blendModes.size(),
                                               QStringLiteral("Mix operation"));
    return new OxShaderString(OxNamedMarkers::fill(s_blendModes[mode].codeTemplate,
                                                   {{"%base", base}, {"%layer", layer}, {"%alpha", alpha}, {"%out", out}}));
}

void OxMixBrick::valueChanged()
{
    using namespace OxTypedInputs;
    if (!mayRetype() || !m->outParam)
        return;
    const QList<OxBrickParam*> old{m->baseParam, m->layerParam};
    const int type = paramTypeOf(m->typeSelector->getValue(), OxBrickParam::Normal);
    m->baseParam = addInput(*this, type, QStringLiteral("base"), tr("Base"));
    m->layerParam = addInput(*this, type, QStringLiteral("layer"), tr("Layer"));
    m->outParam->setParamType(type);
    replaceInputs(*this, old, {m->baseParam, m->layerParam});
}

OxEnumProperty* OxMixBrick::getTypeSelectorProperty()
{
    return m->typeSelector;
}

OxEnumProperty* OxMixBrick::getOpSelectorProperty()
{
    return m->opSelector;
}

OxBrickParam* OxMixBrick::getBase()
{
    return m->baseParam;
}

OxBrickParam* OxMixBrick::getLayer()
{
    return m->layerParam;
}

OxFloatProperty* OxMixBrick::getAlpha()
{
    return m->alphaParam ? qobject_cast<OxFloatProperty*>(m->alphaParam->getParamProperty()) : nullptr;
}
