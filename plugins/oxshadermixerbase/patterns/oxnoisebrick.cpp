/*
 * Writes one noise statement from three selectors: the type sets the cast and the output's type,
 * the dimension and the method set the function and its inputs. The table noiseInputSets tells
 * which inputs a choice needs, and updateInputs rebuilds them from it, while getShaderCodeCall
 * addresses them by the names inParam1 to inParam4. The table and the switch in getShaderCodeCall
 * therefore have to agree on the number of inputs. On loading, startLoad drops the existing
 * parameters before the stored ones are bound through the registered member pointers.
 */
#include "oxnoisebrick.h"

#include "math/oxtypedinputs.h"
#include "oxassertcast.h"
#include "oxbrickparam.h"
#include "oxenumproperty.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

#include <array>

namespace {

// The largest set, reached by the periodic 2D and 4D forms; the member list in the constructor
// names the same number of inputs one by one.
const int kNoiseInputs = 4;

// One input of a set; a null label marks a place without an input.
struct NoiseInput {
    int type;
    // Inputs are made up to the first null label, so a set must have its gaps at the end.
    const char* label;
};

using NoiseInputSet = std::array<NoiseInput, kNoiseInputs>;

const NoiseInput noInput{0, nullptr};

// The inputs per dimension (1D to 4D), without and with periods. The language's
// noise takes one or two floats, a point, or a point and a float; the
// periodic forms add periods of the same kinds.
const NoiseInputSet noiseInputSets[4][2] = {
    {{{{OxBrickParam::Float, "X"}, noInput, noInput, noInput}},
     {{{OxBrickParam::Float, "X"}, {OxBrickParam::Float, "Period"}, noInput, noInput}}},
    {{{{OxBrickParam::Float, "X"}, {OxBrickParam::Float, "Y"}, noInput, noInput}},
     {{{OxBrickParam::Float, "X"},
       {OxBrickParam::Float, "Y"},
       {OxBrickParam::Float, "X Period"},
       {OxBrickParam::Float, "Y Period"}}}},
    {{{{OxBrickParam::Point, "Point"}, noInput, noInput, noInput}},
     {{{OxBrickParam::Point, "Point"}, {OxBrickParam::Point, "Period"}, noInput, noInput}}},
    {{{{OxBrickParam::Point, "Point"}, {OxBrickParam::Float, "W"}, noInput, noInput}},
     {{{OxBrickParam::Point, "Point"},
       {OxBrickParam::Float, "W"},
       {OxBrickParam::Point, "Point Period"},
       {OxBrickParam::Float, "W Period"}}}},
};

// Names count from 1 and places from 0: place 0 is "inParam1". The shader call spells these names
// out, so both must change together.
QString noiseInputName(int place)
{
    return QStringLiteral("inParam%1").arg(place + 1);
}

} // namespace

struct OxNoiseBrick::Members {
    OxEnumProperty* noiseType = nullptr;
    OxEnumProperty* noiseDimensions = nullptr;
    OxEnumProperty* noiseMethod = nullptr;
    OxOutParam* output = nullptr;
    std::array<OxBrickParam*, kNoiseInputs> inputs{};

    // Without a selector the brick counts as 1D, the first row of the table.
    int dimension() const { return noiseDimensions ? noiseDimensions->getValue() : 0; }
    QString method() const { return noiseMethod ? noiseMethod->getStringValue() : QString(); }
    // Compares the item's text, so the string has to stay equal to the item added in the
    // constructor and to the one in getMethodFunction.
    bool periodic() const { return method() == QLatin1String("Periodic Noise"); }
};

OxNoiseBrick::OxNoiseBrick() : OxDescribedBrick({"Noise", "Patterns/"}), m(std::make_unique<Members>())
{
    using namespace OxTypedInputs;
    OxUndoStackLock lock;
    // The order gives the stored indices: 0 to 2 the selectors, 3 the output, 4 to 7 the inputs.
    // The callback ignores the index and checks all the selectors again, which the unique
    // connections allow.
    addMemberPointers(
        SectionMembers,
        {m->noiseType, m->noiseDimensions, m->noiseMethod, m->output, m->inputs[0], m->inputs[1], m->inputs[2], m->inputs[3]},
        [this](short, OxBase*) { watchSelectors(); });
    m->output = addOutParameter(OxBrickParam::Color, QStringLiteral("output"), tr("Output"), false);
    m->noiseType =
        addSelector(*this, QStringLiteral("NoiseTypeProperty"), tr("Noise Type"),
                    {QStringLiteral("Color"), QStringLiteral("Float"), QStringLiteral("Point"), QStringLiteral("Vector")});
    m->noiseDimensions = addSelector(*this, QStringLiteral("NoiseDimensionsProperty"), tr("Dimensions"),
                                     {QStringLiteral("1D"), QStringLiteral("2D"), QStringLiteral("3D"), QStringLiteral("4D")});
    m->noiseMethod = addSelector(*this, QStringLiteral("NoiseMethodProperty"), tr("Method"),
                                 {QStringLiteral("Noise"), QStringLiteral("Periodic Noise"), QStringLiteral("Cell Noise")});
    watchSelectors();
    // No selector has changed yet, so updateInputs has not run; this input has to match the
    // table's entry for plain 1D noise.
    m->inputs[0] = addInput(*this, OxBrickParam::Float, noiseInputName(0), tr("X"));
}

