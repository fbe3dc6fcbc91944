/*
 * Checks how preset scripts are put together: the JavaScript literals made from scene names and
 * numbers, the fixed library texts, and the path from a filter's buildScript() to a file on disk.
 * Literals are judged by QtScript and then by node, so escaping is proved by parsing and
 * evaluation as well as by comparing text. Library texts are pinned by size and digest. The last
 * test drives writeFile() through a small filter that either supplies lines or reports that it has
 * none.
 */
#include "oxfileiosettings.h"
#include "oxpresetsavefilter.h"
#include "oxpresetscripttext.h"
#include "oxpresetscriptwriter.h"
#include "oxscript.h"
#include "oxtesthelpers.h"

#include <QCryptographicHash>
#include <QFile>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Names a scene may hold, as a preset must give them back.
const QString kPresetWriterNames[] = {
    QStringLiteral("Plain"),
    QStringLiteral("say \"cheese\""),
    QStringLiteral("C:\\figures\\"),
    QStringLiteral("line\rbreak\nand\r\nboth"),
    QStringLiteral("\"); Scene.clear(); (\""),
    QString::fromUtf8("Ch\xc3\xa9ri \xe6\x97\xa5\xe6\x9c\xac"),
    QString::fromUtf8("para\xe2\x80\xa8graph\xe2\x80\xa9"),
    QString(),
};

// A preset filter whose preset is the given lines; none means nothing to save.
class PresetWriterLinesFilter : public OxPresetSaveFilter {
public:
    explicit PresetWriterLinesFilter(QStringList lines) : OxPresetSaveFilter(QStringLiteral("Lines")), m_lines(std::move(lines))
    {
    }

protected:
    // The return value decides whether a file is written: an empty list returns false, which
    // writeFile() turns into WriteFailed.
    bool buildScript(OxScript& script, const OxFileIOSettings&) override
    {
        for (const QString& line : m_lines)
            script.addLine(line);
        return !m_lines.isEmpty();
    }

private:
    QStringList m_lines;
};

} // namespace

TEST(PresetScriptWriter, quotedNamesReadBackUnchangedAndCannotBreakTheScript)
{
    QScriptEngine engine;
    QString script;
    // Each name is quoted, parsed, evaluated and compared with the original. The last name is a
    // null QString; Qt's operator== treats null and empty as equal, so an empty literal satisfies
    // the comparison.
    for (const QString& name : kPresetWriterNames) {
        const QString literal = OxPresetScriptWriter::quoted(name);
        // A raw line break inside a quoted JavaScript string ends the literal early, so both
        // characters must come out as escapes.
        EXPECT_FALSE(literal.contains(QLatin1Char('\n')) || literal.contains(QLatin1Char('\r'))) << literal.toStdString();
        const QString line = QStringLiteral("var name = %1;").arg(literal);
        EXPECT_EQ(QScriptEngine::checkSyntax(line).state(), QScriptSyntaxCheckResult::Valid) << line.toStdString();
        EXPECT_EQ(engine.evaluate(literal).toString(), name) << literal.toStdString();
        script += line + QStringLiteral("\r\n");
    }
    // The quote and the backslash each gain a backslash, while CR and LF become the two-character
    // escapes \r and \n.
    EXPECT_EQ(OxPresetScriptWriter::quoted(QStringLiteral("a\"b\\c\r\nd")), QStringLiteral("\"a\\\"b\\\\c\\r\\nd\""));
    EXPECT_EQ(OxPresetScriptWriter::quoted(QString::fromUtf16(u"\t\u0001\u007f\u0085 e")),
              QStringLiteral("\"\\u0009\\u0001\\u007f\\u0085 e\""));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("names.js"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script.toUtf8());
    file.close();
    // With --check node parses the file without running it. All the lines share one script, which
    // is legal because var may declare the same name repeatedly. The file has to be closed first
    // so that its buffered bytes are on disk.
    const oxtest::ProcessResult check = oxtest::runProgram(QStringLiteral("node"), {QStringLiteral("--check"), path});
    EXPECT_EQ(check.exitCode, 0) << check.error.toStdString();
}

