#pragma once

#include <QMap>
#include <QString>

namespace oxtest {

// What the Python file tool `tool` (a script beside these tests) reads from
// `file`: the name=value lines its "read" command prints, by name.
QMap<QString, QString> fileToolFields(const QString& tool, const QString& file);

} // namespace oxtest