// The deletion of Members needs its full definition, which only this file has.
OxNoiseBrick::~OxNoiseBrick() = default;

// Each selector invalidates the shader before its slot changes the brick.
void OxNoiseBrick::watchSelectors()
{
    const auto watch = [this](OxEnumProperty* selector, void (OxNoiseBrick::*slot)()) {
        if (!selector)
            return;
        // Qt runs the slots of a signal in the order of connection, so this line has to stay ahead
        // of the next one.
        connect(selector, &OxProperty::currentValueChanged, this, &OxShaderBrick::invalidateFiles, Qt::UniqueConnection);
        connect(selector, &OxProperty::currentValueChanged, this, slot, Qt::UniqueConnection);
    };
    watch(m->noiseType, &OxNoiseBrick::updateOutput);
    watch(m->noiseDimensions, &OxNoiseBrick::updateInputs);
    watch(m->noiseMethod, &OxNoiseBrick::updateInputs);
}

void OxNoiseBrick::startLoad(OxInFile* file)
{
    // The parameters go; those of the file take their place and are bound again.
    m->output = nullptr;
    // Members holds plain pointers, which would dangle after the deletion below. While the output
    // is null, updateOutput does nothing.
    m->inputs.fill(nullptr);
    OxTypedInputs::deleteAllParams(*this);
    OxBase::startLoad(file);
}

bool OxNoiseBrick::shouldSeperateLocalProperties() const
{
    return false;
}

OxEnumProperty* OxNoiseBrick::typeSelector() const
{
    return m->noiseType;
}

OxEnumProperty* OxNoiseBrick::dimensionSelector() const
{
    return m->noiseDimensions;
}

OxEnumProperty* OxNoiseBrick::methodSelector() const
{
    return m->noiseMethod;
}

void OxNoiseBrick::updateOutput()
{
    if (!m->output || !m->noiseType)
        return;
    // A value without an item (a damaged file) names no type; the output keeps its own.
    const int type = OxBrickParam::stringToType(m->noiseType->getStringValue());
    if (type > 0)
        m->output->setParamType(type);
}

void OxNoiseBrick::updateInputs()
{
    // A loaded brick keeps the inputs it stored.
    if (!OxTypedInputs::mayRetype())
        return;
    OxUndoStackLock lock;
    // The old inputs stay alive until their links have moved. Going from plain 2D to periodic 4D,
    // X passes its links to Point and Y to W, while the two period inputs start without any.
    const QList<OxBrickParam*> old(m->inputs.begin(), m->inputs.end());
    m->inputs.fill(nullptr);
    const int dimension = m->dimension();
    // An index outside the table makes no new inputs, yet the old ones are still deleted below.
    if (dimension >= 0 && dimension < 4) {
        const NoiseInputSet& set = noiseInputSets[dimension][m->periodic() ? 1 : 0];
        for (int i = 0; i < kNoiseInputs && set[i].label; ++i)
            m->inputs[i] = OxTypedInputs::addInput(*this, set[i].type, noiseInputName(i), tr(set[i].label));
    }
    // Links follow the place, not the name or the type; the old inputs go with the links left on them.
    for (int i = 0; i < kNoiseInputs; ++i)
        if (old[i] && m->inputs[i])
            old[i]->moveConnectionsToParam(m->inputs[i]);
    for (OxBrickParam* input : old)
        if (input)
            deleteParam(input);
}

// Any other text, an empty one included, gives plain noise.
QString OxNoiseBrick::getMethodFunction(QString method) const
{
    if (method == QLatin1String("Periodic Noise"))
        return QStringLiteral("pnoise");
    if (method == QLatin1String("Cell Noise"))
        return QStringLiteral("cellnoise");
    return QStringLiteral("noise");
}

OxShaderString* OxNoiseBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // The item text in lower case serves as the cast in front of the function: "Color" becomes
    // "color".
    const QString type = m->noiseType ? m->noiseType->getStringValue().toLower() : QStringLiteral("color");
    const QString function = getMethodFunction(m->method());
    const bool periodic = function == QLatin1String("pnoise");
    QString statement;
    switch (m->dimension()) {
    // 1D and 3D take a single coordinate, a float or a point, so a period is the second input. 3D
    // periodic noise of type Float reads: output = float pnoise(inParam1,inParam2);
    case 0:
    case 2:
        // The arguments are filled in with one call of arg, so a percent sign inside an inserted
        // expression is not taken for a placeholder.
        statement = QStringLiteral("%1 = %2 %3(%4%5);")
                        .arg(var("output"), type, function, var("inParam1"),
                             periodic ? QStringLiteral(",%1").arg(var("inParam2")) : QString());
        break;
    // 2D and 4D take two coordinates, and the periods follow as inputs 3 and 4.
    case 1:
    case 3:
        statement = QStringLiteral("%1 = %2 %3(%4,%5%6);")
                        .arg(var("output"), type, function, var("inParam1"), var("inParam2"),
                             periodic ? QStringLiteral(",%1,%2").arg(var("inParam3"), var("inParam4")) : QString());
        break;
    // An unknown dimension has no inputs either, and the statement stays empty.
    default:
        break;
    }
    return new OxShaderString(statement);
}
