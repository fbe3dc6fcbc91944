#include "oxfileiosettings.h"
#include "oxpresetsavefilter.h"
#include "oxpresetscripttext.h"
#include "oxpresetscriptwriter.h"
#include "oxscript.h"
#include "oxtesthelpers.h"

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
    for (const QString& name : kPresetWriterNames) {
        const QString literal = OxPresetScriptWriter::quoted(name);
        EXPECT_FALSE(literal.contains(QLatin1Char('\n')) || literal.contains(QLatin1Char('\r'))) << literal.toStdString();
        const QString line = QStringLiteral("var name = %1;").arg(literal);
        EXPECT_EQ(QScriptEngine::checkSyntax(line).state(), QScriptSyntaxCheckResult::Valid) << line.toStdString();
        EXPECT_EQ(engine.evaluate(literal).toString(), name) << literal.toStdString();
        script += line + QStringLiteral("\r\n");
    }
    EXPECT_EQ(OxPresetScriptWriter::quoted(QStringLiteral("a\"b\\c\r\nd")), QStringLiteral("\"a\\\"b\\\\c\\r\\nd\""));
    EXPECT_EQ(OxPresetScriptWriter::quoted(QString::fromUtf16(u"\t\u0001\u007f\u0085 e")),
              QStringLiteral("\"\\u0009\\u0001\\u007f\\u0085 e\""));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("names.js"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script.toUtf8());
    file.close();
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
    for (const auto& f : floats)
        EXPECT_EQ(OxPresetScriptWriter::number(f.value), QLatin1String(f.text)) << f.value;
    EXPECT_EQ(OxPresetScriptWriter::number(3), QStringLiteral("3"));
    EXPECT_EQ(OxPresetScriptWriter::number(qint64(-1234567890123)), QStringLiteral("-1234567890123"));
}

TEST(PresetScriptWriter, libraryTextsAreFoundOnlyByTheirExactName)
{
    for (const char* name : {"posefilterfunctions ", "PoseFilterFunctions", "", "unknown"})
        EXPECT_TRUE(presetScriptText(QLatin1String(name)).isEmpty()) << name;
}

TEST(PresetSaveFilter, writesItsScriptOrNoFileWhenThereIsNothingToSave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preset.kyb"));
    PresetWriterLinesFilter empty{QStringList()};
    EXPECT_EQ(empty.writeFile(path, OxSaveFilter::PlainScript, OxFileIOSettings()), unsigned(OxSaveFilter::WriteFailed));
    EXPECT_FALSE(QFile::exists(path));

    PresetWriterLinesFilter lines{{QStringLiteral("var a = 1;"), QStringLiteral("print(a);")}};
    EXPECT_EQ(lines.writeFile(path, OxSaveFilter::PlainScript, OxFileIOSettings()), unsigned(OxSaveFilter::WriteOk));
    OxScript written;
    ASSERT_TRUE(written.loadFromFile(path));
    EXPECT_EQ(written.getCode(), QStringLiteral("var a = 1;\nprint(a);\n"));

    const QString unwritable = dir.filePath(QStringLiteral("missing/preset.kyb"));
    EXPECT_EQ(lines.writeFile(unwritable, OxSaveFilter::PlainScript, OxFileIOSettings()), unsigned(OxSaveFilter::WriteFailed));
    EXPECT_FALSE(QFile::exists(unwritable));
}
