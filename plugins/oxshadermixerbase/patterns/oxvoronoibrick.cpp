/*
 * Generates a shader block that runs one Voronoi search and shares its result among a variable
 * number of output pairs. Each pair is a record of an order parameter, a distance output and a
 * position output, kept in m->inputs; adding, removing and loading pairs all work on that list,
 * and getShaderCodeCall walks it. The metric and the normalize switch are not shader arguments:
 * they decide which text is written, so a change to either has to invalidate the generated files.
 */
#include "oxvoronoibrick.h"

#include "math/oxinputlabels.h"
#include "math/oxinputrecords.h"
#include "math/oxtypedinputs.h"
#include "oxassertcast.h"
#include "oxboolproperty.h"
#include "oxenumproperty.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"
#include "oxscript.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {

// Must equal the number of pointers in Members::Input.
const int kParamsPerInput = 3;
// Indexed by DistanceType. The strings go into the shader as they stand, so they must match its
// function names to the letter.
const char* const kDistanceFunctions[] = {"OXA_Voronoi_Euclidean_3d", "OXA_Voronoi_EuclideanSquared_3d", "OXA_Voronoi_Baised_3d",
                                          "OXA_Voronoi_Manhattan_3d", "OXA_Voronoi_SuperQuadratic_3d"};

} // namespace

struct OxVoronoiBrick::Members {
    struct Input {
        OxOutParam* distanceOut = nullptr;
        OxOutParam* positionOut = nullptr;
        OxPropertyParam* orderParam = nullptr;
        bool isComplete() const { return distanceOut && positionOut && orderParam; }
        // Here the order parameter comes first, unlike in the fields above.
        QList<const OxBase*> pointers() const { return {orderParam, distanceOut, positionOut}; }
    };
    OxEnumProperty* distanceType = nullptr;
    OxBoolProperty* normalize = nullptr;
    QList<Input> inputs;
};

OxVoronoiBrick::OxVoronoiBrick()
    : OxVariableInputsBrick({"Voronoi", "Patterns/"}, {"VoroniBrickInputs", 0, "OxAddInputToVoroniAction",
                                                       "OxRemoveInputToVoroniAction", SectionInputs, kParamsPerInput, false}),
      m(std::make_unique<Members>())
{
    OxUndoStackLock lock;
    // The list lives in m, which is constructed after the base class, so it can't be handed to the
    // base constructor.
    setRecords(m->inputs);
    // Index 0 is the metric and the other is the switch, as in the list. The callback connects
    // whichever property now fills the slot.
    addMemberPointers(SectionMembers, {m->distanceType, m->normalize}, [this](short index, OxBase*) {
        watch(index == 0 ? static_cast<OxProperty*>(m->distanceType) : m->normalize);
    });
    setClassFragment("voroni");
    // The choices must stay in the order of DistanceType, because the selector's value indexes
    // kDistanceFunctions.
    m->distanceType = OxTypedInputs::addSelector(
        *this, QStringLiteral("distanceType"), tr("Distance Formula"),
        {tr("Euclidean"), tr("EuclideanSquared"), tr("Biased"), tr("Manhattan"), tr("Super Quadratic")});
    watch(m->distanceType);
    m->normalize = new OxBoolProperty(QStringLiteral("normalize"), false, false, false);
    m->normalize->setLabel(tr("Normalize Distance"));
    addProperty(m->normalize);
    watch(m->normalize);
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("p"), tr("P"), QStringLiteral("P"));
    const QString noPath = QStringLiteral("");
    const struct {
        const char* name;
        const char* label;
    } floats[] = {{"biasX", "Bias X"}, {"biasY", "Bias Y"}, {"biasZ", "Bias Z"}, {"jitter", "Jitter"}};
    // The bias values are made for every metric, since the call passes them whichever function is
    // chosen.
    for (const auto& param : floats)
        addFloatParameter(noPath, QLatin1String(param.name), tr(param.label), QLatin1String(param.name), 1.0f, 1.0f);
    addInput(tr("F1"));
}

OxVoronoiBrick::~OxVoronoiBrick() = default;

void OxVoronoiBrick::watch(OxProperty* property)
{
    // The unique connection lets the same property be watched again without a second invalidation
    // per change; null is skipped.
    if (property)
        connect(property, &OxProperty::currentValueChanged, this, &OxShaderBrick::invalidateFiles, Qt::UniqueConnection);
}

int OxVoronoiBrick::getNumInputs() const
{
    return m->inputs.size();
}

OxEnumProperty* OxVoronoiBrick::getDistanceTypeProperty() const
{
    return m->distanceType;
}

OxBoolProperty* OxVoronoiBrick::getNormalizeProperty() const
{
    return m->normalize;
}

void OxVoronoiBrick::addInput(const QString& label)
{
    OxUndoStackLock lock;
    // The current count gives the name: the second pair gets arg_1, arg_1f and arg_1P. Names stay
    // distinct because pairs leave only from the end.
    const QString name = QStringLiteral("arg_%1").arg(m->inputs.size());
    Members::Input input;
    // The order sizes the search, which the code needs as a uniform value.
    input.orderParam = addIntParameter(QStringLiteral(""), name, label + QStringLiteral(" Order"), name, 1, 1, 1, 10, true);
    input.orderParam->setVarying(false);
    // The endings f and P matter beyond display: adoptRecordPointer tells the two outputs apart by
    // them.
    input.distanceOut = addOutParameter(OxBrickParam::Float, name + QStringLiteral("f"), label, false);
    input.positionOut = addOutParameter(OxBrickParam::Point, name + QStringLiteral("P"), label + QStringLiteral(" P"), false);
    m->inputs.append(input);
}

