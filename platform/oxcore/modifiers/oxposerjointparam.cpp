#include "oxposerjointparam.h"
#include "oxreaderror.h"

#include "oxassertcast.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxnode.h"
#include "oxoutfile.h"

OxPoserJointParam::OxPoserJointParam(OxFloatProperty* driver, int axis) : m_driver(driver), m_axis(qBound(0, axis, 5)) {}

void OxPoserJointParam::setDriver(OxFloatProperty* driver)
{
    m_driver = driver;
}

void OxPoserJointParam::setAxis(int axis)
{
    m_axis = qBound(0, axis, 5);
}

void OxPoserJointParam::setMatrices(const OxMatrix4& staticMatrix, const OxMatrix4& dynamicMatrix, bool apply)
{
    m_staticMatrix = staticMatrix;
    m_dynamicMatrix = dynamicMatrix;
    m_applyMatrices = apply;
}

OxVec3 OxPoserJointParam::axisVector(const OxNode& bone) const
{
    OxVec3 axis;
    axis[m_axis % 3] = m_axis >= 3 ? -1.0f : 1.0f;
    return bone.getOrientation().multVec(axis);
}

void OxPoserJointParam::save(OxOutFile* file)
{
    OxElement::save(file);
    file->startSection(SectionParam);
    file->writeInt(m_axis);
    file->writeBool(m_flipped);
    file->writeBool(m_applyMatrices);
    file->writeFloats(m_staticMatrix.getValue(), 16);
    file->writeFloats(m_dynamicMatrix.getValue(), 16);
    file->endSection();
    if (m_driver)
        file->writePointerSection(SectionDriver, m_driver, 0);
}

bool OxPoserJointParam::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionParam: {
        const int axis = file->readInt();
        if (axis < 0 || axis > 5)
            throw OxReadError(QStringLiteral("Joint parameter %1 has the unknown axis %2").arg(getName()).arg(axis));
        m_axis = axis;
        m_flipped = file->readBool();
        m_applyMatrices = file->readBool();
        m_staticMatrix.setValue(file->readFloats(16).constData());
        m_dynamicMatrix.setValue(file->readFloats(16).constData());
        return true;
    }
    case SectionDriver:
        file->readPointer();
        return true;
    default:
        return OxElement::loadSection(file, id);
    }
}

void OxPoserJointParam::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id == SectionDriver)
        m_driver = OxAssertCast<OxFloatProperty>(object);
    else
        OxElement::setPointer(file, id, index, object);
}
