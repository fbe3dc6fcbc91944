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

struct OxSplineBrick::Members {
    OxOutParam* resultParam = nullptr;
    OxEnumProperty* typeSelector = nullptr;
    OxEnumParam* splineType = nullptr;
    OxPropertyParam* valueParam = nullptr;
    OxBrickParam* startParam = nullptr;
    OxBrickParam* p1Param = nullptr;
    OxBrickParam* p2Param = nullptr;
    OxBrickParam* endParam = nullptr;
};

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
    addMemberPointers(
        SectionMembers,
        {m->resultParam, m->typeSelector, m->splineType, m->valueParam, m->startParam, m->p1Param, m->p2Param, m->endParam},
        [this](short index, OxBase*) {
            if (index == 1)
                OxTypedInputs::watch(m->typeSelector, this, &OxSplineBrick::valueChanged);
        });
    m->resultParam = addOutParameter(OxBrickParam::Float, QStringLiteral("result"), tr("Result"), false);
    m->typeSelector = addTypeSelector(*this, OxBrickParam::Normal);
    const QStringList bases{QStringLiteral("catmull-rom"), QStringLiteral("solvecatmull-rom"), QStringLiteral("bezier"),
                            QStringLiteral("solvebezier"), QStringLiteral("bspline"),          QStringLiteral("solvebspline"),
                            QStringLiteral("hermite"),     QStringLiteral("solvehermite"),     QStringLiteral("linear"),
                            QStringLiteral("solvelinear")};
    // The basis is a mode string, which the language wants uniform.
    m->splineType = addEnumParameter(QStringLiteral(""), QStringLiteral("splinetype"), tr("Function"), bases, bases,
                                     OxBrickParam::String, 0, 0);
    m->splineType->setVarying(false);
    m->valueParam = static_cast<OxPropertyParam*>(addInput(*this, OxBrickParam::Float, QStringLiteral("value"), tr("Value")));
    addKnots(OxBrickParam::Float);
    OxTypedInputs::watch(m->typeSelector, this, &OxSplineBrick::valueChanged);
}

OxSplineBrick::~OxSplineBrick() = default;

void OxSplineBrick::addKnots(int type)
{
    using OxTypedInputs::addInput;
    m->startParam = addInput(*this, type, QStringLiteral("start"), tr("Begin"));
    m->p1Param = addInput(*this, type, QStringLiteral("p1"), tr("P1"));
    markInnerKnot(m->p1Param);
    m->p2Param = addInput(*this, type, QStringLiteral("p2"), tr("P2"));
    markInnerKnot(m->p2Param);
    m->endParam = addInput(*this, type, QStringLiteral("end"), tr("End"));
}

OxShaderString* OxSplineBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    QString code = QStringLiteral("%1=%type spline(%2,%3,%4,%5,%6,%7);");
    for (const char* name : {"result", "splinetype", "value", "start", "p1", "p2", "end"})
        code = code.arg(getVarName(QLatin1String(name), varCallNames, varArgNames));
    const QString type = m->resultParam ? OxBrickParam::typeToString(m->resultParam->getType()) : QString();
    return new OxShaderString(OxNamedMarkers::fill(code, {{"%type", type}}));
}

void OxSplineBrick::valueChanged()
{
    using namespace OxTypedInputs;
    if (!mayRetype() || !m->resultParam)
        return;
    const QList<OxBrickParam*> old{m->startParam, m->p1Param, m->p2Param, m->endParam};
    const int type = paramTypeOf(m->typeSelector->getValue(), OxBrickParam::Normal);
    m->resultParam->setParamType(type);
    addKnots(type);
    replaceInputs(*this, old, {m->startParam, m->p1Param, m->p2Param, m->endParam});
}

OxEnumProperty* OxSplineBrick::getTypeSelectorProperty()
{
    return m->typeSelector;
}

OxBrickParam* OxSplineBrick::getValue()
{
    return m->valueParam;
}
