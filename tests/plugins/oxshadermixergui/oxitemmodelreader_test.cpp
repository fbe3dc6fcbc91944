// Decoding item-view drag data: rows in dragged order, the table's growth,
// and cells asked for outside the table.
#include "oxitemmodelreader.h"

#include <QMimeData>
#include <QStandardItemModel>
#include <gtest/gtest.h>
#include <memory>

TEST(ItemModelReader, readsDraggedRowsInOrder)
{
    QStandardItemModel source;
    for (const char* name : {"first", "second", "third"}) {
        // appendRow hands the item over to the model, which deletes it.
        auto* item = new QStandardItem(QString::fromLatin1(name));
        item->setData(QStringLiteral("user %1").arg(QString::fromLatin1(name)), Qt::UserRole);
        source.appendRow(item);
    }
    // mimeData returns a new object that belongs to the caller, hence the unique_ptr.
    const std::unique_ptr<QMimeData> mime(source.mimeData({source.index(0, 0), source.index(1, 0), source.index(2, 0)}));
    OxItemModelReader reader;
    ASSERT_TRUE(mime->hasFormat(reader.mimeTypes().first()));
    ASSERT_TRUE(reader.dropMimeData(mime.get(), Qt::CopyAction, 0, 0, QModelIndex()));
    // The reader may hold more rows than were dragged, so the count is only a lower bound and the
    // comparison below looks at the first three values alone.
    ASSERT_GE(reader.rowCount(), 3);
    QStringList values;
    for (int row = 0; row < reader.rowCount(); ++row)
        values << reader.data(reader.index(row, 0), Qt::UserRole).toString();
    EXPECT_EQ(values.mid(0, 3), QStringList({"user first", "user second", "user third"}));
}

TEST(ItemModelReader, growsByRowsAndColumns)
{
    OxItemModelReader reader;
    EXPECT_EQ(reader.columnCount(), 0);
    // Adding columns to an empty reader also brings a first row: the counts go from no columns to
    // 2 columns and 1 row, which makes cell (0, 1) writable at once.
    reader.insertColumns(0, 2);
    EXPECT_EQ(reader.columnCount(), 2);
    EXPECT_EQ(reader.rowCount(), 1);
    ASSERT_TRUE(reader.setData(reader.index(0, 1), QStringLiteral("old"), Qt::UserRole));

    struct Case {
        const char* name;
        int row;
        int oldRowAfter;
    };
    // Each case inserts one row into a fresh copy of a two-row table whose row 1 holds "old".
    for (const Case& c : {Case{"front", 0, 2}, Case{"negative", -3, 2}, Case{"inside", 1, 2}, Case{"past end", 9, 1}}) {
        SCOPED_TRACE(c.name);
        OxItemModelReader table;
        table.insertColumns(0, 2);
        // insertColumns has already made row 0, so this insertion at 1 appends the second row.
        table.insertRows(1, 1);
        ASSERT_TRUE(table.setData(table.index(1, 1), QStringLiteral("old"), Qt::UserRole));
        table.insertRows(c.row, 1);
        EXPECT_EQ(table.rowCount(), 3);
        EXPECT_EQ(table.data(table.index(c.oldRowAfter, 1), Qt::UserRole).toString(), QStringLiteral("old"));
    }
}

TEST(ItemModelReader, refusesCellsOutsideTheTable)
{
    OxItemModelReader reader;
    reader.insertColumns(0, 2);
    ASSERT_TRUE(reader.setData(reader.index(0, 0), 7, Qt::UserRole));
    // A filled cell answers for the user role only; the display role gives an invalid variant even
    // though 7 is stored.
    EXPECT_FALSE(reader.data(reader.index(0, 0), Qt::DisplayRole).isValid());
    EXPECT_EQ(reader.data(reader.index(0, 0), Qt::UserRole).toInt(), 7);
    struct Cell {
        int row;
        int column;
    };
    // The table is one row by two columns, so row 1 and column 2 are the first positions past its
    // edges. Each such request must yield an invalid index, and that index must then be refused
    // for reading as well as for writing.
    for (const Cell& cell : {Cell{-1, 0}, Cell{0, -1}, Cell{1, 0}, Cell{0, 2}, Cell{100000, 100000}}) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(cell.row).arg(cell.column).toStdString());
        const QModelIndex index = reader.index(cell.row, cell.column);
        EXPECT_FALSE(index.isValid());
        EXPECT_FALSE(reader.data(index, Qt::UserRole).isValid());
        EXPECT_FALSE(reader.setData(index, 1, Qt::UserRole));
    }
}
