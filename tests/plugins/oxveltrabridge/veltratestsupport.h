#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <QStringList>

namespace veltratest {

// Runs the Python reader and writer of the bridge's chunks with `arguments`.
QString runChunkScript(const QStringList& arguments);
// The chunks in `bytes` as the Python reader parses them.
QJsonArray parsedChunks(const QByteArray& bytes);
// The chunks Python writes as the Veltra application's for `caseName`.
QByteArray incomingChunks(const QString& caseName);

} // namespace veltratest
