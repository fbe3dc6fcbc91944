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

struct OxAltitudeBrick::Members {
    OxEnumProperty* typeSelector = nullptr;
    OxOutParam* altitudeOut = nullptr;
    OxDefaultInParam* minIn = nullptr;
    OxDefaultInParam* maxIn = nullptr;
    OxDefaultInParam* pointIn = nullptr;
    OxBoolProperty* squared = nullptr;
};

namespace {

const int ObjectSpace = 1;

// (y(point) - y(min)) / (y(max) - y(min)), all in world space; the markers
// from %2 on are filled with point, min, max, min.
const char* const AltitudeFraction = "(ycomp(transform(\"world\",%2)) - ycomp(transform(\"world\",%3)))"
                                     "/(ycomp(transform(\"world\",%4)) - ycomp(transform(\"world\",%5)))";

} // namespace

OxAltitudeBrick::OxAltitudeBrick() : OxDescribedBrick({"Altitude", "Patterns/"}), m(std::make_unique<Members>())
{
    OxUndoStackLock lock;
    addMemberPointers(SectionMembers, {m->pointIn, m->minIn, m->maxIn, m->altitudeOut, m->typeSelector, m->squared},
                      [this](short index, OxBase*) {
                          if (index == 4)
                              OxTypedInputs::watch(m->typeSelector, this, &OxAltitudeBrick::valueChanged);
                          else if (index == 5)
                              connectSquared();
                      });
    m->altitudeOut = addOutParameter(OxBrickParam::Float, QStringLiteral("altitude"), tr("Altitude"), false);
    m->typeSelector = OxTypedInputs::addSelector(*this, QStringLiteral("SpaceType"), tr("Space"), {tr("Scene"), tr("Object")});
    OxTypedInputs::watch(m->typeSelector, this, &OxAltitudeBrick::valueChanged);
    m->squared = new OxBoolProperty(QStringLiteral("Squared"), false, true, false);
    connectSquared();
    addProperty(m->squared);
    m->minIn = addDefaultInParameter(OxBrickParam::Point, QStringLiteral("min"), tr("Min"), QStringLiteral("SceneMin"));
    m->maxIn = addDefaultInParameter(OxBrickParam::Point, QStringLiteral("max"), tr("Max"), QStringLiteral("SceneMax"));
    m->pointIn = addDefaultInParameter(OxBrickParam::Point, QStringLiteral("point"), tr("P"), QStringLiteral("P"));
}

OxAltitudeBrick::~OxAltitudeBrick() = default;

void OxAltitudeBrick::connectSquared()
{
    connect(m->squared, &OxProperty::currentValueChanged, this, &OxShaderBrick::invalidateFiles, Qt::UniqueConnection);
}

OxShaderString* OxAltitudeBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    const QString altitude = var("altitude");
    const QString minimum = var("min");
    const QString maximum = var("max");
    const QString point = var("point");
    const QString fraction = QLatin1String(AltitudeFraction);
    if (!m->squared || !m->squared->getBoolValue())
        return new OxShaderString(
            QStringLiteral("%1 = %2;").arg(altitude, fraction).arg(point).arg(minimum).arg(maximum).arg(minimum));
    return new OxShaderString(QStringLiteral("{\n") +
                              QStringLiteral("float alt = %1;").arg(fraction).arg(point).arg(minimum).arg(maximum).arg(minimum) +
                              QStringLiteral("\n%1=alt*alt;\n").arg(altitude) + QStringLiteral("}\n"));
}

void OxAltitudeBrick::valueChanged()
{
    if (!OxTypedInputs::mayRetype())
        return;
    const bool objectSpace = m->typeSelector && m->typeSelector->getValue() == ObjectSpace;
    if (m->minIn)
        m->minIn->setDefaultExpression(objectSpace ? QStringLiteral("Min") : QStringLiteral("SceneMin"));
    if (m->maxIn)
        m->maxIn->setDefaultExpression(objectSpace ? QStringLiteral("Max") : QStringLiteral("SceneMax"));
    invalidateFiles();
}

OxBoolProperty* OxAltitudeBrick::getIsSquaredProperty()
{
    return m->squared;
}

OxEnumProperty* OxAltitudeBrick::getTypeSelectorProperty()
{
    return m->typeSelector;
}
