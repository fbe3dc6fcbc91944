#include "oxitemmodelreader.h"

#include <algorithm>

namespace {
// Where count new entries go in a list of size: before a position inside it,
// at the end past it, at the front for 0 or less.
int itemModelReaderInsertAt(int position, int size)
{
    return position <= 0 ? 0 : std::min(position, size);
}
} // namespace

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
