#pragma once

#include "oxcore_export.h"

#include <QPixmap>
#include <QString>

class OxContentFolder;

// One file of a content folder, as the content lists walk them.
class OXCORE_EXPORT OxContentFile {
public:
    OxContentFile(const OxContentFolder* folder, int index, const QString& name);

    QString getName() const { return m_name; }
    QString getFullPath() const;
    // The next file of the same folder, in name order; null after the last.
    OxContentFile* getNext() const;
    // The PNG picture of the file's base name beside it, else the style's file icon.
    QPixmap getIcon() const;

private:
    const OxContentFolder* m_folder;
    int m_index;
    QString m_name;
};
