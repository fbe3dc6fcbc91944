/*
 * Holds one list of values, either 2D points or integers, and saves and restores it as a single
 * section. The type chooses which of the two arrays is counted, resized and written, while the
 * append functions write to their own array whatever the type is. Loading takes the type first,
 * since it decides how the rest of the section is read.
 */
#include "oxmap.h"
#include "oxreaderror.h"

#include "oxfreshmemory.h"
#include "oxinfile.h"
#include "oxoutfile.h"

OxMap::OxMap(int type, const QString& label) : m_type(type), m_label(label) {}

int OxMap::getNumValues() const
{
    return m_type == Pnt2Map ? m_points.size() : m_ints.size();
}

void OxMap::setNumValues(int count)
{
    // A negative count is treated as zero.
    if (m_type == Pnt2Map)
        OxFreshMemory::resize(m_points, qMax(0, count));
    else
        OxFreshMemory::resize(m_ints, qMax(0, count));
}

int OxMap::appendPnt2Value(const OxPnt2& value)
{
    m_points.append(value);
    return m_points.size() - 1;
}

int OxMap::appendIntValue(int value)
{
    m_ints.append(value);
    return m_ints.size() - 1;
}

bool OxMap::operator==(const OxMap& other) const
{
    // Both arrays are compared whatever the type; coordinates must match exactly, with no
    // tolerance.
    if (m_type != other.m_type || m_label != other.m_label || m_ints != other.m_ints || m_points.size() != other.m_points.size())
        return false;
    for (int i = 0; i < m_points.size(); ++i)
        if (m_points.at(i).x != other.m_points.at(i).x || m_points.at(i).y != other.m_points.at(i).y)
            return false;
    return true;
}

OxMap* OxMap::clone() const
{
    auto* copy = new OxMap(m_type, m_label);
    copyValuesTo(*copy);
    return copy;
}

// Copies both arrays but neither type nor label, which clone passes to the constructor.
void OxMap::copyValuesTo(OxMap& copy) const
{
    copy.m_points = m_points;
    copy.m_ints = m_ints;
}

void OxMap::save(OxOutFile* file)
{
    OxBase::save(file);
    file->startSection(SectionMap);
    file->writeInt(m_type);
    file->writeString(m_label);
    // Points go out as a flat run of x, y pairs: three points are six floats.
    if (m_type == Pnt2Map)
        file->writeFloats(reinterpret_cast<const float*>(m_points.constData()), m_points.size() * 2);
    else
        file->writeInts(m_ints.constData(), m_ints.size());
    file->endSection();
}

bool OxMap::loadSection(OxInFile* file, short id)
{
    if (id != SectionMap)
        return OxBase::loadSection(file, id);
    m_type = file->readInt();
    m_label = file->readString();
    if (m_type == Pnt2Map) {
        const QVector<float> values = file->readFloats();
        // Half of the float count becomes the point count, so an odd count would leave a
        // coordinate without its partner.
        if (values.size() % 2)
            throw OxReadError(QStringLiteral("Map %1 has an odd number of coordinates").arg(m_label));
        m_points.resize(values.size() / 2);
        memcpy(static_cast<void*>(m_points.data()), values.constData(), size_t(values.size()) * sizeof(float));
    } else if (m_type == IntMap) {
        m_ints = file->readInts();
    } else {
        throw OxReadError(QStringLiteral("Map %1 has the unknown type %2").arg(m_label).arg(m_type));
    }
    return true;
}
