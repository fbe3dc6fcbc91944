/*
 * Supplies the parameters of a wood pattern, while the base class builds the class code and the
 * call through m_pattern. One table, woodShapes, drives both the argument names given to the
 * pattern and the parameters made in the constructor, so the two can't drift apart.
 */
#include "oxwoodbrick.h"

#include "oxbrickparam.h"
#include "oxundostacklock.h"

#include <QVector3D>

namespace {

// The shape values in the order the fragment takes them, with their value
// (also the default). "ringuneveness" is the name stored files know.
struct WoodShape {
    const char* name;
    const char* label;
    float value;
};

// The row order is the argument order of the call: moving a row would pass its value to a
// different shader argument.
const WoodShape woodShapes[] = {
    {"ringfreq", "Ring Frequency", 8.0f},
    {"ringuneveness", "Ring Unevenness", 0.5f},
    {"grainfreq", "Grain Frequency", 0.025f},
    {"ringnoise", "Ring Noise", 0.02f},
    {"ringnoisefreq", "Ring Noise Frequency", 1.0f},
    {"trunkwobble", "Trunk Wobble", 0.15f},
    {"trunkwobblefreq", "Trunk Wobble Frequency", 0.025f},
    {"angularwobble", "Angular Wobble", 1.0f},
    {"angularwobblefreq", "Angular Wobble Frequency", 1.5f},
    {"ringy", "Ring Factor", 1.0f},
    {"grainy", "Grain Factor", 1.0f},
};

QStringList woodArguments()
{
    QStringList names;
    for (const WoodShape& shape : woodShapes)
        names << QLatin1String(shape.name);
    // The output comes after all shape values, and its name must match the output parameter made
    // in the constructor.
    return names << QStringLiteral("Output");
}

} // namespace

OxWoodBrick::OxWoodBrick()
    : OxSolidPatternBrick({"Wood", "Patterns/"}, OxSolidPattern("oxwood", "oxoaktexture", "point", woodArguments()))
{
    OxUndoStackLock lock;
    const QString noPath = QStringLiteral("");
    m_pattern.addPointInput(*this, tr("Point"), QStringLiteral("P"));
    for (const WoodShape& shape : woodShapes) {
        const QString name = QLatin1String(shape.name);
        // Each shape value has a lower limit of 0 and no upper one.
        addFloatParameter(noPath, name, tr(shape.label), name, shape.value, shape.value, 0.0f, kUnbounded, false);
    }
    const QVector3D scale(0.1f, 0.1f, 0.1f);
    addVec3Parameter(noPath, OxBrickParam::Point, QStringLiteral("scale"), tr("Scale"), scale, scale);
    addOutParameter(OxBrickParam::Float, QStringLiteral("Output"), tr("Output"), false);
}
