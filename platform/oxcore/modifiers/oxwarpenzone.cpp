/*
 * Holds the falloff curve of a deformer and saves it as a point count followed by x, y pairs.
 * OxWarpen reads the curve at distance divided by the zone's scale.
 */
#include "oxwarpenzone.h"

#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxwarpen.h"

OxWarpenZone::OxWarpenZone(const QString& name) : OxNode(name)
{
    // Full strength at the base, none at x = 1, which is the edge of the reach.
    m_spline.insertPoint(0.0f, 1.0f);
    m_spline.insertPoint(1.0f, 0.0f);
}

void OxWarpenZone::save(OxOutFile* file)
{
    OxNode::save(file);
    file->startSection(SectionSpline);
    file->writeInt(m_spline.getNumPoints());
    for (int i = 0; i < m_spline.getNumPoints(); ++i) {
        file->writeFloat(m_spline.getX(i));
        file->writeFloat(m_spline.getY(i));
    }
    file->endSection();
}

bool OxWarpenZone::loadSection(OxInFile* file, short id)
{
    if (id != SectionSpline)
        return OxNode::loadSection(file, id);
    // The constructor has already put in two points, which would otherwise mix with the loaded
    // ones.
    m_spline.clear();
    const int count = file->readInt();
    for (int i = 0; i < count; ++i) {
        // x is read in its own statement because C++ doesn't fix the order in which arguments are
        // evaluated, and the file holds x before y.
        const float x = file->readFloat();
        m_spline.insertPoint(x, file->readFloat());
    }
    return true;
}

OxWarpen* OxWarpenZone::getWarpen() const
{
    return m_warpen;
}

void OxWarpenZone::setWarpen(OxWarpen* warpen)
{
    m_warpen = warpen;
}
