/*
 * Joins two space-separated text files row by row into the expected class table, and renders GUIDs
 * as hex text for comparison with it.
 */
#include "registrationtable.h"

#include <QFile>
#include <QStringList>

namespace oxtest {
namespace {

// A file that can't be opened gives no rows, as an empty one does.
QList<QStringList> readRows(const QString& path)
{
    QList<QStringList> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            rows << line.split(QLatin1Char(' '));
    }
    return rows;
}

} // namespace

QVector<RegisteredClass> registrationTable()
{
    const QList<QStringList> texts = readRows(QStringLiteral(REGISTRATION_TABLE_PATH));
    const QList<QStringList> values = readRows(QStringLiteral(EXPECTED_GUIDS_PATH));
    QVector<RegisteredClass> table;
    // Row i of both files must name the same class; a mismatch or a row without exactly three
    // fields is left out. A doubled space adds an empty field.
    for (int i = 0; i < texts.size() && i < values.size(); ++i)
        if (texts[i].size() == 3 && values[i].size() == 3 && texts[i][0] == values[i][0])
            table.append({texts[i][0], texts[i][1], texts[i][2], values[i][2]});
    return table;
}

QString guidHex(const OxGUID& guid)
{
    QString hex;
    // Two digits per byte, zero padded: 10 becomes "0a".
    for (std::uint8_t byte : guid.bytes())
        hex += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
    return hex;
}

} // namespace oxtest
