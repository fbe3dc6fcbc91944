#include "oxsourcefiledata.h"

#include "oxinfile.h"
#include "oxoutfile.h"

OxSourceFileData::OxSourceFileData(const QString& path) : OxSourceFileData(QStringLiteral("SourceFileData"), path) {}

OxSourceFileData::OxSourceFileData(const QString& name, const QString& path) : OxElementData(name, true), m_path(path) {}

void OxSourceFileData::save(OxOutFile* file)
{
    OxElementData::save(file);
    file->writeStringSection(SectionPath, m_path);
}

bool OxSourceFileData::loadSection(OxInFile* file, short id)
{
    if (id != SectionPath)
        return OxElementData::loadSection(file, id);
    m_path = file->readString();
    return true;
}
