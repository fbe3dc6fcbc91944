/*
 * Parses two small text formats: lines that pair a figure file with a configuration, and the line
 * of a figure file that names its geometry.
 */
#include "parlofigurefiles.h"

#include <QIODevice>
#include <QTextStream>

QMap<QString, QString> ParloFigureFiles::readConfigMap(QIODevice& device, const QString& configurationFolder)
{
    QMap<QString, QString> map;
    QTextStream in(&device);
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList parts = line.simplified().split(QLatin1String(" = "));
        // "A.cr2 = B.ini" stores "a.cr2" with the folder plus "B.ini". A line without " = " stores
        // the folder alone, and a repeated name keeps its last line.
        map[parts.at(0).toLower()] = configurationFolder + parts.value(1);
    }
    return map;
}

QString ParloFigureFiles::scanGeometryPath(QIODevice& device)
{
    QTextStream in(&device);
    QString line;
    while (in.readLineInto(&line)) {
        if (!line.contains(QLatin1String("figureResFile")))
            continue;
        // Takes everything after the first space, so a path with spaces stays whole: figureResFile
        // ":Geo:My Fig.obj" becomes /Geo/My Fig.obj.
        QString path = line.simplified().section(QLatin1Char(' '), 1);
        path.replace(QLatin1Char(':'), QLatin1Char('/')).replace(QLatin1Char('\\'), QLatin1Char('/'));
        return path.remove(QLatin1Char('"'));
    }
    return QString();
}

QString ParloFigureFiles::mapKey(const QString& path)
{
    return path.section(QLatin1Char('/'), -1).toLower();
}
