/*
 * Writes the shader code of a marble pattern: a local point scaled down to a tenth, then a call of
 * oxmarble with the shape values, a distance and that point. The direction selector only decides
 * which expression is passed as the distance, so a change of it has to invalidate the shader
 * files. The selector and the point input are held in Members, whose addresses are registered
 * before the objects are made and filled in again when a scene is read.
 */
#include "oxmarblebrick.h"

#include "math/oxtypedinputs.h"
#include "oxbrickparam.h"
#include "oxdefaultinparam.h"
#include "oxenumproperty.h"
#include "oxobjectspace.h"
#include "oxoutfile.h"
#include "oxpropertyparam.h"
#include "oxshaderfragments.h"
#include "oxshadermixerutility.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {

// The distance along the main direction of the pattern point `token`. "None"
// names no direction, so it gives a constant: the veins follow the turbulence alone.
QString marbleDistance(int direction, const QString& token)
{
    // Wraps the token in a component function: "xcomp" and a token t give "xcomp(t)".
    const auto component = [&](const char* axis) { return QStringLiteral("%1(%2)").arg(QLatin1String(axis), token); };
    switch (direction) {
    case OxMarbleBrick::X:
        return component("xcomp");
    case OxMarbleBrick::Y:
        return component("ycomp");
    case OxMarbleBrick::Z:
        return component("zcomp");
    default:
        break;
    }
    // Values above Total also end here, while None and negative values fall through to the
    // constant. For a scaled point (1, 2, 3) the sum is 6.
    if (direction >= OxMarbleBrick::Total)
        return component("xcomp") + QLatin1Char('+') + component("ycomp") + QLatin1Char('+') + component("zcomp");
    return QStringLiteral("0");
}

} // namespace

// Plain pointers that start out null; the selector is tested before use where code is generated.
struct OxMarbleBrick::Members {
    OxEnumProperty* directionSelector = nullptr;
    OxDefaultInParam* pointInput = nullptr;
};

OxMarbleBrick::OxMarbleBrick() : OxDescribedBrick({"Pelmont Marble", "Patterns/"}), m(std::make_unique<Members>())
{
    OxUndoStackLock lock;
    setClassFragment("marble");
    // The index is the place in the list: 0 is the selector, which needs its connection again once
    // a loaded one has taken its place. The point input needs none.
    addMemberPointers(SectionMembers, {m->directionSelector, m->pointInput}, [this](short index, OxBase*) {
        if (index == 0 && m->directionSelector)
            watchDirection();
    });
    const QString noPath = QStringLiteral("");
    m->directionSelector = OxTypedInputs::addSelector(
        *this, QStringLiteral("Main Direction"), QString(),
        {QStringLiteral("None"), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"), QStringLiteral("Total")});
    // Only the default names "X"; a new brick keeps the first item.
    m->directionSelector->setDefaultValue(X);
    // Needed here as well, because the callback above serves pointers that are set later, not the
    // assignment in this constructor.
    watchDirection();
    m->pointInput = addDefaultInParameter(OxBrickParam::Point, QStringLiteral("point"), tr("Point"), QStringLiteral("P"));
    addOutParameter(OxBrickParam::Float, QStringLiteral("marble"), tr("Marble"), false);
    // The fragment takes the shape values as uniforms.
    addIntParameter(noPath, QStringLiteral("veincount"), tr("Vein Count"), QStringLiteral("veincount"), 6, 6, 0, 32, true)
        ->setVarying(false);
    addFloatParameter(noPath, QStringLiteral("size"), tr("Undulation"), QStringLiteral("size"), 0.333f, 0.333f, 0.0f, 1.0f, true)
        ->setVarying(false);
    addFloatParameter(noPath, QStringLiteral("perturbationlevel"), tr("Perturbation"), QStringLiteral("perturbationlevel"), 2.0f,
                      2.0f, 0.0f, 3.0f, true)
        ->setVarying(false);
    addFloatParameter(noPath, QStringLiteral("scale"), tr("Scale"), QStringLiteral("scale"), 1.0f, 1.0f)->setVarying(false);
    addFloatParameter(noPath, QStringLiteral("blending"), tr("Blending"), QStringLiteral("blending"), 0.5f, 0.5f, 0.0f, 1.0f,
                      true)
        ->setVarying(false);
}

// Defined here, where Members is complete; the unique_ptr could not delete it from the header's
// forward declaration.
OxMarbleBrick::~OxMarbleBrick() = default;

void OxMarbleBrick::watchDirection()
{
    // UniqueConnection keeps a repeated call for the same selector from connecting it twice.
    connect(m->directionSelector, &OxProperty::currentValueChanged, this, &OxShaderBrick::invalidateFiles, Qt::UniqueConnection);
}

OxEnumProperty* OxMarbleBrick::directionSelector() const
{
    return m->directionSelector;
}

OxShaderString* OxMarbleBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // Each call declares its own pattern point, so that two marbles in one shader do not clash.
    const QString token = OxShaderMixerUtility::getNewToken();
    const QString point = OxObjectSpace::point(m->pointInput, var("point"));
    // Without a selector the brick acts as with None, and the distance is "0".
    const int direction = m->directionSelector ? m->directionSelector->getValue() : int(None);
    // Distance and point argument both use the scaled copy: a pattern point at x = 5 gives a
    // distance of 0.5 in direction X.
    QString code = QStringLiteral("point ") + token + QStringLiteral(" = 0.1 * ") + point + QStringLiteral(";\n");
    // The arguments are positional, so their order has to match the parameters of oxmarble.
    code += var("marble") + QStringLiteral(" = oxmarble(") + var("veincount") + QLatin1Char(',') + var("size") +
            QLatin1Char(',') + var("perturbationlevel") + QLatin1Char(',') + var("scale") + QLatin1Char(',') + var("blending") +
            QLatin1Char(',') + marbleDistance(direction, token) + QLatin1Char(',') + token + QStringLiteral(");\n");
    return new OxShaderString(code);
}
