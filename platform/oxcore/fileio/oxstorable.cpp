/*
 * Derives a storable's extension and path from its file name, and keeps its three strings in one
 * scene file section.
 */
#include "oxstorable.h"

#include "oxinfile.h"
#include "oxoutfile.h"

#include <QDir>
#include <QFileInfo>

OxStorable::OxStorable(const QString& name) : OxBase(nullptr, name) {}

QString OxStorable::getExtension() const
{
    return QFileInfo(m_filename).suffix();
}

QString OxStorable::getStorablePath() const
{
    return m_overridePath.isEmpty() ? m_storablePath : m_overridePath;
}

void OxStorable::setStorablePath(const QString& folder)
{
    const QString file = m_filename.isEmpty() ? getName() : QFileInfo(m_filename).fileName();
    // Folder "data/a" with file "/x/m.bin" gives "data/a/m.bin"; an empty folder gives the rooted
    // "/m.bin".
    m_storablePath = QDir::cleanPath(folder + QLatin1Char('/') + file);
}

void OxStorable::save(OxOutFile* file)
{
    OxBase::save(file);
    file->startSection(SectionStorable);
    file->writeString(m_filename);
    file->writeString(m_storablePath);
    file->writeString(m_overridePath);
    file->endSection();
}

bool OxStorable::loadSection(OxInFile* file, short id)
{
    if (id != SectionStorable)
        return OxBase::loadSection(file, id);
    // Same order as the writes in save(); a swap would load one path into another's field.
    m_filename = file->readString();
    m_storablePath = file->readString();
    m_overridePath = file->readString();
    return true;
}
