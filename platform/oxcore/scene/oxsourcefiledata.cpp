#include "oxsourcefiledata.h"

#include "oxinfile.h"
#include "oxoutfile.h"

OxSourceFileData::OxSourceFileData(const QString& path) : OxSourceFileData(QStringLiteral("SourceFileData"), path) {}

OxSourceFileData::OxSourceFileData(const QString& name, const QString& path) : OxElementData(name, true), m_path(path) {}

void OxSourceFileData::save(OxOutFile* file)
{
    OxElementData::save(file);
    file->writeStringSection(SectionPath, m_path);
    // Written only once set, so that the files of unchanged figures stay as
    // they were; a file without the section reads as unchanged.
    if (m_geometryChanged)
        file->writeBoolSection(SectionGeometryChanged, true);
}

bool OxSourceFileData::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionPath:
        m_path = file->readString();
        return true;
    case SectionGeometryChanged:
        m_geometryChanged = file->readBool();
        return true;
    default:
        return OxElementData::loadSection(file, id);
    }
}
