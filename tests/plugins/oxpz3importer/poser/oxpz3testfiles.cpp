#include "oxpz3testfiles.h"

#include "oxapp.h"
#include "oxfileiosettings.h"
#include "oxpz3importer.h"

#include <QFile>
#include <zlib.h>

namespace oxpz3test {

unsigned importFile(OxPZ3Importer& importer, const QString& path)
{
    return importer.read(path, OxFileIOSettings());
}

QString takeLog()
{
    static qint64 readSoFar = 0;
    QFile file(oxApp->getLogFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    file.seek(readSoFar);
    const QByteArray text = file.readAll();
    readSoFar += text.size();
    return QString::fromUtf8(text);
}

} // namespace oxpz3test
