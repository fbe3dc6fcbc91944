#include "oxitemmodelreader.h"

#include <QBuffer>
#include <QDataStream>
#include <QMimeData>
#include <QSet>
#include <algorithm>

namespace {
// The largest cell address a drag may name; catalogue drags hold a few rows.
const int kItemModelReaderMaxRow = 4096;
const int kItemModelReaderMaxColumn = 64;

// True for the value types a catalogue row may carry: types that Qt reads
// without reserving room for a count taken from the data (lists, vectors,
// fonts and icons do, so a forged count exhausts memory or time). Among user types only
// the brick factory, which reads two strings.
bool itemModelReaderReadsSafely(QDataStream& stream)
{
    static const QSet<quint32> types = {QMetaType::UnknownType, QMetaType::Bool,      QMetaType::Int,        QMetaType::UInt,
                                        QMetaType::LongLong,    QMetaType::ULongLong, QMetaType::Double,     QMetaType::Float,
                                        QMetaType::QChar,       QMetaType::QString,   QMetaType::QByteArray, QMetaType::QSize,
                                        QMetaType::QColor};
    quint32 type = 0;
    qint8 isNull = 0;
    stream >> type >> isNull;
    if (type != QMetaType::User)
        return types.contains(type);
    QByteArray name;
    stream >> name;
    // Written as a C string: the name and its terminating zero.
    return name == QByteArrayLiteral("OxBrickFactory") + '\0';
}

// True when the item-model data list reads to its end, holds only the value
// types above and names only cells inside the bounds above.
bool itemModelReaderDataIsSane(const QByteArray& encoded)
{
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    while (!stream.atEnd()) {
        int row = -1;
        int column = -1;
        quint32 count = 0;
        stream >> row >> column >> count;
        if (stream.status() != QDataStream::Ok || row < 0 || row > kItemModelReaderMaxRow || column < 0 ||
            column > kItemModelReaderMaxColumn)
            return false;
        for (quint32 i = 0; i < count; ++i) {
            int role = 0;
            stream >> role;
            const qint64 start = buffer.pos();
            if (!itemModelReaderReadsSafely(stream) || !buffer.seek(start))
                return false;
            QVariant value;
            stream >> value;
            if (stream.status() != QDataStream::Ok)
                return false;
        }
    }
    return true;
}

int itemModelReaderInsertAt(int position, int size)
{
    return position <= 0 ? 0 : std::min(position, size);
}
} // namespace

bool OxItemModelReader::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column, const QModelIndex& parent)
{
    // The inherited decoding trusts the cell addresses in the data, which may
    // come from any application: a negative or huge one writes out of bounds.
    if (!data || !itemModelReaderDataIsSane(data->data(mimeTypes().value(0))))
        return false;
    return QAbstractItemModel::dropMimeData(data, action, row, column, parent);
}

bool OxItemModelReader::holdsCell(int row, int column) const
{
    return row >= 0 && row < m_rows.size() && column >= 0 && column < m_rows.at(row).size();
}

QModelIndex OxItemModelReader::index(int row, int column, const QModelIndex&) const
{
    return holdsCell(row, column) ? createIndex(row, column) : QModelIndex();
}

QModelIndex OxItemModelReader::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int OxItemModelReader::rowCount(const QModelIndex&) const
{
    return m_rows.size();
}

int OxItemModelReader::columnCount(const QModelIndex&) const
{
    return m_rows.isEmpty() ? 0 : m_rows.first().size();
}

QVariant OxItemModelReader::data(const QModelIndex& index, int role) const
{
    if (!holdsCell(index.row(), index.column()))
        return QVariant();
    return m_rows.at(index.row()).at(index.column()).value(role);
}

bool OxItemModelReader::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!holdsCell(index.row(), index.column()))
        return false;
    m_rows[index.row()][index.column()].insert(role, value);
    emit dataChanged(index, index);
    return true;
}

bool OxItemModelReader::insertRows(int row, int count, const QModelIndex&)
{
    if (count <= 0)
        return true;
    const QVector<Cell> emptyRow(std::max(columnCount(), 1));
    m_rows.insert(itemModelReaderInsertAt(row, m_rows.size()), count, emptyRow);
    return true;
}

bool OxItemModelReader::insertColumns(int column, int count, const QModelIndex&)
{
    if (count <= 0)
        return true;
    if (m_rows.isEmpty()) {
        m_rows.append(QVector<Cell>(count));
        return true;
    }
    const int at = itemModelReaderInsertAt(column, columnCount());
    for (QVector<Cell>& cells : m_rows)
        cells.insert(std::min(at, cells.size()), count, Cell());
    return true;
}
