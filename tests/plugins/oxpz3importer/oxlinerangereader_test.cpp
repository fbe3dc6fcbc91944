#include "oxlinerangereader.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include "oxreaderror.h"
#include "oxtestfolder.h"

namespace {

// The lines of [begin, end) of `path`, each written back with a terminator
// behind it, as the OBJ reader does.
QStringList linesOf(const QString& path, qint64 begin, qint64 end)
{
    OxLineRangeReader reader(path, begin, end);
    QStringList lines;
    char* line = nullptr;
    size_t length = 0;
    while (reader.nextLine(line, length)) {
        line[length] = '\0';
        lines << QString::fromLatin1(line);
    }
    return lines;
}

// Cut where lineStartAfter cuts, the ranges of a file read one after the
// other give every line once, in order, also when a line is longer than the
// reader's buffer and the last has no line end.
TEST(OxLineRangeReaderTest, RangesCutAtLineStartsGiveEveryLineOnce)
{
    const QByteArray longLine(700 * 1024, 'x');
    const QByteArray text = "a\n\nbc\n" + longLine + "\nd e\r\nlast";
    OxTestFolder files;
    const QString path = files.write("lines.txt", text);
    const QStringList all{"a", "", "bc", QString::fromLatin1(longLine), "d e\r", "last"};
    EXPECT_EQ(linesOf(path, 0, text.size()), all);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const qint64 size = text.size();
    for (qint64 cut : {qint64(0), qint64(1), qint64(2), qint64(3), qint64(7), qint64(500 * 1024), size - 2, size}) {
        SCOPED_TRACE(cut);
        const qint64 start = OxLineRangeReader::lineStartAfter(file, cut);
        EXPECT_TRUE(start == 0 || start == size || text[int(start - 1)] == '\n');
        EXPECT_GE(start, cut);
        EXPECT_EQ(linesOf(path, 0, start) + linesOf(path, start, size), all);
    }
}

TEST(OxLineRangeReaderTest, AFileThatCannotBeReadIsAReadError)
{
    OxTestFolder files;
    EXPECT_THROW(OxLineRangeReader(files.filePath("missing.txt"), 0, 10), OxReadError);
    // A file that shrank after its ranges were cut.
    const QString path = files.write("short.txt", "a\nb\n");
    EXPECT_THROW(linesOf(path, 0, 100), OxReadError);
}

} // namespace
