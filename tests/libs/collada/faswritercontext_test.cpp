/*
 * Checks the XML writer context both in memory and on disk. The tests in memory run a script
 * through FASWScriptedWriter and compare the text: nesting, escapes, suppressed output, floats and
 * long number lists. The tests on disk go through WriteFile, which returns false and reports an
 * error when opening, writing, truncating or closing fails or the script throws. Their fixture
 * collects those reports, and faults are injected through FUFile::TestFaults, a state shared by
 * the whole process. A failed or killed write must leave an earlier file unchanged and no extra
 * file beside it.
 */
#include "faswritercontext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "faswscriptedwriter.h"
#include "fuerror.h"
#include "fufile.h"
#include "fustringconversion.h"

namespace {

using Script = std::function<void(FASWScriptedWriter&)>;

struct FormatCase {
    const char* what;
    Script script;
    std::string text;
};

TEST(FASWriterContextTest, FormatsElementsTextAndEscapes)
{
    const std::vector<FormatCase> cases = {
        {"empty element",
         [](FASWScriptedWriter& w) {
             w.OpenElement("a");
             w.CloseElement();
         },
         "<a/>"},
        {"empty one-line text", [](FASWScriptedWriter& w) { w.OpenElement("a", ""); }, "<a/>"},
        {"one-line text", [](FASWScriptedWriter& w) { w.OpenElement("a", "text"); }, "<a>text</a>"},
        {"nesting",
         [](FASWScriptedWriter& w) {
             // The call that opens c with its text also closes it, so the two closes below end b
             // and a.
             w.OpenElement("a");
             w.OpenElement("b");
             w.AddAttribute("k", "v");
             w.OpenElement("c", "x");
             w.CloseElement();
             w.CloseElement();
         },
         "<a>\r\n\t<b k=\"v\">\r\n\t\t<c>x</c>\r\n\t</b>\r\n</a>"},
        {"text after a child",
         [](FASWScriptedWriter& w) {
             w.OpenElement("a");
             w.OpenElement("b", "");
             // Text after a child starts on a new line without indentation, and the closing tag
             // then gets its own line.
             w.AddText("t");
             w.CloseElement();
         },
         "<a>\r\n\t<b/>\r\nt\r\n</a>"},
        {"escaped text", [](FASWScriptedWriter& w) { w.OpenElement("t", "a\tb\nc\rd\"e&f<g>h'i"); },
         "<t>a&#x9;b&#xA;c&#xD;d&quot;e&amp;f&lt;g&gt;h'i</t>"},
        {"escaped attribute",
         [](FASWScriptedWriter& w) {
             w.OpenElement("t");
             // Tab, line feed and carriage return become character references, since an XML parser
             // would turn them into spaces inside an attribute. The apostrophe can stay as it is
             // because values stand in double quotes.
             w.AddAttribute("v", "a\tb\nc\rd\"e&f<g>h'i");
             w.CloseElement();
         },
         "<t v=\"a&#x9;b&#xA;c&#xD;d&quot;e&amp;f&lt;g&gt;h'i\"/>"},
        {"suppressed output stays balanced",
         [](FASWScriptedWriter& w) {
             w.OpenElement("a");
             w.GetWriterContext()->SetOutputSuppressed(true);
             w.OpenElement("hidden");
             w.AddAttribute("k", "v");
             w.OpenElement("deeper", "text");
             // Elements opened while output is suppressed still count for nesting: this ends
             // hidden, and the last close still ends a. The following b is indented as if it were
             // the first child.
             w.CloseElement();
             w.GetWriterContext()->SetOutputSuppressed(false);
             w.OpenElement("b", "shown");
             w.CloseElement();
         },
         "<a>\r\n\t<b>shown</b>\r\n</a>"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FASWScriptedWriter::Format(c.script), c.text) << c.what;
}

TEST(FASWriterContextTest, CountsLinesAndClosesEveryElement)
{
    FASWriterContext context;
    FASWScriptedWriter writer([](FASWScriptedWriter& w) {
        w.OpenElement("a");
        w.OpenElement("b");
        w.OpenElement("c", "x");
        w.CloseElement();
        w.CloseElement();
    });
    context.WriteObject(writer);
    // Line breaks are counted, not lines: the text has five lines, a, b, c and two closing tags,
    // with four breaks between them.
    EXPECT_EQ(context.GetLineCount(), 4u);
    EXPECT_EQ(context.GetOpenElementCount(), 0u);
}

TEST(FASWriterContextTest, MisplacedAttributesAreAssertedAndDropped)
{
    std::vector<std::string> assertions;
    // The callback holds a reference to the local vector, so it must be unset before the test
    // ends.
    FUError::SetAssertionFailedCallback([&](const char*, int, const char* condition) { assertions.push_back(condition); });
    const std::string text = FASWScriptedWriter::Format([](FASWScriptedWriter& w) {
        // No element is open yet, so there is nothing to attach this to.
        w.AddAttribute("lost", "1");
        w.OpenElement("a", "text");
        // Also too late, as the element was closed together with its text.
        w.AddAttribute("late", "1");
    });
    FUError::SetAssertionFailedCallback(nullptr);
    EXPECT_EQ(text, "<a>text</a>");
    EXPECT_EQ(assertions.size(), 2u);
}

struct FloatCase {
    float value;
    const char* text;
};

TEST(FASWriterContextTest, WritesFloatsInTheKitsNumberForm)
{
    const float infinity = std::numeric_limits<float>::infinity();
    // Values very close to zero are written as "0", without a minus sign even for -1e-7f. Large
    // ones switch to an exponent between 1e9 and 1e10. The special values use the spellings of XML
    // Schema, and a third gets eight digits, which read back as the same float.
    const std::vector<FloatCase> cases = {
        {0.0f, "0"},   {1e-8f, "0"},      {-1e-7f, "0"},   {infinity, "INF"},    {-infinity, "-INF"}, {std::nanf(""), "NaN"},
        {0.1f, "0.1"}, {-2.25f, "-2.25"}, {100.0f, "100"}, {1e9f, "1000000000"}, {1e10f, "1e+10"},    {1.0f / 3.0f, "0.33333334"},
    };
    for (const FloatCase& c : cases) {
        const std::string text = FASWScriptedWriter::Format([&](FASWScriptedWriter& w) {
            w.OpenElement("f");
            w.AddFloatAttribute("v", c.value);
            w.CloseElement();
        });
        EXPECT_EQ(text, std::string("<f v=\"") + c.text + "\"/>") << c.value;
    }
}

TEST(FASWriterContextTest, NumberListsMatchTheirJoinedTextAcrossPiecesAndFlushes)
{
    // Many values repeating (as a mesh's coordinates do) among values that
    // share held slots, long texts, the special values and integers.
    std::vector<float> floats;
    // Every third value is one of 97 quarter steps from 0 to 24, so these repeat often. The others
    // are scaled by powers of two from -39 to 19, which covers texts written as "0", long
    // fractions and large numbers.
    for (int i = 0; i < 30000; ++i)
        floats.push_back(i % 3 == 0 ? float(i % 97) * 0.25f : std::ldexp(float(i % 1013) + 0.1f, i % 60 - 40));
    floats.insert(floats.end(), {std::nanf(""), std::numeric_limits<float>::infinity(), -1e-20f, -0.0f, -123456.79f});
    std::vector<int32_t> ints;
    std::vector<uint32_t> uints;
    for (int i = 0; i < 20000; ++i) {
        // Odd positions are negative. The largest product, 19999 * 7919 = 158372081, still fits an
        // int.
        ints.push_back(i % 2 ? -i * 7919 : i);
        // Unsigned multiplication wraps around by definition, which spreads the values over the
        // full 32-bit range.
        uints.push_back(uint32_t(i) * 2654435761u);
    }
    // Values on both sides of a change in digit count, such as 99 and 100, and the largest
    // uint32_t.
    uints.insert(uints.end(), {9, 10, 99, 100, 999, 1000, 9999, 10000, 4294967295u});
    // The plain reference: each value converted on its own, with one space between values and none
    // at the ends. AddNumbers must give the same text however it splits its work.
    const auto joined = [](auto values) {
        std::string text;
        for (size_t i = 0; i < values.size(); ++i)
            text += (i > 0 ? " " : "") + FUStringConversion::ToString(values[i]);
        return text;
    };
    const auto listed = [](auto values) {
        return FASWScriptedWriter::Format([&](FASWScriptedWriter& w) {
            w.OpenElement("a");
            w.GetWriterContext()->AddNumbers(values);
            w.CloseElement();
        });
    };
    EXPECT_EQ(listed(floats), "<a>" + joined(floats) + "</a>");
    EXPECT_EQ(listed(ints), "<a>" + joined(ints) + "</a>");
    EXPECT_EQ(listed(uints), "<a>" + joined(uints) + "</a>");
    // An empty list must not count as text, or the element would be written as a pair of tags.
    EXPECT_EQ(listed(std::vector<float>()), "<a/>");

    // Through a file, where the text is handed out in blocks while it is formatted.
    QTemporaryDir folder;
    const std::string path = folder.filePath("numbers.dae").toStdString();
    FASWriterContext context;
    FASWScriptedWriter writer([&](FASWScriptedWriter& w) { w.GetWriterContext()->AddNumbers(floats); });
    ASSERT_TRUE(context.WriteFile(writer, path));
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both very long texts.
    EXPECT_TRUE(file.readAll() == QByteArray::fromStdString(joined(floats)));
}

// Writes a text of the given length through the file, in pieces, so long
// texts take several flushes.
class FASWriterFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The callback captures this, so TearDown has to remove it before the fixture is
        // destroyed.
        m_callback = FUError::AddErrorCallback([this](const FUErrorReport& report) { reports.push_back(report); });
        FUFile::TestFaults() = FUFile::Faults();
    }
    void TearDown() override
    {
        // The faults outlive a test. Clearing them here as well keeps one that was left set from
        // breaking the tests that follow.
        FUFile::TestFaults() = FUFile::Faults();
        FUError::RemoveErrorCallback(m_callback);
    }

