/*
 * Blends two inputs with a statement picked from a table of templates. The operation selector's
 * value is the index into that table, and the type selector decides the type of base, layer and
 * output. Changing the operation only invalidates the generated files, while changing the type
 * replaces the two inputs. The members live in one typed table that is also the stored section, so
 * a loaded brick fills the same slots the constructor does.
 */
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

// The types stand in the order of the MixMember enumerators, which index them: Alpha is 2, hence
// the third type, OxPropertyParam. Reordering one list means reordering the other.
struct OxMixBrick::Members
    : OxMemberTable<OxBrickParam, OxBrickParam, OxPropertyParam, OxOutParam, OxEnumProperty, OxEnumProperty> {};

OxMixBrick::OxMixBrick() : OxDescribedBrick({"Mix", "Math/"}), m(std::make_unique<Members>())
{
    using namespace OxTypedInputs;
    OxUndoStackLock lock;
    rebuildOnLoad();
    addMemberTable(SectionMembers, *m, [this](short index, OxBase*) {
        // Selectors restored from a file are watched here, each with the same reaction the
        // constructor connects.
        if (index == TypeSelector)
            OxTypedInputs::watch(m->get<TypeSelector>(), this, &OxMixBrick::valueChanged);
        else if (index == OpSelector)
            OxTypedInputs::watch(m->get<OpSelector>(), this, &OxShaderBrick::invalidateFiles);
    });
    m->get<Out>() = addOutParameter(OxBrickParam::Float, QStringLiteral("out"), tr("Out"), false);
    m->get<TypeSelector>() = addTypeSelector(*this, OxBrickParam::Normal);
    m->get<Alpha>() = static_cast<OxPropertyParam*>(addInput(*this, OxBrickParam::Float, QStringLiteral("alpha"), tr("Alpha")));
    m->get<Base>() = addInput(*this, OxBrickParam::Float, QStringLiteral("base"), tr("Base"));
    m->get<Layer>() = addInput(*this, OxBrickParam::Float, QStringLiteral("layer"), tr("Layer"));
    QStringList modes;
    // The names must keep the table's order, because the selected position is used directly as the
    // index into s_blendModes.
    for (const OxMixBlendMode& mode : s_blendModes)
        modes << mode.name;
    m->get<OpSelector>() = addSelector(*this, QStringLiteral("Operation"), tr("Operation"), modes);
    // The parameters are the same for every operation, so a new choice only makes the generated
    // code stale.
    OxTypedInputs::watch(m->get<OpSelector>(), this, &OxShaderBrick::invalidateFiles);
    OxTypedInputs::watch(m->get<TypeSelector>(), this, &OxMixBrick::valueChanged);
}

OxMixBrick::~OxMixBrick() = default;

OxShaderString* OxMixBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    const QString base = var("base");
    const QString layer = var("layer");
    const QString alpha = var("alpha");
    const QString out = var("out");
    // A brick without its operation selector uses entry 0, the first blend mode.
    const int mode = OxTypedInputs::tableIndex(m->get<OpSelector>() ? m->get<OpSelector>()->getValue() : 0, s_blendModes.size(),
                                               QStringLiteral("Mix operation"));
    return new OxShaderString(OxNamedMarkers::fill(s_blendModes[mode].codeTemplate,
                                                   {{"%base", base}, {"%layer", layer}, {"%alpha", alpha}, {"%out", out}}));
}

// Gives base, layer and output the selected type. Alpha stays a float, as it is only the weight.
void OxMixBrick::valueChanged()
{
    using namespace OxTypedInputs;
    if (!mayRetype() || !m->get<Out>())
        return;
    // The old inputs must be noted first, since the next lines overwrite their slots.
    const QList<OxBrickParam*> old{m->get<Base>(), m->get<Layer>()};
    const int type = paramTypeOf(m->get<TypeSelector>()->getValue(), OxBrickParam::Normal);
    m->get<Base>() = addInput(*this, type, QStringLiteral("base"), tr("Base"));
    m->get<Layer>() = addInput(*this, type, QStringLiteral("layer"), tr("Layer"));
    m->get<Out>()->setParamType(type);
    // Both lists run base, then layer, so each old input is matched with its successor.
    replaceInputs(*this, old, {m->get<Base>(), m->get<Layer>()});
}

OxEnumProperty* OxMixBrick::getTypeSelectorProperty()
{
    return m->get<TypeSelector>();
}

OxEnumProperty* OxMixBrick::getOpSelectorProperty()
{
    return m->get<OpSelector>();
}

// The pointer is only current until the next type change, when valueChanged puts a new parameter
// in its place; the same holds for getLayer.
OxBrickParam* OxMixBrick::getBase()
{
    return m->get<Base>();
}

OxBrickParam* OxMixBrick::getLayer()
{
    return m->get<Layer>();
}

OxFloatProperty* OxMixBrick::getAlpha()
{
    // Alpha is a parameter around a property. The result is null when the parameter is missing or
    // its property is not a float property.
    return m->get<Alpha>() ? qobject_cast<OxFloatProperty*>(m->get<Alpha>()->getParamProperty()) : nullptr;
}