TEST(PresetScriptWriter, numbersInDecimalOrSixSignificantDigits)
{
    const struct {
        double value;
        const char* text;
    } floats[] = {{0.5, "0.5"},           {1e-7, "1e-07"}, {3.0, "3"}, {-2.25, "-2.25"}, {123456789.0, "1.23457e+08"},
                  {1.0 / 3.0, "0.333333"}};
    // Doubles keep six significant digits: 123456789.0 rounds to 1.23457e+08, and 3.0 loses its
    // decimal point. The exponent has at least two digits, as in 1e-07.
    for (const auto& f : floats)
        EXPECT_EQ(OxPresetScriptWriter::number(f.value), QLatin1String(f.text)) << f.value;
    EXPECT_EQ(OxPresetScriptWriter::number(3), QStringLiteral("3"));
    // Integers keep all their digits. Sent through the double form, this value would shrink to
    // -1.23457e+12.
    EXPECT_EQ(OxPresetScriptWriter::number(qint64(-1234567890123)), QStringLiteral("-1234567890123"));
}

TEST(PresetScriptWriter, libraryTextsAreFoundOnlyByTheirExactName)
{
    // A trailing space, different capitals, an empty name and an unknown name each give an empty
    // text, so a misspelt library name shows up only as missing script.
    for (const char* name : {"posefilterfunctions ", "PoseFilterFunctions", "", "unknown"})
        EXPECT_TRUE(presetScriptText(QLatin1String(name)).isEmpty()) << name;
}

// The library texts are fixed: presets carry them as they were written, and
// the golden presets leave them out. Their digests catch any byte that a
// change to how the texts are put together moves.
TEST(PresetScriptWriter, libraryTextsKeepTheirBytes)
{
    const struct {
        const char* name;
        int size;
        const char* sha1;
    } libraries[] = {
        {"camerafilterfunctions", 9269, "ce00bcd6df1cc10c48ddfcccd9cece95c2d9aa02"},
        {"camerafilterfunctions2", 1031, "6885c4f0cfc7e205b057e736f66a119e76320537"},
        {"characterfilterfunctions_1", 14363, "24ea958018bb0032da5a5d058ad642ae4f588716"},
        {"characterfilterfunctions_2", 2682, "62a6d7292ff2e440ce86dc463b09595cc9e06ea0"},
        {"lightfilterfunctions", 9283, "0d6fb33e20b5473448edf1bd38e133a51e6e1612"},
        {"lightfilterfunctions2", 1022, "3fe0bd467c1579e5af2dcba8bd9795da8f273e1a"},
        {"materialfilterfunctions", 12553, "507740b9a3a5080d90db20d019fc1b23d87e7d57"},
        {"materialfilterfunctions2", 527, "69aab50e84f394ef5d75818a9968b99f33e1c374"},
        {"posefilterfunctions", 13171, "b2358a74d9adbf6348a2e82dc69c4ce1f5daf5be"},
        {"uvsetfilterfunctions", 8547, "21796040530ffc8573398f5ce2d14cecff8e59b6"},
        {"uvsetfilterfunctions2", 145, "a307d379f7f238f60ed2b1e471687c413807965e"},
    };
    for (const auto& library : libraries) {
        // Sizes and digests are taken over the UTF-8 bytes, not over QString's UTF-16 units.
        // toHex() yields lower-case digits, so the table must use lower case too.
        const QByteArray text = presetScriptText(QLatin1String(library.name)).toUtf8();
        EXPECT_EQ(text.size(), library.size) << library.name;
        EXPECT_EQ(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex(), QByteArray(library.sha1)) << library.name;
    }
}

TEST(PresetSaveFilter, writesItsScriptOrNoFileWhenThereIsNothingToSave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preset.kyb"));
    // The braces matter: with parentheses this line would declare a function instead of an object.
    PresetWriterLinesFilter empty{QStringList()};
    EXPECT_EQ(empty.writeFile(path, OxSaveFilter::PlainScript, OxFileIOSettings()), unsigned(OxSaveFilter::WriteFailed));
    EXPECT_FALSE(QFile::exists(path));

    PresetWriterLinesFilter lines{{QStringLiteral("var a = 1;"), QStringLiteral("print(a);")}};
    EXPECT_EQ(lines.writeFile(path, OxSaveFilter::PlainScript, OxFileIOSettings()), unsigned(OxSaveFilter::WriteOk));
    OxScript written;
    ASSERT_TRUE(written.loadFromFile(path));
    EXPECT_EQ(written.getCode(), QStringLiteral("var a = 1;\nprint(a);\n"));

    // The parent directory does not exist and writeFile() does not create it, so the same filter
    // that just succeeded now fails and leaves nothing behind.
    const QString unwritable = dir.filePath(QStringLiteral("missing/preset.kyb"));
    EXPECT_EQ(lines.writeFile(unwritable, OxSaveFilter::PlainScript, OxFileIOSettings()), unsigned(OxSaveFilter::WriteFailed));
    EXPECT_FALSE(QFile::exists(unwritable));
}
