#pragma once

#include <QByteArray>
#include <QString>

namespace oxtest {

// The bytes of the file at `path`; empty when it cannot be read.
QByteArray fileBytes(const QString& path);
// The bytes of the file at `path`; a file that cannot be read fails the
// calling test.
QByteArray existingFileBytes(const QString& path);
// Writes `bytes` over the file at `path`, making its folder first; a file
// that cannot be opened fails the calling test.
void writeFileBytes(const QString& path, const QByteArray& bytes);

} // namespace oxtest