void OxVoronoiBrick::removeLastInput()
{
    if (m->inputs.isEmpty())
        return;
    // The record leaves the list before its parameters are deleted, so the list never holds
    // dangling pointers. A pair may be incomplete, hence the null test below.
    const Members::Input input = m->inputs.takeLast();
    const QList<OxBrickParam*> params = {input.orderParam, input.distanceOut, input.positionOut};
    for (OxBrickParam* param : params)
        if (param)
            deleteParam(param);
}

// Every parameter of pair i is stored under index i; its class and name tell its place.
void OxVoronoiBrick::adoptRecordPointer(short index, OxBase* object)
{
    // The record must already exist; a pointer for an index outside the list is ignored.
    if (index < 0 || index >= m->inputs.size())
        return;
    Members::Input& input = m->inputs[index];
    if (auto* order = qobject_cast<OxPropertyParam*>(object))
        input.orderParam = order;
    else if (auto* output = qobject_cast<OxOutParam*>(object)) {
        if (output->getParamName(false).endsWith(QLatin1Char('f')))
            input.distanceOut = output;
        else
            input.positionOut = output;
    }
}

QStringList OxVoronoiBrick::inputLabels() const
{
    QStringList labels;
    // The distance output carries the label given to addInput unchanged, while the other two add a
    // suffix. It must be set in each record.
    for (const Members::Input& input : m->inputs)
        labels << input.distanceOut->getLabel();
    return labels;
}

// Sizes the search by the largest order asked for (1 to 10 points), calls the
// chosen metric and hands each pair the entry of its order.
OxShaderString* OxVoronoiBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const QString& name) { return getVarName(name, varCallNames, varArgNames); };
    const auto nameOf = [](const OxBrickParam* param) { return param->getParamName(false); };
    OxScript script{QString()};
    // The braces keep maxF, the indices and the arrays local, so several of these blocks can stand
    // in one shader.
    script.addLine(QStringLiteral("{"), 0);
    script.addLine(QStringLiteral("uniform float maxF = 0;"), 0);
    script.addLine(QStringLiteral("maxF = max(maxF"), 0);
    // Orders count from 1 and array entries from 0, hence the -1. Orders 2 and 5 make maxF 4, so
    // five points are searched and the pairs read entries 1 and 4.
    for (const Members::Input& input : m->inputs)
        script.addLine(QStringLiteral(",") + var(nameOf(input.orderParam)) + QStringLiteral("-1"), 0);
    script.addLine(QStringLiteral(");"), 0);
    // The arrays below hold ten entries, so 9 is the last index; an order of 12 reaching the
    // shader would otherwise ask for 11.
    script.addLine(QStringLiteral("maxF = min(maxF,9);"), 0);
    for (int i = 0; i < m->inputs.size(); ++i)
        script.addLine(
            QStringLiteral("uniform float f%1_index = clamp(%2-1,0.0,maxF);").arg(i).arg(var(nameOf(m->inputs.at(i).orderParam))),
            0);
    script.addLine(QStringLiteral("float f[10];point delta[10];"), 0);
    const int metric = m->distanceType ? m->distanceType->getValue() : Euclidean;
    // A missing selector or a value outside the enum falls back to Euclidean, which keeps the
    // table index in range.
    const bool knownMetric = metric >= Euclidean && metric <= SuperQuadratic;
    script.addLine(QLatin1String(kDistanceFunctions[knownMetric ? metric : Euclidean]) + QStringLiteral("(") +
                       var(QStringLiteral("p")) + QStringLiteral(",") + var(QStringLiteral("jitter")) +
                       QStringLiteral(",maxF+1,") + var(QStringLiteral("biasX")) + QStringLiteral(",") +
                       var(QStringLiteral("biasY")) + QStringLiteral(",") + var(QStringLiteral("biasZ")) +
                       QStringLiteral(",f,delta);"),
                   0);
    // maxD is saved first because the loop also overwrites f[maxF]. Distances 0.2 and 0.4 with
    // maxF 1 become 0.5 and 1. This must precede the assignments below, which copy from f.
    if (m->normalize && m->normalize->getBoolValue())
        script.addLine(QStringLiteral("float i; float maxD = f[maxF]; for(i=0;i<=maxF;i+=1){ \tf[i]=f[i]/maxD; }"), 0);
    for (int i = 0; i < m->inputs.size(); ++i) {
        const Members::Input& input = m->inputs.at(i);
        script.addLine(QStringLiteral("%1 = delta[f%2_index];").arg(var(nameOf(input.positionOut))).arg(i), 0);
        script.addLine(QStringLiteral("%1 = f[f%2_index];").arg(var(nameOf(input.distanceOut))).arg(i), 0);
    }
    script.addLine(QStringLiteral("}"), 0);
    return new OxShaderString(script.getCode());
}
