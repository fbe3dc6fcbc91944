/*
 * Writes a call to one of six noise functions, chosen by two selectors: the mode picks a row of
 * fractalSumModes and the type picks the float or point column. The constructor creates selectors
 * and parameters, and the watch methods connect the selectors' signals. A new mode just
 * invalidates the files, while a new type goes through valueChanged(), which retypes the output
 * first. getShaderCodeCall() reads both selectors afresh through Members.
 */
#include "oxfractalsumbrick.h"

#include "math/oxtypedinputs.h"
#include "oxbrickparam.h"
#include "oxdefaultinparam.h"
#include "oxenumproperty.h"
#include "oxobjectspace.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

#include <QVector3D>

#include <iterator>

namespace {

// The head of the call per mode, for a float and for a point result.
struct FractalSumMode {
    const char* name;
    // Both heads end in an open parenthesis that getShaderCodeCall() closes after the arguments;
    // %1 takes the output variable.
    const char* floatHead;
    const char* pointHead;
};

// The row number is the mode selector's value, so inserting or reordering rows changes what an
// existing value means. Add new modes at the end.
const FractalSumMode fractalSumModes[] = {
    {"Fractal Sum", "%1 = ox_fractalSum(", "%1 = ox_vfractalSum("},
    {"Fractional Brownian Motion", "%1 = ox_fBm(", "%1 = ox_vfBm("},
    {"Turbulence", "%1 = ox_turbulence(", "%1 = ox_vturbulence("},
};

} // namespace

// The types follow the order of FractalSumMember, whose enumerators index this table.
struct OxFractalSumBrick::Members : OxMemberTable<OxEnumProperty, OxEnumProperty, OxOutParam, OxDefaultInParam> {
    // Any value other than 0 means a point result; a null selector means float.
    bool pointResult() const { return get<TypeSelector>() && get<TypeSelector>()->getValue() != 0; }
    // A mode out of range (a damaged file) would leave the statement without
    // its head; the plain sum stands in for it.
    const FractalSumMode& mode() const
    {
        // A null selector reads as mode 0, the plain sum.
        return fractalSumModes[OxTypedInputs::tableIndex(get<ModeSelector>() ? get<ModeSelector>()->getValue() : 0,
                                                         int(std::size(fractalSumModes)), QStringLiteral("Fractal Sum mode"))];
    }
};

OxFractalSumBrick::OxFractalSumBrick() : OxDescribedBrick({"Fractal Sum", "Patterns/"}), m(std::make_unique<Members>())
{
    using namespace OxTypedInputs;
    OxUndoStackLock lock;
    setClassFragment("fractalsum");
    // The null checks matter because the watch methods pass the selector to connect() without
    // testing it.
    addMemberTable(SectionMembers, *m, [this](short index, OxBase*) {
        if (index == ModeSelector) {
            if (m->get<ModeSelector>())
                watchMode();
        } else if (index == TypeSelector) {
            if (m->get<TypeSelector>())
                watchType();
        }
    });
    const QString noPath = QStringLiteral("");
    QStringList modes;
    // Filling the selector from the table keeps item n and row n the same mode.
    for (const FractalSumMode& mode : fractalSumModes)
        modes << QLatin1String(mode.name);
    m->get<ModeSelector>() = addSelector(*this, QStringLiteral("mode"), tr("Mode"), modes);
    watchMode();
    m->get<TypeSelector>() =
        addSelector(*this, QStringLiteral("type"), tr("Type"), {QStringLiteral("Float"), QStringLiteral("Point")});
    watchType();
    // Float agrees with the type selector's first item; valueChanged() switches the type later.
    m->get<Output>() = addOutParameter(OxBrickParam::Float, QStringLiteral("out"), tr("Sum"), false);
    // One octave to start with, two on a reset; the fragment loops over them, so they are uniform.
    addIntParameter(noPath, QStringLiteral("octaves"), tr("Octaves"), QStringLiteral("octaves"), 1, 2, 1, 12, true)
        ->setVarying(false);
    addFloatParameter(noPath, QStringLiteral("bias"), tr("Bias"), QStringLiteral("bias"), 2.0f, 2.0f);
    addFloatParameter(noPath, QStringLiteral("gain"), tr("Gain"), QStringLiteral("gain"), 0.5f, 0.5f);
    const QVector3D scale(0.8f, 0.8f, 0.8f);
    addVec3Parameter(noPath, OxBrickParam::Point, QStringLiteral("scale"), tr("Scale"), scale, scale);
    m->get<PointInput>() = addDefaultInParameter(OxBrickParam::Point, QStringLiteral("point"), tr("Point"), QStringLiteral("P"));
}

OxFractalSumBrick::~OxFractalSumBrick() = default;

void OxFractalSumBrick::watchMode()
{
    // The output type does not depend on the mode, so new code is all that is needed.
    connect(m->get<ModeSelector>(), &OxProperty::currentValueChanged, this, &OxShaderBrick::invalidateFiles,
            Qt::UniqueConnection);
}

void OxFractalSumBrick::watchType()
{
    // This goes to valueChanged() rather than straight to invalidateFiles(), since the output
    // parameter has to change along with the code.
    connect(m->get<TypeSelector>(), &OxProperty::currentValueChanged, this, &OxFractalSumBrick::valueChanged,
            Qt::UniqueConnection);
}

OxEnumProperty* OxFractalSumBrick::modeSelector() const
{
    return m->get<ModeSelector>();
}

OxEnumProperty* OxFractalSumBrick::typeSelector() const
{
    return m->get<TypeSelector>();
}

void OxFractalSumBrick::valueChanged()
{
    // The output gets its new type before the invalidation, so code generated in response finds
    // type and function head in agreement.
    if (m->get<Output>())
        m->get<Output>()->setParamType(m->pointResult() ? OxBrickParam::Point : OxBrickParam::Float);
    emit invalidateFiles();
}

OxShaderString* OxFractalSumBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    const FractalSumMode& mode = m->mode();
    // Mode 1 with a point result gives the head "%1 = ox_vfBm(", and %1 becomes the output's
    // variable.
    const QString head = QLatin1String(m->pointResult() ? mode.pointHead : mode.floatHead).arg(var("out"));
    // The point is multiplied by the scale and by 0.01, so a scale of 0.8 multiplies the
    // coordinates by 0.008. With plain variable names the tail reads "* scale *
    // 0.01,octaves,bias,gain);".
    return new OxShaderString(head + OxObjectSpace::point(m->get<PointInput>(), var("point")) +
                              QStringLiteral("* %1 * 0.01").arg(var("scale")) +
                              QStringLiteral(",%1,%2,%3);").arg(var("octaves"), var("bias"), var("gain")));
}
