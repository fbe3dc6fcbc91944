/*
 * Describes a result of a brick and keeps its flags, array size and result type in one section,
 * written and read in the same order.
 */
#include "oxoutparam.h"

#include "oxinfile.h"
#include "oxoutfile.h"

OxOutParam::OxOutParam(int type, const QString& argName, const QString& label, bool isOutputVariable)
    : OxBrickParam(type, argName, label), m_outputVariable(isOutputVariable)
{
}

void OxOutParam::save(OxOutFile* file)
{
    OxBrickParam::save(file);
    file->startSection(SectionOutput);
    file->writeBool(m_outputVariable);
    file->writeBool(m_isArray);
    file->writeInt(m_arraySize);
    file->writeInt(m_resultType);
    file->endSection();
}

bool OxOutParam::loadSection(OxInFile* file, short id)
{
    if (id != SectionOutput)
        return OxBrickParam::loadSection(file, id);
    // These reads follow save() field by field; changing the order on one side alone would mix the
    // values up.
    m_outputVariable = file->readBool();
    m_isArray = file->readBool();
    m_arraySize = file->readInt();
    m_resultType = file->readInt();
    return true;
}
