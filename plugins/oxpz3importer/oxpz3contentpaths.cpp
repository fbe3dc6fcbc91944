// Files that a Poser file refers to, by paths written for another machine.
#include "oxpz3importer.h"

#include "oxapp.h"

#include <QFileInfo>

bool OxPZ3Importer::findRuntimeFile(const QString& path, QString& resolved)
{
    const auto exists = [&resolved](const QString& candidate) {
        if (!QFileInfo(candidate).isFile())
            return false;
        resolved = candidate;
        return true;
    };
    QString p = path;
    if (p.contains(QLatin1String(":\\"))) {
        p.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (exists(p))
            return true;
        const int at = qMax(p.indexOf(QLatin1String("/runtime/")), p.indexOf(QLatin1String(":runtime/")));
        p = at >= 0 ? p.mid(at) : p.mid(2);
    } else {
        p.replace(QLatin1Char('\\'), QLatin1Char('/')).replace(QLatin1Char(':'), QLatin1Char('/'));
        if (!p.startsWith(QLatin1Char('/')))
            p.prepend(QLatin1Char('/'));
    }
    if (!m_contentFolder.isEmpty() && exists(m_contentFolder + p))
        return true;
    return exists(oxApp->getDocumentsPath() + QLatin1String("/content") + p);
}
