/*
 * Loads the first tutorial catalogue that has entries and hands them out in order. loadTutorials
 * sets the folder, its path and the cursor that nextTutorial reads, so it has to succeed first.
 */
#include "oxstartuptutorialcontent.h"

#include "oxcontentfolder.h"
#include "oxtutorialsfolders.h"

#include <QFile>

OxStartupTutorialContent::~OxStartupTutorialContent() = default;

bool OxStartupTutorialContent::loadTutorials()
{
    for (OxContentFolder* folder : OxTutorialsFolders::all()) {
        if (!folder->filesAreLoaded())
            folder->loadFiles();
        m_folder = folder;
        m_folderPath = folder->getFullPath();
        QFile file(m_folderPath + QStringLiteral("/TutorialsDB.xml"));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        m_entries = OxTutorialXml::readCatalogue(file.readAll());
        m_current = 0;
        if (!m_entries.isEmpty())
            return true;
    }
    return false;
}

bool OxStartupTutorialContent::nextTutorial(QString& path, QPixmap& icon, QString& description)
{
    if (m_current >= m_entries.size())
        return false;
    // The cursor moves before the entry is checked, so a false result still uses the entry up and
    // the next call takes the following one.
    const OxTutorialXml::CatalogueEntry& entry = m_entries[m_current++];
    if (!entry.hasFilename)
        return false;
    path = m_folderPath + QLatin1Char('/') + entry.filename;
    for (OxContentFile* file = m_folder ? m_folder->getFirstFile() : nullptr; file; file = file->getNext()) {
        if (file->getName() != entry.filename)
            continue;
        // Path and icon are already set if the description is missing, so the outputs count only
        // when the result is true.
        icon = file->getIcon();
        if (!entry.hasDescription)
            return false;
        description = entry.description;
        return true;
    }
    return false;
}
