/*
 * Runs the Python tool's "read" command and parses its printed lines into a map.
 */
#include "filetoolfields.h"

#include "oxtesthelpers.h"

#include <gtest/gtest.h>

namespace oxtest {

QMap<QString, QString> fileToolFields(const QString& tool, const QString& file)
{
    const ProcessResult result = runProgram(QStringLiteral("python3"), {tool, QStringLiteral("read"), file});
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    QMap<QString, QString> fields;
    // Only the first '=' splits: "a=b=c" gives a the value "b=c". A repeated name keeps its last
    // value.
    for (const QString& line : result.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        fields.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    return fields;
}

} // namespace oxtest
