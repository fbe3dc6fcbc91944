#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace oxtest {

// The lines of a written COLLADA file with the times it was created and
// modified each replaced by "(date)", so that two exports of one scene
// compare line by line. A file that does not open fails the running test.
QList<QByteArray> undatedColladaLines(const QString& path);

} // namespace oxtest
