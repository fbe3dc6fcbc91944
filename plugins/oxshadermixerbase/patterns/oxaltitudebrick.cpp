/*
 * Writes the shader statement that places a point's world-space y between two bounds, with an
 * optional squaring step. The constructor creates the ports and the two properties and connects
 * their change signals. A new space goes through valueChanged(), which rewrites the default
 * expressions of the bounds, while a change of Squared goes straight to invalidateFiles().
 * getShaderCodeCall() reads Squared on each call but not the space, which reaches the code through
 * the bounds alone.
 */
#include "oxaltitudebrick.h"

#include "math/oxtypedinputs.h"
#include "oxboolproperty.h"
#include "oxdefaultinparam.h"
#include "oxenumproperty.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

// The types stand in the order of AltitudeMember, because get<Point>() and the others select an
// entry by that position. Reorder both together.
struct OxAltitudeBrick::Members
    : OxMemberTable<OxDefaultInParam, OxDefaultInParam, OxDefaultInParam, OxOutParam, OxEnumProperty, OxBoolProperty> {};

namespace {

// Position of "Object" in the item list given to addSelector(); "Scene" is 0.
const int ObjectSpace = 1;

// (y(point) - y(min)) / (y(max) - y(min)), all in world space; the markers
// from %2 on are filled with point, min, max, min.
const char* const AltitudeFraction = "(ycomp(transform(\"world\",%2)) - ycomp(transform(\"world\",%3)))"
                                     "/(ycomp(transform(\"world\",%4)) - ycomp(transform(\"world\",%5)))";

} // namespace

OxAltitudeBrick::OxAltitudeBrick() : OxDescribedBrick({"Altitude", "Patterns/"}), m(std::make_unique<Members>())
{
    OxUndoStackLock lock;
    // The index counts in AltitudeMember order. The callback makes the same connections for the
    // two properties as the constructor makes below.
    addMemberTable(SectionMembers, *m, [this](short index, OxBase*) {
        if (index == SpaceSelector)
            OxTypedInputs::watch(m->get<SpaceSelector>(), this, &OxAltitudeBrick::valueChanged);
        else if (index == Squared)
            connectSquared();
    });
    m->get<Altitude>() = addOutParameter(OxBrickParam::Float, QStringLiteral("altitude"), tr("Altitude"), false);
    m->get<SpaceSelector>() =
        OxTypedInputs::addSelector(*this, QStringLiteral("SpaceType"), tr("Space"), {tr("Scene"), tr("Object")});
    OxTypedInputs::watch(m->get<SpaceSelector>(), this, &OxAltitudeBrick::valueChanged);
    m->get<Squared>() = new OxBoolProperty(QStringLiteral("Squared"), false, true, false);
    connectSquared();
    addProperty(m->get<Squared>());
    // SceneMin and SceneMax are also what valueChanged() sets for a space other than ObjectSpace,
    // so change the texts in both places.
    m->get<Min>() = addDefaultInParameter(OxBrickParam::Point, QStringLiteral("min"), tr("Min"), QStringLiteral("SceneMin"));
    m->get<Max>() = addDefaultInParameter(OxBrickParam::Point, QStringLiteral("max"), tr("Max"), QStringLiteral("SceneMax"));
    m->get<Point>() = addDefaultInParameter(OxBrickParam::Point, QStringLiteral("point"), tr("P"), QStringLiteral("P"));
}

OxAltitudeBrick::~OxAltitudeBrick() = default;

void OxAltitudeBrick::connectSquared()
{
    // The unique connection lets the constructor and the table callback both call this without
    // invalidating twice per change.
    connect(m->get<Squared>(), &OxProperty::currentValueChanged, this, &OxShaderBrick::invalidateFiles, Qt::UniqueConnection);
}

OxShaderString* OxAltitudeBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    const QString altitude = var("altitude");
    const QString minimum = var("min");
    const QString maximum = var("max");
    const QString point = var("point");
    const QString fraction = QLatin1String(AltitudeFraction);
    // arg() fills the lowest marker left, so once the fraction is in place the four calls fill %2
    // to %5 in turn, and the minimum is passed twice. With y values of 3 for the point, 1 for min
    // and 5 for max the result is 2/4 = 0.5. Nothing clamps it: a point at 7 gives 1.5. A null
    // property counts as not squared.
    if (!m->get<Squared>() || !m->get<Squared>()->getBoolValue())
        return new OxShaderString(
            QStringLiteral("%1 = %2;").arg(altitude, fraction).arg(point).arg(minimum).arg(maximum).arg(minimum));
    // The braces keep the helper variable alt local to this statement. A fraction of 0.5 comes out
    // as 0.25, and -0.5 does too.
    return new OxShaderString(QStringLiteral("{\n") +
                              QStringLiteral("float alt = %1;").arg(fraction).arg(point).arg(minimum).arg(maximum).arg(minimum) +
                              QStringLiteral("\n%1=alt*alt;\n").arg(altitude) + QStringLiteral("}\n"));
}

void OxAltitudeBrick::valueChanged()
{
    // Leaving here also skips the invalidation at the end.
    if (!OxTypedInputs::mayRetype())
        return;
    // A null selector counts as scene space.
    const bool objectSpace = m->get<SpaceSelector>() && m->get<SpaceSelector>()->getValue() == ObjectSpace;
    if (m->get<Min>())
        m->get<Min>()->setDefaultExpression(objectSpace ? QStringLiteral("Min") : QStringLiteral("SceneMin"));
    if (m->get<Max>())
        m->get<Max>()->setDefaultExpression(objectSpace ? QStringLiteral("Max") : QStringLiteral("SceneMax"));
    invalidateFiles();
}

OxBoolProperty* OxAltitudeBrick::getIsSquaredProperty()
{
    return m->get<Squared>();
}

OxEnumProperty* OxAltitudeBrick::getTypeSelectorProperty()
{
    return m->get<SpaceSelector>();
}
