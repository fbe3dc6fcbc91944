/*
 * Checks OxFileIO's file copy and folder test on real files in a temporary folder, which
 * QTemporaryDir removes at the end of each test. Contents are read back after each call, so a
 * failed call must also prove that it left existing files unchanged.
 */
#include "oxfileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // The marker text sets a file that cannot be opened apart from one that is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void write(const QString& path, const QByteArray& content)
{
    // The file is closed when this object goes out of scope, so the content is on disk before the
    // caller goes on to copy it.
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
    // With true as the third argument an existing destination makes the copy fail; with false it
    // is replaced.
    EXPECT_FALSE(OxFileIO::copyFile(source, copy, true));
    EXPECT_EQ(contentOf(copy), QByteArray("older"));
    EXPECT_TRUE(OxFileIO::copyFile(source, copy, false));
    EXPECT_EQ(contentOf(copy), QByteArray("picture"));

    // A source that cannot be read must not cost the destination its content, so "picture" has to
    // survive.
    EXPECT_FALSE(OxFileIO::copyFile(dir.filePath(QStringLiteral("missing.png")), copy, false));
    EXPECT_EQ(contentOf(copy), QByteArray("picture"));
    const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/Copy.png"));
    EXPECT_FALSE(OxFileIO::copyFile(source, nowhere, false));
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST(OxFileIOPath, ReportsAndOptionallyCreatesFolders)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString nested = dir.filePath(QStringLiteral("maps/skin"));
    EXPECT_TRUE(OxFileIO::pathExists(folder.path(), false));
    EXPECT_FALSE(OxFileIO::pathExists(nested, false));
    // Asking with false must not create the folder as a side effect; with true both missing
    // levels, maps and skin, are made.
    EXPECT_FALSE(QFileInfo::exists(nested));
    EXPECT_TRUE(OxFileIO::pathExists(nested, true));
    EXPECT_TRUE(QFileInfo(nested).isDir());

    // A file in the way is no folder and is left alone.
    const QString file = dir.filePath(QStringLiteral("plain.txt"));
    write(file, "text");
    EXPECT_FALSE(OxFileIO::pathExists(file, true));
    EXPECT_EQ(contentOf(file), QByteArray("text"));
}

} // namespace
