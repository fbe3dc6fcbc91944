/*
 * Checks the text reader on plain and gzip files through its three ways of reading: split into
 * tokens, one raw line, or many whole lines at once. Most tests write a file, open it, read to the
 * end and compare with the expected content. Where plain and gzip copies of the same bytes are
 * read, both must give the same lines. The last tests cover files that do not open and a gzip
 * stream that breaks off.
 */
#include "oxreaderror.h"
#include "oxtestfolder.h"
#include "oxtextinputfile.h"

#include <QByteArray>
#include <QFile>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class OxTextInputFileTest : public ::testing::Test {
protected:
    // Every line of the file as its list of tokens.
    static std::vector<std::vector<std::string>> readAll(OxTextInputFile& file)
    {
        std::vector<std::vector<std::string>> lines;
        char* tokens[OxTextInputFile::MaxTokens];
        while (!file.atEnd()) {
            // Starting at -1 shows that getLine() sets the count, since an empty line must give 0.
            // The tokens are copied into strings before the next line is read.
            int count = -1;
            EXPECT_TRUE(file.getLine(tokens, count));
            lines.emplace_back(tokens, tokens + count);
        }
        return lines;
    }

    OxTestFolder dir;
};

using Lines = std::vector<std::vector<std::string>>;

// Holds a CR LF line end, an empty line, leading and repeated blanks, a tab and a last line
// without an end.
const QByteArray kSample = "v 1 2 3\r\n\n  f\t1 2  3 \nlast line";
const Lines kSampleLines = {{"v", "1", "2", "3"}, {}, {"f", "1", "2", "3"}, {"last", "line"}};

TEST_F(OxTextInputFileTest, SplitsLinesAtWhitespaceWithEmptyLinesCountingZero)
{
    OxTextInputFile file(dir.write("a.obj", kSample), false, true);
    ASSERT_TRUE(file.open());
    EXPECT_EQ(readAll(file), kSampleLines);
    char* tokens[OxTextInputFile::MaxTokens];
    int count = -1;
    // Past the end the call fails and sets the count to 0, but that is no read error.
    EXPECT_FALSE(file.getLine(tokens, count));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(file.errorString().isEmpty());
}

TEST_F(OxTextInputFileTest, RawLinesArriveUnsplitFromPlainAndGzipFiles)
{
    const std::vector<std::string> expected = {"v 1 2 3\r", "", "  f\t1 2  3 ", "last line"};
    for (const QString& path : {dir.write("a.obj", kSample), dir.writeGzip("a.obz", kSample)}) {
        OxTextInputFile file(path, false, true);
        ASSERT_TRUE(file.open());
        std::vector<std::string> lines;
        char* line = nullptr;
        size_t length = 0;
        while (file.getRawLine(line, length)) {
            // The line end is not part of the line, though a CR before it is, and a terminating
            // zero follows the counted characters.
            EXPECT_EQ(line[length], '\0');
            lines.emplace_back(line, length);
        }
        EXPECT_EQ(lines, expected) << path.toStdString();
    }
}

TEST_F(OxTextInputFileTest, GzipIsDecompressedWhetherAnnouncedOrNot)
{
    const QString path = dir.writeGzip("a.obz", kSample);
    // The second constructor argument announces gzip; without it the reader has to recognise the
    // format from the file.
    for (bool announced : {true, false}) {
        OxTextInputFile file(path, announced, true);
        ASSERT_TRUE(file.open());
        EXPECT_EQ(readAll(file), kSampleLines) << "announced " << announced;
    }
}

TEST_F(OxTextInputFileTest, LinesLongerThanTheReadBufferArriveWhole)
{
    QByteArray content;
    std::vector<std::string> expected;
    // Gives one line of 200 words with 3000 to 3199 letters, about 620,000 bytes. The word count
    // stays below the token limit, so nothing may be dropped.
    for (int i = 0; i < 200; ++i) {
        const std::string word(3000 + i, static_cast<char>('a' + i % 26));
        content += QByteArray::fromStdString(word) + ' ';
        expected.push_back(word);
    }
    content += "\nnext";
    for (const QString& path : {dir.write("long.obj", content), dir.writeGzip("long.obz", content)}) {
        OxTextInputFile file(path, false, true);
        ASSERT_TRUE(file.open());
        EXPECT_EQ(readAll(file), (Lines{expected, {"next"}}));
    }
}

