/*
 * Builds the parameters of a four-knot spline and writes the single shader statement that
 * evaluates it. The parameters sit in a member table indexed by SplineMember, which the call
 * builder, the getters and the load callback share. When the type selector changes, valueChanged
 * retypes the result in place but makes the four knots anew and swaps them for the old ones, so a
 * knot pointer taken earlier does not outlive a type change.
 */
#include "oxsplinebrick.h"

#include "math/oxtypedinputs.h"
#include "oxenumparam.h"
#include "oxenumproperty.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"
#include "surface/oxnamedmarkers.h"

// The types must follow the order of SplineMember, since get picks an entry by its enumerator; the
// last four are the knots Start to End.
struct OxSplineBrick::Members : OxMemberTable<OxOutParam, OxEnumProperty, OxEnumParam, OxPropertyParam, OxBrickParam,
                                              OxBrickParam, OxBrickParam, OxBrickParam> {};

namespace {

// The inner knots are those the curve passes through.
void markInnerKnot(OxBrickParam* knot)
{
    knot->setIsSplineKnot(true);
    knot->setIsSplinePosition(true);
}

} // namespace

OxSplineBrick::OxSplineBrick() : OxDescribedBrick({"Spline", "Patterns/"}), m(std::make_unique<Members>())
{
    using namespace OxTypedInputs;
    OxUndoStackLock lock;
    rebuildOnLoad();
    // The selector found in the slot when this callback runs may not be the one made below, so it
    // gets its own connection.
    addMemberTable(SectionMembers, *m, [this](short index, OxBase*) {
        if (index == TypeSelector)
            OxTypedInputs::watch(m->get<TypeSelector>(), this, &OxSplineBrick::valueChanged);
    });
    m->get<Result>() = addOutParameter(OxBrickParam::Float, QStringLiteral("result"), tr("Result"), false);
    m->get<TypeSelector>() = addTypeSelector(*this, OxBrickParam::Normal);
    const QStringList bases{QStringLiteral("catmull-rom"), QStringLiteral("solvecatmull-rom"), QStringLiteral("bezier"),
                            QStringLiteral("solvebezier"), QStringLiteral("bspline"),          QStringLiteral("solvebspline"),
                            QStringLiteral("hermite"),     QStringLiteral("solvehermite"),     QStringLiteral("linear"),
                            QStringLiteral("solvelinear")};
    // The basis is a mode string, which the language wants uniform.
    m->get<Basis>() = addEnumParameter(QStringLiteral(""), QStringLiteral("splinetype"), tr("Function"), bases, bases,
                                       OxBrickParam::String, 0, 0);
    m->get<Basis>()->setVarying(false);
    m->get<Value>() = static_cast<OxPropertyParam*>(addInput(*this, OxBrickParam::Float, QStringLiteral("value"), tr("Value")));
    addKnots(OxBrickParam::Float);
    // Connected last, once the result and all knots exist, because valueChanged reads them.
    OxTypedInputs::watch(m->get<TypeSelector>(), this, &OxSplineBrick::valueChanged);
}

OxSplineBrick::~OxSplineBrick() = default;

// Overwrites the four slots without deleting what they held; a caller that already has knots must
// keep the old pointers and dispose of them.
void OxSplineBrick::addKnots(int type)
{
    using OxTypedInputs::addInput;
    m->get<Start>() = addInput(*this, type, QStringLiteral("start"), tr("Begin"));
    m->get<P1>() = addInput(*this, type, QStringLiteral("p1"), tr("P1"));
    markInnerKnot(m->get<P1>());
    m->get<P2>() = addInput(*this, type, QStringLiteral("p2"), tr("P2"));
    markInnerKnot(m->get<P2>());
    m->get<End>() = addInput(*this, type, QStringLiteral("end"), tr("End"));
}

OxShaderString* OxSplineBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // The names below fill %1 to %7 in turn, so their order is the argument order. %type has no
    // number and passes through arg untouched; as a cast before the call it selects the spline
    // variant by return type.
    QString code = QStringLiteral("%1=%type spline(%2,%3,%4,%5,%6,%7);");
    for (const char* name : {"result", "splinetype", "value", "start", "p1", "p2", "end"})
        code = code.arg(getVarName(QLatin1String(name), varCallNames, varArgNames));
    const QString type = m->get<Result>() ? OxBrickParam::typeToString(m->get<Result>()->getType()) : QString();
    return new OxShaderString(OxNamedMarkers::fill(code, {{"%type", type}}));
}

void OxSplineBrick::valueChanged()
{
    using namespace OxTypedInputs;
    if (!mayRetype() || !m->get<Result>())
        return;
    // Copied before addKnots overwrites the slots; the new list must keep the same order for old
    // and new knots to pair up.
    const QList<OxBrickParam*> old{m->get<Start>(), m->get<P1>(), m->get<P2>(), m->get<End>()};
    const int type = paramTypeOf(m->get<TypeSelector>()->getValue(), OxBrickParam::Normal);
    m->get<Result>()->setParamType(type);
    addKnots(type);
    replaceInputs(*this, old, {m->get<Start>(), m->get<P1>(), m->get<P2>(), m->get<End>()});
}

OxEnumProperty* OxSplineBrick::getTypeSelectorProperty()
{
    return m->get<TypeSelector>();
}

OxBrickParam* OxSplineBrick::getValue()
{
    return m->get<Value>();
}
