/*
 * Sets up a solid pattern around the shader function oxgranitetexture. The base class receives the
 * pattern with its argument names, and the constructor adds the point input, the three controls, a
 * scale and the output.
 */
#include "oxgranitebrick.h"

#include "oxbrickparam.h"
#include "oxundostacklock.h"

#include <QVector3D>

OxGraniteBrick::OxGraniteBrick()
    : OxSolidPatternBrick({"Granite", "Patterns/"}, OxSolidPattern("oxgranite", "oxgranitetexture", "incident",
                                                                   {"frequency", "density", "freqScale", "Output"}))
{
    OxUndoStackLock lock;
    const QString noPath = QStringLiteral("");
    m_pattern.addPointInput(*this, tr("Incident"), QStringLiteral("I"));
    // The lower limit of 0.001 keeps the frequency above zero.
    addFloatParameter(noPath, QStringLiteral("frequency"), tr("Frequency"), QStringLiteral("frequency"), 1.0f, 1.0f, 0.001f,
                      100.0f, true);
    // Density and frequency scale are integers, and their limits allow zero and negative values.
    addIntParameter(noPath, QStringLiteral("density"), tr("Density"), QStringLiteral("density"), 4, 4, -1000, 1000, false);
    addIntParameter(noPath, QStringLiteral("freqScale"), tr("Frequency Scale"), QStringLiteral("freqScale"), 2, 2, -1000, 1000,
                    false);
    const QVector3D scale(0.1f, 0.1f, 0.1f);
    addVec3Parameter(noPath, OxBrickParam::Point, QStringLiteral("scale"), tr("Scale"), scale, scale);
    // This name and those of the three controls repeat the pattern's list; rename them together.
    addOutParameter(OxBrickParam::Float, QStringLiteral("Output"), tr("Output"), false);
}
