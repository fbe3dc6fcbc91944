#pragma once

#include "oxtutorialxml.h"

#include <QPixmap>
#include <QString>

class OxContentFolder;

// The tutorial catalogue "TutorialsDB.xml" of the tutorials folder, yielded
// one entry at a time.
class OxStartupTutorialContent {
public:
    virtual ~OxStartupTutorialContent();

    // True when a catalogue with at least one tutorial entry was loaded.
    bool loadTutorials();
    // The current entry's script path, icon and description, then moves on;
    // false for an entry whose file is not in the folder or that has no
    // description, and after the last.
    bool nextTutorial(QString& path, QPixmap& icon, QString& description);

private:
    QList<OxTutorialXml::CatalogueEntry> m_entries;
    int m_current = 0;
    OxContentFolder* m_folder = nullptr;
    QString m_folderPath;
};