TEST_F(OxTextInputFileTest, WholeLinesArriveTogetherAndHandedBackTextArrivesAgain)
{
    // Enough lines for many reads, so that reads cut lines in two; the last has no line end.
    QByteArray content;
    for (int i = 0; i < 40000; ++i)
        content += "f " + QByteArray::number(i) + "/" + QByteArray::number(i * 7) + "\n";
    content += "last line";
    for (const QString& path : {dir.write("many.obj", content), dir.writeGzip("many.obz", content)}) {
        OxTextInputFile file(path, false, true);
        ASSERT_TRUE(file.open());
        // Each time the first of the lines at hand is kept, the rest handed
        // back, the next line read alone and the rest read together again.
        QByteArray read;
        char* text = nullptr;
        size_t length = 0;
        while (file.getRawLines(text, length)) {
            const auto* firstEnd = static_cast<const char*>(std::memchr(text, '\n', length));
            // Without a line end in it, the text can only be the file's unfinished last line.
            if (!firstEnd) {
                EXPECT_TRUE(file.endedInsideLine());
                read.append(text, int(length));
                continue;
            }
            EXPECT_EQ(text[length - 1], '\n');
            read.append(text, int(firstEnd + 1 - text));
            // The pointer lies inside the text just received: everything from there on is handed
            // back and must arrive again, in order and without loss.
            file.ungetRawText(firstEnd + 1);
            char* line = nullptr;
            size_t lineLength = 0;
            // getRawLine() leaves out the line end, so it is added again, except after the last
            // line, which has none. Leaving out or doubling one would make the final comparison
            // fail.
            if (file.getRawLine(line, lineLength))
                read.append(line, int(lineLength)).append(file.endedInsideLine() ? "" : "\n");
        }
        EXPECT_EQ(read, content) << path.toStdString();
        EXPECT_TRUE(file.endedInsideLine());
    }
}

TEST_F(OxTextInputFileTest, ExtraTokensAreDroppedAndFlagged)
{
    QByteArray content = "f";
    // With the leading "f" the line has 301 tokens. The limit is 256, so the last one kept, at
    // index 255, is "254", and 45 are dropped.
    for (int i = 0; i < 300; ++i)
        content += ' ' + QByteArray::number(i);
    content += "\nshort line\n";
    OxTextInputFile file(dir.write("many.obj", content), false, true);
    ASSERT_TRUE(file.open());
    char* tokens[OxTextInputFile::MaxTokens];
    int count = 0;
    ASSERT_TRUE(file.getLine(tokens, count));
    EXPECT_EQ(count, OxTextInputFile::MaxTokens);
    EXPECT_STREQ(tokens[count - 1], "254");
    EXPECT_TRUE(file.tooManyTokens());
    ASSERT_TRUE(file.getLine(tokens, count));
    EXPECT_EQ(count, 2);
    // The flag describes the line read last, so a short line clears it.
    EXPECT_FALSE(file.tooManyTokens());
}

TEST_F(OxTextInputFileTest, WholeLinesWithoutTokenizing)
{
    // With the third argument false a line arrives as one token, its blanks kept.
    OxTextInputFile file(dir.write("a.txt", "  two words \nx"), false, false);
    ASSERT_TRUE(file.open());
    EXPECT_EQ(readAll(file), (Lines{{"  two words "}, {"x"}}));
}

TEST_F(OxTextInputFileTest, MissingFilesAndFoldersDoNotOpen)
{
    for (const QString& path : {dir.filePath("none.obj"), dir.path()}) {
        OxTextInputFile file(path, false, true);
        EXPECT_FALSE(file.open()) << path.toStdString();
        // A loop that reads until atEnd() therefore ends at once on a file that did not open.
        EXPECT_TRUE(file.atEnd());
        EXPECT_EQ(file.name(), path);
    }
}

TEST_F(OxTextInputFileTest, TruncatedGzipReportsAnError)
{
    const QString whole = dir.writeGzip("whole.obz", QByteArray(100000, 'x') + "\nend\n");
    QFile source(whole);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    // Half of the compressed bytes still begin like a valid gzip file, so open() succeeds and the
    // damage shows up while reading. That is why the error has to be asked for after the loop.
    OxTextInputFile file(dir.write("cut.obz", bytes.left(bytes.size() / 2)), true, true);
    ASSERT_TRUE(file.open());
    readAll(file);
    EXPECT_FALSE(file.errorString().isEmpty());
    try {
        file.throwIfReadFailed();
        ADD_FAILURE() << "no error thrown";
    } catch (const OxReadError& error) {
        EXPECT_EQ(error.reason(), QStringLiteral("Could not read %1: %2").arg(file.name(), file.errorString()));
    }
    EXPECT_EQ(OxTextInputFile::tooManyTokensError().reason(), QStringLiteral("Line has more than 256 tokens"));
}

} // namespace
