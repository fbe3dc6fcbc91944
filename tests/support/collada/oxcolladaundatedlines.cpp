/*
 * Splits a file into lines and replaces each line that holds a creation or modification time as a
 * whole, so line positions still match.
 */
#include "oxcolladaundatedlines.h"

#include <QFile>

#include <gtest/gtest.h>

namespace oxtest {

QList<QByteArray> undatedColladaLines(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    for (QByteArray& line : lines) {
        if (line.contains("<created>") || line.contains("<modified>"))
            line = "(date)";
    }
    return lines;
}

} // namespace oxtest
