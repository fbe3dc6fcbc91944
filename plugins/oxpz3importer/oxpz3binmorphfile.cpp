/*
 * Reads morph offsets from a binary file in two stages: the constructor reads the table of entries
 * and closes the file, and readDeltas opens it again for the block of one entry. The object is
 * itself the QFile that both stages stream from. The table stays unchanged after construction, and
 * a failure to read it is kept as text, which readDeltas later hands out as its error.
 */
#include "oxpz3binmorphfile.h"

#include <QDataStream>

namespace oxpz3binmorphfile {

// The text is a length byte, so at most 255 characters, followed by Latin-1 bytes. A short read is
// put into the stream's status, which lets readTable check a whole entry with one test.
QString readShortString(QDataStream& in)
{
    quint8 length = 0;
    in >> length;
    QByteArray text(length, Qt::Uninitialized);
    if (length > 0 && in.readRawData(text.data(), length) != length)
        in.setStatus(QDataStream::ReadPastEnd);
    return QString::fromLatin1(text);
}

} // namespace oxpz3binmorphfile

OxPz3BinMorphFile::OxPz3BinMorphFile(const QString& path) : QFile(path)
{
    if (!open(QIODevice::ReadOnly)) {
        m_tableError = QStringLiteral("Cannot open the binary morph file %1").arg(path);
        return;
    }
    // A table that breaks off halfway leaves entries behind; they are dropped so that a partial
    // table is never searched.
    if (!readTable())
        m_items.clear();
    close();
}

bool OxPz3BinMorphFile::readTable()
{
    QDataStream in(this);
    in.setByteOrder(QDataStream::BigEndian);
    char magic[4] = {};
    if (in.readRawData(magic, 4) != 4 || qstrncmp(magic, "PZMD", 4) != 0) {
        m_tableError = QStringLiteral("%1 is not a binary morph file").arg(fileName());
        return false;
    }
    qint32 unused = 0;
    qint32 count = 0;
    in >> unused >> unused >> unused >> count;
    // Checked before reserve, so a wrong count can't ask for a huge list. The header's 20 bytes
    // are the magic and four integers; in a file of 120 bytes, (120 - 20) / 10 allows at most 10
    // entries.
    if (in.status() != QDataStream::Ok || count < 0 || count > (size() - HeaderSize) / MinItemSize) {
        m_tableError = QStringLiteral("The morph count of %1 does not fit in the file").arg(fileName());
        return false;
    }
    m_items.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        OxPz3BinMorphFileItem item;
        // The morph name comes before the actor name in the file, the reverse of the order in the
        // struct.
        item.morphName = oxpz3binmorphfile::readShortString(in);
        item.actorName = oxpz3binmorphfile::readShortString(in);
        in >> unused >> item.offset;
        if (in.status() != QDataStream::Ok) {
            m_tableError = QStringLiteral("The morph table of %1 ends early").arg(fileName());
            return false;
        }
        m_items.append(item);
    }
    return true;
}

bool OxPz3BinMorphFile::readDeltas(const QString& actorName, const QString& morphName, int vertexCount,
                                   QVector<OxPz3BinMorphDelta>& deltas, int& skipped, QString& error)
{
    deltas.clear();
    skipped = 0;
    // Points into m_items, which nothing changes during this call. With duplicate entries the
    // first one wins.
    const OxPz3BinMorphFileItem* found = nullptr;
    for (const OxPz3BinMorphFileItem& item : qAsConst(m_items)) {
        if (item.actorName == actorName && item.morphName == morphName) {
            found = &item;
            break;
        }
    }
    if (!found) {
        error = m_tableError.isEmpty() ? QStringLiteral("No morph %1 of %2 in %3").arg(morphName, actorName, fileName())
                                       : m_tableError;
        return false;
    }
    if (!open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot open the binary morph file %1").arg(fileName());
        return false;
    }
    const qint64 fileSize = size();
    QDataStream in(this);
    in.setByteOrder(QDataStream::BigEndian);
    qint32 count = -1;
    // The four bytes of the count must lie inside the file. If they don't, count keeps its -1 and
    // the next test rejects the block.
    if (found->offset >= HeaderSize && found->offset <= fileSize - 4 && seek(found->offset))
        in >> count;
    // The division keeps the check free of overflow. In a file of 1000 bytes with the block at
    // 900, (1000 - 900 - 4) / 16 allows 6 deltas.
    if (count < 0 || count > (fileSize - found->offset - 4) / DeltaSize) {
        error = QStringLiteral("The deltas of morph %1 of %2 do not fit in %3").arg(morphName, actorName, fileName());
        close();
        return false;
    }
    // QDataStream otherwise reads a float from 8 bytes; with single precision a delta is 4 + 3 * 4
    // = 16 bytes, as DeltaSize says.
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    deltas.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        OxPz3BinMorphDelta delta;
        qint32 vertex = 0;
        in >> vertex >> delta.x >> delta.y >> delta.z;
        delta.vertex = vertex;
        // With a vertexCount of 0 the upper bound is unknown and only negative indices are
        // skipped.
        if (vertex < 0 || (vertexCount > 0 && vertex >= vertexCount))
            ++skipped;
        else
            deltas.append(delta);
    }
    // The stream keeps its first error, so one test after the loop covers every delta.
    const bool complete = in.status() == QDataStream::Ok;
    close();
    if (!complete) {
        deltas.clear();
        error = QStringLiteral("The deltas of morph %1 of %2 end early in %3").arg(morphName, actorName, fileName());
    }
    return complete;
}
