/*
 * A file entry stores only its name and index and asks the folder that made it for its path and
 * its successor, so that folder must outlive it.
 */
#include "oxcontentfile.h"

#include "oxcontentfolder.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>

OxContentFile::OxContentFile(const OxContentFolder* folder, int index, const QString& name)
    : m_folder(folder), m_index(index), m_name(name)
{
}

QString OxContentFile::getFullPath() const
{
    return m_folder->getFullPath() + QLatin1Char('/') + m_name;
}

OxContentFile* OxContentFile::getNext() const
{
    return m_folder->getFile(m_index + 1);
}

QPixmap OxContentFile::getIcon() const
{
    const QFileInfo file(getFullPath());
    // Only the last suffix is replaced: "hero.v2.pz3" looks for "hero.v2.png".
    const QString picture = file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral(".png");
    QPixmap icon;
    if (QFileInfo(picture).isFile() && icon.load(picture))
        return icon;
    // Without a QApplication there is no widget style to ask for an icon.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return QPixmap();
    const int size = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    return QApplication::style()->standardIcon(QStyle::SP_FileIcon).pixmap(size, size);
}
