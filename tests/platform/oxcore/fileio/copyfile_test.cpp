#include "oxfileio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(OxFileIOCopy, CopiesWholeOrLeavesTheDestinationAlone)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString source = dir.filePath(QStringLiteral("Source.png"));
    const QString copy = dir.filePath(QStringLiteral("Copy.png"));
    write(source, "picture");
    EXPECT_TRUE(OxFileIO::copyFile(source, copy, false));
    EXPECT_EQ(contentOf(copy), QByteArray("picture"));

    write(copy, "older");
    EXPECT_FALSE(OxFileIO::copyFile(source, copy, true));
    EXPECT_EQ(contentOf(copy), QByteArray("older"));
    EXPECT_TRUE(OxFileIO::copyFile(source, copy, false));
    EXPECT_EQ(contentOf(copy), QByteArray("picture"));

    EXPECT_FALSE(OxFileIO::copyFile(dir.filePath(QStringLiteral("missing.png")), copy, false));
    EXPECT_EQ(contentOf(copy), QByteArray("picture"));
    const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/Copy.png"));
    EXPECT_FALSE(OxFileIO::copyFile(source, nowhere, false));
    EXPECT_FALSE(QFile::exists(nowhere));
}

} // namespace
