#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QIODevice;

// The primitives of the shader builder's binary files: little-endian int32
// and texts stored as their length and their Latin-1 bytes, -1 for no text.

// The longest text a file may hold, either way.
constexpr qint32 maxStreamTextBytes = 0x10000;

// Both readers throw OxReadError when the data ends early or a text length is
// damaged: negative other than -1, above the limit or past the data.
qint32 readInt32(QIODevice* device);
void writeInt32(qint32 value, QIODevice* device);
// No text gives the null text; a stored zero byte ends the text.
QString readString(QIODevice* device);
// A null text is written as no text; false, with nothing written, for a text
// over the limit.
bool writeString(QIODevice* device, const QByteArray& text);
// A text of a block record: an empty or null text is written with length 0.
bool writeBlockText(QIODevice* device, const QString& text);
// Whether `text` is short enough for writeString.
bool fitsStream(const QString& text);

// A count read from the stream: throws OxReadError when it is negative or
// when that many records of `minimumRecordBytes` cannot follow.
qint32 readCount(QIODevice* device, qint32 minimumRecordBytes);
