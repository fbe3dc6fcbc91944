#pragma once

#include <QMap>
#include <QString>

class QIODevice;

// The two files that lead from a figure to its lip-sync configuration: the
// map of figure file names to configurations ("CR22LSC.ini") and the
// geometry a figure file names in its "figureResFile" line.
class ParloFigureFiles {
public:
    // Lower-case figure file name to `configurationFolder` + configuration name.
    static QMap<QString, QString> readConfigMap(QIODevice& device, const QString& configurationFolder);
    // The geometry path of the first "figureResFile" line with "/" separators;
    // empty when there is none.
    static QString scanGeometryPath(QIODevice& device);
    // The last "/"-separated part of `path`, lower-cased: the key of the map.
    static QString mapKey(const QString& path);
};
