/*
 * Sets up a solid pattern around the shader function ox_puffyclouds. The base class receives the
 * pattern with its argument names, and the constructor then adds parameters under those names,
 * plus a scale that is not in the list.
 */
#include "oxcloudsbrick.h"

#include "oxbrickparam.h"
#include "oxpropertyparam.h"
#include "oxundostacklock.h"

#include <QVector3D>

OxCloudsBrick::OxCloudsBrick()
    : OxSolidPatternBrick({"Clouds", "Patterns/"},
                          OxSolidPattern("clouds", "ox_puffyclouds", "point", {"octaves", "gain", "lacunarity", "Output"}))
{
    OxUndoStackLock lock;
    const QString noPath = QStringLiteral("");
    m_pattern.addPointInput(*this, tr("Point"), QStringLiteral("P"));
    // The fragment loops over these, so they must be uniform.
    addFloatParameter(noPath, QStringLiteral("octaves"), tr("Octaves"), QStringLiteral("octaves"), 8.0f, 8.0f, 0.0f, 100.0f, true)
        ->setVarying(false);
    // The four numbers are start value, default, lower and upper limit.
    addFloatParameter(noPath, QStringLiteral("gain"), tr("Gain"), QStringLiteral("gain"), 0.5f, 0.5f, 0.0f, 1.0f, true)
        ->setVarying(false);
    addFloatParameter(noPath, QStringLiteral("lacunarity"), tr("Lacunarity"), QStringLiteral("lacunarity"), 2.0f, 2.0f, 0.0f,
                      100.0f, true)
        ->setVarying(false);
    // A new brick starts finer than its default.
    addVec3Parameter(noPath, OxBrickParam::Point, QStringLiteral("scale"), tr("Scale"), QVector3D(0.01f, 0.01f, 0.01f),
                     QVector3D(0.1f, 0.1f, 0.1f));
    // Spelled with a capital as in the pattern's name list; the two must agree.
    addOutParameter(OxBrickParam::Float, QStringLiteral("Output"), tr("Output"), false);
}