    // Repeats the alphabet, so index 26 is 'a' again. Neither 1000 nor 65536 is a multiple of 26,
    // so a piece or block that is lost or doubled shifts the letters and shows up in a comparison.
    static std::string MakeText(size_t length)
    {
        std::string text(length, ' ');
        for (size_t i = 0; i < length; ++i)
            text[i] = char('a' + i % 26);
        return text;
    }
    static bool WriteText(const std::string& path, const std::string& text, uint32_t* lines = nullptr)
    {
        FASWriterContext context;
        FASWScriptedWriter writer([&](FASWScriptedWriter& w) {
            // An empty text adds nothing, yet WriteFile must still leave an empty file behind.
            for (size_t at = 0; at < text.size(); at += 1000)
                w.GetWriterContext()->AddRawText(text.substr(at, 1000).c_str());
        });
        const bool written = context.WriteFile(writer, path);
        if (lines != nullptr)
            *lines = context.GetLineCount();
        return written;
    }
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        // The placeholder keeps a missing file from looking like an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Hidden files are listed too, so a leftover temporary file shows even if its name starts with
    // a dot.
    QStringList FolderEntries() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
    std::vector<FUErrorReport> reports;

private:
    int m_callback = 0;
};

TEST_F(FASWriterFileTest, FileEndsExactlyAfterTheText)
{
    const QString path = folder.filePath("out.dae");
    // 65535, 65536 and 65537 lie around the end of one 65536-byte block, and 200000 runs over
    // several.
    for (size_t length : {size_t(0), size_t(63), size_t(64), size_t(65535), size_t(65536), size_t(65537), size_t(200000)}) {
        const std::string text = MakeText(length);
        ASSERT_TRUE(WriteText(path.toStdString(), text)) << length;
        const QByteArray written = ReadFile(path);
        EXPECT_EQ(size_t(written.size()), length);
        EXPECT_TRUE(written == QByteArray::fromStdString(text)) << length;
    }
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(FolderEntries(), QStringList{"out.dae"});
}

