/*
 * Keeps one temporary path per suffix in a process-wide map, overwrites that file on each call and
 * deletes the mapped files at exit.
 */
#include "oxfuzzinput.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
QHash<QString, QString>& fuzzInputPaths()
{
    static QHash<QString, QString> paths;
    return paths;
}

void removeFuzzInputs()
{
    for (const QString& path : fuzzInputPaths())
        QFile::remove(path);
}
} // namespace

QString OxFuzzInput::write(const uint8_t* data, size_t size, const char* suffix)
{
    if (size > MaxSize)
        return QString();
    QHash<QString, QString>& paths = fuzzInputPaths();
    const QString key = QString::fromLatin1(suffix);
    if (!paths.contains(key)) {
        // The map is built before this registration, so at exit the handler runs before the map is
        // destroyed.
        if (paths.isEmpty())
            std::atexit(removeFuzzInputs);
        paths.insert(key,
                     QDir::temp().filePath(QStringLiteral("nuvora-fuzz-%1.%2").arg(static_cast<qlonglong>(getpid())).arg(key)));
    }
    const QString path = paths.value(key);
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return QString();
    const bool written = std::fwrite(data, 1, size, file) == size;
    // Closing comes first, so a short write still closes the file; a failed flush gives an empty
    // path.
    return std::fclose(file) == 0 && written ? path : QString();
}
