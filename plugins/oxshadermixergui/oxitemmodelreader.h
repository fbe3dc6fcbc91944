#pragma once

#include <QAbstractItemModel>
#include <QMap>
#include <QVariant>
#include <QVector>

// A flat table that only decodes the data of an item-view drag: the
// inherited dropMimeData fills it, the caller reads column 0. The data may
// come from any application, so every cell access is checked.
class OxItemModelReader : public QAbstractItemModel {
public:
    OxItemModelReader() = default;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    // Decodes only data whose cells all lie in a bounded table; anything
    // else leaves the table empty and returns false.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column, const QModelIndex& parent) override;

private:
    using Cell = QMap<int, QVariant>;
    bool holdsCell(int row, int column) const;
    QVector<QVector<Cell>> m_rows;
};