TEST_F(FASWriterFileTest, FailedWriteTruncateOrCloseKeepsThePreviousFile)
{
    const QString path = folder.filePath("out.dae");
    ASSERT_TRUE(WriteText(path.toStdString(), "previous"));
    const std::string text = MakeText(200000);
    // 200 000 bytes take three flushes and the final block.
    std::vector<FUFile::Faults> faults;
    // Three blocks of 65536 bytes make 196608, and the remaining 3392 go out in a fourth write, so
    // each of the four writes fails once. Write numbers start at 1; the 0 used below means that no
    // write fails.
    for (uint32_t n = 1; n <= 4; ++n)
        faults.push_back({n, false, false});
    faults.push_back({0, true, false});
    faults.push_back({0, false, true});
    for (const FUFile::Faults& fault : faults) {
        reports.clear();
        FUFile::TestFaults() = fault;
        EXPECT_FALSE(WriteText(path.toStdString(), text)) << fault.failWriteNumber;
        // Cleared straight after the call, before an assertion can leave the test with the fault
        // still set.
        FUFile::TestFaults() = FUFile::Faults();
        // One failure must give exactly one report, with no second one from the cleanup.
        ASSERT_EQ(reports.size(), 1u) << fault.failWriteNumber;
        EXPECT_EQ(reports[0].code, 8u);
        EXPECT_EQ(reports[0].level, FUError::ERROR_LEVEL);
        EXPECT_EQ(ReadFile(path), QByteArray("previous")) << fault.failWriteNumber;
        EXPECT_EQ(FolderEntries(), QStringList{"out.dae"});
    }
}

