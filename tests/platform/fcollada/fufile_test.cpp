/*
 * Exercises files in a real temporary folder: block reads and writes that are started and then
 * waited for, plain writes, truncation, exclusive creation and faults set on purpose. The transfer
 * loops wait for each started block before using its buffer again, and block sizes must be
 * multiples of 64. The faults are one record shared by all files, so the fixture clears it before
 * and after each test.
 */
#include "fufile.h"

#include <cerrno>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "fuerror.h"

namespace {

class FUFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the six X characters, so this must be a writable
        // array and not a pointer to a literal.
        char folder[] = "/tmp/fufile_testXXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        FUFile::TestFaults() = FUFile::Faults();
    }
    void TearDown() override
    {
        FUFile::TestFaults() = FUFile::Faults();
        // The file goes first, because rmdir removes only empty folders. Where a test left no
        // file, the call merely fails.
        std::remove(path().c_str());
        rmdir(m_folder.c_str());
    }
    std::string path() const { return m_folder + "/file.bin"; }

    void writeFile(const std::string& bytes)
    {
        FILE* file = std::fopen(path().c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    std::string readFile() const
    {
        std::string bytes;
        FILE* file = std::fopen(path().c_str(), "rb");
        // A missing file reads as empty text, just like an empty one.
        if (file == nullptr)
            return bytes;
        char buffer[4096];
        size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
            bytes.append(buffer, count);
        std::fclose(file);
        return bytes;
    }

    std::string m_folder;
};

TEST_F(FUFileTest, BlockReadingGivesFullChunksAndAShortLastOne)
{
    // Two full buffers and 1000 bytes more, 263144 in all. The letters repeat every 26 bytes,
    // which does not divide 131072, so a repeated or swapped chunk would show in the comparison.
    std::string contents(131072 * 2 + 1000, '\0');
    for (size_t i = 0; i < contents.size(); ++i)
        contents[i] = char('a' + i % 26);
    writeFile(contents);

    FUFile file;
    ASSERT_TRUE(file.Open(path(), FUFile::ASYNC_READ));
    EXPECT_EQ(file.GetLength(), contents.size());
    std::vector<char> buffer(131072);
    std::vector<long> chunks;
    std::string read;
    for (;;) {
        ASSERT_TRUE(file.StartRead(buffer.data(), buffer.size()));
        const long count = file.WaitForRead();
        // A negative count means a failed read, and zero means the end of the file.
        ASSERT_GE(count, 0);
        if (count == 0)
            break;
        chunks.push_back(count);
        read.append(buffer.data(), size_t(count));
    }
    EXPECT_EQ(chunks, (std::vector<long>{131072, 131072, 1000}));
    EXPECT_EQ(read, contents);
}

TEST_F(FUFileTest, BlockWritingPadsToSixtyFourAndTruncatesToTheText)
{
    const std::string text(65536 + 17, 'x');
    // The text has 65553 bytes and the block 65600. The filler differs from the text, so padding
    // left in the file would be noticed.
    std::vector<char> block(65536 + 64, '#');
    std::copy(text.begin(), text.end(), block.begin());

    FUFile file;
    ASSERT_TRUE(file.Open(path(), FUFile::ASYNC_WRITE));
    ASSERT_TRUE(file.StartWrite(block.data(), 65536));
    ASSERT_TRUE(file.WaitForWrite());
    ASSERT_TRUE(file.StartWrite(block.data() + 65536, 64)); // 17 bytes of text, 47 of padding
    ASSERT_TRUE(file.WaitForWrite());
    // Cuts the 47 bytes of padding off again, from 65600 down to 65553.
    ASSERT_TRUE(file.Truncate(text.size()));
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(readFile(), text);
}

TEST_F(FUFileTest, BlocksThatAreNoMultipleOfSixtyFourAreRefused)
{
    std::vector<char> block(100, 'x');
    int failures = 0;
    FUError::SetAssertionFailedCallback([&failures](const char*, int, const char*) { ++failures; });
    FUFile writer;
    ASSERT_TRUE(writer.Open(path(), FUFile::ASYNC_WRITE));
    // 100 is 64 plus 36, so the block is refused through the kit's assertion, which the callback
    // counts.
    EXPECT_FALSE(writer.StartWrite(block.data(), 100));
    writer.Close();
    FUFile reader;
    // Opening for writing has already created the file, so it can be read although nothing was
    // written.
    ASSERT_TRUE(reader.Open(path(), FUFile::ASYNC_READ));
    EXPECT_FALSE(reader.StartRead(block.data(), 100));
    FUError::SetAssertionFailedCallback(nullptr);
    EXPECT_EQ(failures, 2);
}

TEST_F(FUFileTest, UnopenableFilesAreReported)
{
    FUFile file;
    EXPECT_FALSE(file.Open(m_folder + "/missing/file.bin", FUFile::ASYNC_READ));
    EXPECT_FALSE(file.Open(m_folder + "/missing/file.bin", FUFile::ASYNC_WRITE));
    // The system lets a folder be opened for reading, so Open has to tell it from a file itself.
    EXPECT_FALSE(file.Open(m_folder, FUFile::ASYNC_READ)); // a folder
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(FUFileTest, CreatingNeverOpensAFileThatIsThere)
{
    writeFile("someone else's");
    FUFile file;
    EXPECT_FALSE(file.Create(path()));
    // The kept error number lets a caller tell a taken name from other failures.
    EXPECT_EQ(file.GetError(), EEXIST);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(readFile(), "someone else's");

    std::remove(path().c_str());
    // The same object can be used again after a failed Create.
    ASSERT_TRUE(file.Create(path()));
    std::vector<char> block(64, 'x');
    EXPECT_TRUE(file.StartWrite(block.data(), block.size()));
    EXPECT_TRUE(file.WaitForWrite());
    // A plain write takes any length, here 4 bytes after the block of 64.
    EXPECT_TRUE(file.Write("tail", 4));
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(readFile(), std::string(64, 'x') + "tail");
}

TEST_F(FUFileTest, TheTestSeamFailsTheNthWriteTheTruncateOrTheClose)
{
    std::vector<char> block(64, 'x');
    struct FaultCase {
        FUFile::Faults faults;
        bool writesOk;
        bool truncateOk;
    };
    // The faults are the number of the write that fails, counted from 1 with 0 for none, then
    // whether the truncation and the closing fail. In the first case the second of three writes
    // fails, yet the truncation still succeeds.
    const std::vector<FaultCase> cases = {
        {{2, false, false}, false, true},
        {{0, true, false}, true, false},
        {{0, false, true}, true, true},
    };
    for (const FaultCase& c : cases) {
        FUFile::TestFaults() = c.faults;
        FUFile file;
        ASSERT_TRUE(file.Open(path(), FUFile::ASYNC_WRITE));
        bool writesOk = true;
        for (int i = 0; i < 3; ++i) {
            file.StartWrite(block.data(), block.size());
            // The wait stands on the left of the && so that it still runs after an earlier write
            // has failed.
            writesOk = file.WaitForWrite() && writesOk;
        }
        EXPECT_EQ(writesOk, c.writesOk);
        EXPECT_EQ(file.Truncate(100), c.truncateOk);
        EXPECT_FALSE(file.Close()); // every case fails the file as a whole
    }
    FUFile::TestFaults() = FUFile::Faults();
    FUFile file;
    ASSERT_TRUE(file.Open(path(), FUFile::ASYNC_WRITE));
    EXPECT_TRUE(file.StartWrite(block.data(), block.size()));
    // The write was not waited for, so Close meets it still pending and must report success all
    // the same.
    EXPECT_TRUE(file.Close());
}

} // namespace
