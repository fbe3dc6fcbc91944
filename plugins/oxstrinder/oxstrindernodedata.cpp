/*
 * Holds one node's transform and property values and moves them to and from a file. Property
 * values load in two halves: loadSection collects the numbers in m_pending, and setPointer later
 * joins each one to its property by index, so the section must be read before its pointers arrive.
 * Values whose index does not fit are counted, and postLoadFile reports the count. The map of
 * values stays in step with the living properties through their destroyed signals.
 */
#include "oxstrindernodedata.h"

#include "oxassertcast.h"
#include "oxelement.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxnode.h"
#include "oxoutfile.h"
#include "oxreaderror.h"
#include "oxstrinderfile.h"
#include "oxstrindernodes.h"

OxStrinderNodeData::OxStrinderNodeData() : OxBase(nullptr, QString()) {}

void OxStrinderNodeData::setScale(OxVec3 scale, double genScale)
{
    m_scale = scale;
    m_generalScale = genScale;
}

void OxStrinderNodeData::setPropertyValue(OxFloatProperty* property, double value)
{
    if (!property)
        return;
    // The map is keyed by address: a deleted property must leave it before
    // another object can take that address.
    if (!m_values.contains(property))
        connect(property, &QObject::destroyed, this, [this, property] { m_values.remove(property); });
    m_values.insert(property, value);
}

// One name can match several properties, and each of them gets the value; a name that matches none
// changes nothing.
void OxStrinderNodeData::addPropVal(OxNode* node, QString name, double val)
{
    for (OxFloatProperty* property : OxStrinderNodes::gatherProperties(node)) {
        const OxElement* owner = property->getOwner();
        if ((owner && owner->getName() == name) || property->getName() == name)
            setPropertyValue(property, val);
    }
}

// Node data writes no sections of the base class.
void OxStrinderNodeData::save(OxOutFile* file)
{
    file->startSection(SectionPos);
    OxStrinderFile::writeVec3(file, m_pos);
    file->endSection();
    file->startSection(SectionScale);
    OxStrinderFile::writeVec3(file, m_scale);
    // The general scale follows the three axis scales because loadSection reads them back in that
    // order.
    file->writeDouble(m_generalScale);
    file->endSection();
    file->startSection(SectionRot);
    OxStrinderFile::writeQuat(file, m_rot);
    file->endSection();
    file->startSection(SectionValues);
    file->writeInt(m_values.size());
    // The index ties a pointer to the value written just before it. With values 0.5 and 1.0 the
    // pointers carry 0 and 1, and on loading index 1 picks m_pending.at(1), which is 1.0. The map
    // is ordered by address, so the order itself means nothing.
    short index = 0;
    for (auto entry = m_values.constBegin(); entry != m_values.constEnd(); ++entry) {
        file->writeDouble(entry.value());
        file->writePointer(entry.key(), index++);
    }
    file->endSection();
}

bool OxStrinderNodeData::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionPos:
        m_pos = OxStrinderFile::readVec3(file);
        return true;
    case SectionScale:
        m_scale = OxStrinderFile::readVec3(file);
        m_generalScale = OxStrinderFile::readDouble(file);
        return true;
    case SectionRot:
        m_rot = OxStrinderFile::readQuat(file);
        return true;
    case SectionValues: {
        m_pending.clear();
        const int count = OxStrinderFile::readCount(file);
        for (int i = 0; i < count; ++i) {
            m_pending.append(OxStrinderFile::readDouble(file));
            // Each value is followed by a pointer entry, which must be consumed here to reach the
            // next value. A nonzero result stops the load with an error instead of leaving a short
            // list.
            if (file->readPointer() != 0)
                throw OxReadError(
                    QStringLiteral("Section %1 of Strinder node data ends before its %2 values").arg(id).arg(count));
        }
        return true;
    }
    default:
        return OxBase::loadSection(file, id);
    }
}

void OxStrinderNodeData::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id == SectionValues) {
        auto* property = OxAssertCast<OxFloatProperty>(object);
        // An index outside the values read has no number to store, so it is counted for the
        // warning in postLoadFile and the load goes on.
        if (index < 0 || index >= m_pending.size())
            ++m_skippedValues;
        else
            setPropertyValue(property, m_pending.at(index));
    }
    OxBase::setPointer(file, id, index, object);
}

void OxStrinderNodeData::postLoadFile(OxInFile* file)
{
    if (OxStrinderFile::releaseIfUnclaimed(this))
        return;
    OxStrinderFile::warnSkipped("Strinder node data", SectionValues, m_skippedValues);
    // The count starts again from zero, so a later load does not report these values a second
    // time.
    m_skippedValues = 0;
    OxBase::postLoadFile(file);
}
