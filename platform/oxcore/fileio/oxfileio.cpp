#include "oxfileio.h"

int OxFileIO::fileNameStart(const QString& path)
{
    return std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1;
}

int OxFileIO::extensionDot(const QString& path)
{
    const int start = fileNameStart(path);
    const int dot = path.lastIndexOf('.');
    return dot > start ? dot : -1;
}

QString OxFileIO::getFileExtension(const QString& path)
{
    const int dot = extensionDot(path);
    return dot < 0 ? QString() : path.mid(dot + 1);
}

QString OxFileIO::getShortFileName(const QString& path)
{
    return path.mid(fileNameStart(path));
}

QString OxFileIO::getFilePath(const QString& path)
{
    const int start = fileNameStart(path);
    if (start == 0)
        return QString();
    QString folder = path.left(start - 1);
    if (folder.isEmpty() || folder.endsWith(':'))
        folder = path.left(start);
    return folder;
}

QString OxFileIO::getBaseFileName(const QString& path)
{
    const int start = fileNameStart(path);
    const int dot = extensionDot(path);
    return path.mid(start, dot < 0 ? -1 : dot - start);
}

QString OxFileIO::changeFileExtension(const QString& path, const QString& extension)
{
    const int dot = extensionDot(path);
    const QString stem = dot < 0 ? path : path.left(dot);
    return extension.isEmpty() ? stem : stem + '.' + extension;
}
