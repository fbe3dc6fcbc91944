/*
 * Sets up a solid pattern around the shader function oxblue_marble; the base class receives the
 * pattern first, and the constructor body then adds its ports.
 */
#include "oxbluemarblebrick.h"

#include "oxbrickparam.h"
#include "oxdefaultinparam.h"
#include "oxundostacklock.h"

#include <QVector3D>

OxBlueMarbleBrick::OxBlueMarbleBrick()
    : OxSolidPatternBrick({"Marble", "Patterns/"}, OxSolidPattern("bluemarble", "oxblue_marble", "p", {"output"}))
{
    OxUndoStackLock lock;
    m_pattern.addPointInput(*this, tr("P"), QStringLiteral("P"));
    // Start value and default are the same 0.1 on each axis.
    const QVector3D scale(0.1f, 0.1f, 0.1f);
    addVec3Parameter(QStringLiteral(""), OxBrickParam::Point, QStringLiteral("scale"), tr("Scale"), scale, scale);
    addOutParameter(OxBrickParam::Float, QStringLiteral("output"), tr("Output"), false);
}
