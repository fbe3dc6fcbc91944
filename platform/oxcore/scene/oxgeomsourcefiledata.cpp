/*
 * Keeps a group name beside the source path in a section written after the base class's own;
 * loading takes that one id and passes others to the base.
 */
#include "oxgeomsourcefiledata.h"

#include "oxinfile.h"
#include "oxoutfile.h"

OxGeomSourceFileData::OxGeomSourceFileData(const QString& path, const QString& group)
    : OxSourceFileData(QStringLiteral("GeomSourceFileData"), path), m_group(group)
{
}

void OxGeomSourceFileData::save(OxOutFile* file)
{
    OxSourceFileData::save(file);
    file->writeStringSection(SectionGroup, m_group);
}

bool OxGeomSourceFileData::loadSection(OxInFile* file, short id)
{
    if (id != SectionGroup)
        return OxSourceFileData::loadSection(file, id);
    m_group = file->readString();
    return true;
}
