/*
 * Converts file paths between QString and the file system's encoding through QFile.
 */
#include "oxcolladatext.h"

#include <QFile>

QByteArray OxColladaText::path(const QString& filename)
{
    return QFile::encodeName(filename);
}

QString OxColladaText::fromPath(const char* path)
{
    return QFile::decodeName(path);
}