// A process killed while it writes, over an existing file and into an empty
// folder, leaves the folder as it was: no partial file, no temporary one.
TEST_F(FASWriterFileTest, AKillWhileWritingLeavesTheFolderAsItWas)
{
    const QString path = folder.filePath("out.dae");
    for (bool existing : {true, false}) {
        SCOPED_TRACE(existing);
        // Removes the file left by the first round, so the second starts with an empty folder.
        QFile::remove(path);
        if (existing)
            ASSERT_TRUE(WriteText(path.toStdString(), "previous"));
        // The child shares the folder on disk but has its own copy of memory. SIGKILL cannot be
        // caught, so no destructor or cleanup code runs in it, and the folder shows just what
        // WriteFile had put there by then.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FASWriterContext context;
            FASWScriptedWriter writer([](FASWScriptedWriter& w) {
                // Enough text for several flushes to reach the file first.
                const std::string text = MakeText(300000);
                // 300000 bytes fill four blocks of 65536 before the kill.
                for (size_t at = 0; at < text.size(); at += 1000)
                    w.GetWriterContext()->AddRawText(text.substr(at, 1000).c_str());
                ::raise(SIGKILL);
            });
            // Does not return if the kill works. Otherwise _exit ends the child without running
            // the fixture's cleanup, which would delete the parent's folder, and the parent sees a
            // normal exit.
            context.WriteFile(writer, path.toStdString());
            ::_exit(0);
        }
        int status = 0;
        // The parent must wait for the child to end before it looks at the folder.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Proves that the child was killed by a signal, since a child that ended normally would
        // make the checks below meaningless.
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(FolderEntries(), existing ? QStringList{"out.dae"} : QStringList());
        if (existing)
            EXPECT_EQ(ReadFile(path), QByteArray("previous"));
    }
}

TEST_F(FASWriterFileTest, WriteErrorNamesTheLineReached)
{
    const QString path = folder.filePath("out.dae");
    // Truncating comes after all the text has been formatted, so the report carries the final line
    // count.
    FUFile::TestFaults().failTruncate = true;
    FASWriterContext context;
    FASWScriptedWriter writer([](FASWScriptedWriter& w) {
        w.OpenElement("a");
        for (int i = 0; i < 5; ++i)
            w.OpenElement("b", "x");
        w.CloseElement();
    });
    EXPECT_FALSE(context.WriteFile(writer, path.toStdString()));
    ASSERT_EQ(reports.size(), 1u);
    // Seven lines, a, five times b and the closing tag, have six breaks between them.
    EXPECT_EQ(reports[0].line, 6u);
    // There was no earlier file, so a failed write must not leave a new one.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(FolderEntries().isEmpty());
}

TEST_F(FASWriterFileTest, UnopenableFileAndExceptionsAreReported)
{
    // The subfolder does not exist, so opening fails before any text is written and the reported
    // line is 0.
    EXPECT_FALSE(WriteText(folder.filePath("missing/out.dae").toStdString(), "text"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, 8u);
    EXPECT_EQ(reports[0].line, 0u);

    reports.clear();
    const QString path = folder.filePath("out.dae");
    ASSERT_TRUE(WriteText(path.toStdString(), "previous"));
    FASWriterContext context;
    FASWScriptedWriter writer([](FASWScriptedWriter& w) {
        w.GetWriterContext()->AddRawText("partial");
        // WriteFile has to catch this and turn it into a report and a false result. The text added
        // before it must not reach the existing file.
        throw std::runtime_error("writer failed");
    });
    EXPECT_FALSE(context.WriteFile(writer, path.toStdString()));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, 8u);
    // The largest uint32_t, not the line reached, which is what a failed truncate reports.
    EXPECT_EQ(reports[0].line, 4294967295u);
    EXPECT_EQ(ReadFile(path), QByteArray("previous"));
    EXPECT_EQ(FolderEntries(), QStringList{"out.dae"});
}

} // namespace
