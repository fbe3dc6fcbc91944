/*
 * Checks the script templates on disk as bytes, as text and as programs. One table lists for each
 * file its line ends, banner and markers; the first test compares the files with it, and the last
 * one walks the same table, fills the markers with sample values and has the result parsed by
 * QScriptEngine and then by the node helper. The test between them looks for certain variable
 * lines in five of the templates. A new template therefore needs a row in the table to be covered.
 */
#include "nodescriptcompile.h"
#include "oxtesthelpers.h"
#include "shaderpropertylines.h"
#include "tparameterblock.h"
#include "trootblock.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"
#include "vdshaderdef.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The choice holds for a whole file: with CrLf each line feed must follow a carriage return, with
// Lf no carriage return may occur.
enum class LineEnds { Lf, CrLf };

// The key is the file name without its .kya ending. The preset flag selects which of two first
// lines is expected, and the markers are listed once each, however often the file uses them.
struct TemplateRow {
    const char* key;
    bool preset;
    LineEnds lineEnds;
    bool lastLineEnd;
    QString title; // empty for the reset templates, which have no banner
    QStringList markers;
};

const QStringList nameDir = {"%NAME%", "%DIR%"};
// additive and definition hold the same four markers in a different order. The order has no
// meaning, because the test sorts both sides before comparing.
const QStringList additive = {"%NAME%", "%DIR%", "%SHADER%", "%PASSES%"};
const QStringList definition = {"%NAME%", "%SHADER%", "%DIR%", "%PASSES%"};
const QStringList parameters = {"%NAME%", "%PARAMETERS%"};
const QStringList lightParameters = {"%NAME%", "%PARAMETERS%", "%COMBO_LIGHT_TYPE%"};
const QStringList nameOnly = {"%NAME%"};
const QStringList types = {"%TYPE%", "%TYPE1%"};

// These rows copy the marker lists above during static initialisation, which runs in order of
// definition within a file, so the lists must stay above the table. Titles keep %NAME% because
// they are compared with the unfilled files.
const QList<TemplateRow> templateRows = {
    {"T_SURFACE", true, LineEnds::CrLf, false, "Surface Shader Preset : %NAME%", nameDir},
    {"T_DISPLACEMENT", true, LineEnds::CrLf, false, "Additive Displacement Shader Preset : %NAME%", additive},
    {"T_VOLUME", true, LineEnds::CrLf, false, "Additive Local Volume Shader Preset : %NAME%",
     additive + QStringList{"%VOLUME_TYPE%"}},
    {"T_LIGHT_AREA", true, LineEnds::CrLf, false, "Additive Area Light Shader Preset : %NAME%", additive},
    {"T_LIGHT", true, LineEnds::Lf, true, "Light Shader Preset : %NAME%", nameDir + QStringList{"%LIGHT_TYPE%"}},
    {"T_VOLUME_GLOBAL", true, LineEnds::Lf, true, "Additive Global Volume Shader Preset : %NAME%",
     additive + QStringList{"%VOLUME_TYPE%"}},
    {"T_IMAGER", true, LineEnds::Lf, true, "Additive Imager Shader Preset : %NAME%", additive},
    {"T_SURFACE_DEF", false, LineEnds::CrLf, true, "Surface Shader Definition : %NAME%",
     definition + QStringList{"%SUBSHADERS%"}},
    {"T_DISPLACEMENT_DEF", false, LineEnds::CrLf, true, "Displacement Shader Definition : %NAME%", definition},
    {"T_VOLUME_DEF", false, LineEnds::CrLf, true, "Volume Shader Definition : %NAME%", definition + QStringList{"%VOLUME_TYPE%"}},
    {"T_VOLUME_DEF_GLOBAL", false, LineEnds::CrLf, true, "Global Volume Shader Definition : %NAME%",
     definition + QStringList{"%VOLUME_TYPE%"}},
    {"T_LIGHT_DEF", false, LineEnds::CrLf, false, "Light Shader Definition : %NAME%",
     definition + QStringList{"%LIGHT_TYPE%", "%COMBO_LIGHT_TYPE%"}},
    {"T_LIGHT_AREA_DEF", false, LineEnds::CrLf, true, "Area Light Shader Definition : %NAME%", definition},
    {"T_IMAGER_DEF", false, LineEnds::CrLf, true, "Imager Shader Definition : %NAME%", definition},
    {"T_PARAM", false, LineEnds::CrLf, true, "Surface Shader Parameters : %NAME%", parameters},
    {"T_LIGHT_PARAM", false, LineEnds::CrLf, true, "Light Shader Parameters : %NAME%", lightParameters},
    {"T_LIGHT_AREA_PARAM", false, LineEnds::CrLf, true, "Area Light Shader Parameters : %NAME%", lightParameters},
    {"T_IMAGER_PARAM", false, LineEnds::CrLf, true, "Imager Shader Parameters : %NAME%", parameters},
    {"T_VOLUME_SURF_GLOBAL", false, LineEnds::CrLf, true, "Global Volume Shader Parameters : %NAME%", parameters},
    {"T_SURFACE_ATTR", false, LineEnds::CrLf, false, "Surface Shader RenderTime : %NAME%", nameOnly},
    {"T_DISPLACEMENT_ATTR", false, LineEnds::CrLf, false, "Displacement Shader RenderTime : %NAME%", nameOnly},
    {"T_ATMOSPHERE_ATTR", false, LineEnds::CrLf, true, "Atmosphere Shader RenderTime : %NAME%", nameOnly},
    {"T_INTERIOR_ATTR", false, LineEnds::CrLf, true, "Interior Shader RenderTime : %NAME%", nameOnly},
    {"T_EXTERIOR_ATTR", false, LineEnds::CrLf, true, "Exterior Shader RenderTime : %NAME%", nameOnly},
    {"T_ATMOSPHERE_ATTR_GLOBAL", false, LineEnds::CrLf, true, "Global Atmosphere Shader RenderTime : %NAME%", nameOnly},
    {"T_INTERIOR_ATTR_GLOBAL", false, LineEnds::CrLf, true, "Global Interior Shader RenderTime : %NAME%", nameOnly},
    {"T_EXTERIOR_ATTR_GLOBAL", false, LineEnds::CrLf, true, "Global Exterior Shader RenderTime : %NAME%", nameOnly},
    {"T_IMAGER_ATTR", false, LineEnds::CrLf, true, "Imager Shader RenderTime : %NAME%", nameOnly},
    {"T_LIGHT_ATTR", false, LineEnds::CrLf, true, "Light Shader RenderTime : %NAME%", {"%NAME%", "%COMBO_LIGHT_TYPE%"}},
    {"T_SURFACE_RESET", false, LineEnds::Lf, true, QString(), types},
    {"T_LIGHT_RESET", false, LineEnds::Lf, true, QString(), {}},
    {"T_CAMERA_RESET", false, LineEnds::Lf, true, QString(), types},
    {"oxdefaultDef", false, LineEnds::CrLf, true, "Default Surface Shader Definition", {}},
    {"oxdefaultSurf", false, LineEnds::CrLf, true, "Default Surface Shader Parameters", {}},
    {"oxdefaultAttribs", false, LineEnds::CrLf, false, "Surface Shader Render-time", {}},
};

// Reads without text mode, so that carriage returns survive for the line end checks. A file that
// cannot be opened looks like an empty one.
QByteArray templateBytes(const char* key)
{
    QFile file(QStringLiteral(OXSHADERBUILDER_SCRIPTS_DIR "/%1.kya").arg(QLatin1String(key)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Turns both kinds of line end into a single line feed, so callers can split the text and compare
// lines without regard to how the file is stored.
QString templateText(const char* key)
{
    return QString::fromLatin1(templateBytes(key)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The markers as the support-script writer fills them, with sample values.
QString withSampleMarkers(QString text, const QString& parameterLines)
{
    // The pairs are applied from top to bottom, so markers inside the parameter lines would be
    // filled too. The percent signs belong to each key, which keeps %TYPE% from matching inside
    // %TYPE1% and %LIGHT_TYPE% from matching inside %COMBO_LIGHT_TYPE%.
    const QList<QPair<QString, QString>> samples = {
        {"%PARAMETERS%", parameterLines},
        {"%PASSES%", "oShader.setActiveInShadowPass( false );"},
        {"%SUBSHADERS%", "oShader = new OxRSLShader;\nMaterial.addShader( oShader );"},
        {"%VOLUME_TYPE%", "OxRSLShader.VolumeAtmosphere"},
        {"%COMBO_LIGHT_TYPE%", "2"},
        {"%LIGHT_TYPE%", "OxShaderLight.SpotLight"},
        {"%TYPE1%", "7"},
        {"%TYPE%", "OxRSLShader.Displacement"},
        {"%SHADER%", "Sample"},
        {"%NAME%", "Sample"},
        {"%DIR%", "Surface/Sample"},
    };
    for (const auto& sample : samples)
        text.replace(sample.first, sample.second);
    return text;
}

// The program is parsed but not run, so the objects it refers to need not exist. A program that
// merely breaks off early is reported as Intermediate and fails as well.
void expectTemplateParses(const char* key, const QString& program)
{
    const QScriptSyntaxCheckResult check = QScriptEngine::checkSyntax(program);
    EXPECT_EQ(check.state(), QScriptSyntaxCheckResult::Valid)
        << key << ": " << check.errorMessage().toStdString() << " at line " << check.errorLineNumber();
}

// A surface definition with one parameter of each line kind.
struct SampleParameterDefinition {
    VDShaderDef definition{QStringLiteral("Sample"), QStringLiteral("Sample"), QString(), VDShaderDef::Surface};
    TParameterBlock* parameterBlock = new TParameterBlock(0, 0, BlockKind::Variable, QString());
    TRootBlock* root = new TRootBlock(QString(), QString(), 400, 0, RootKind::Surface);

    SampleParameterDefinition() { definition.blocks = {parameterBlock, root}; }
    // The name also serves as the shader variable. The output is returned so that the caller can
    // add what only some kinds need, such as a range.
    TShaderOutput* add(const QString& name, qint32 type, qint32 propertyClass, const QString& values, quint32 flags = 0)
    {
        TShaderOutput* output = parameterBlock->addOutput(MappingMode::None, name, type, flags, QString());
        output->propertyClass = propertyClass;
        output->variable = name;
        output->values = values;
        return output;
    }
    // Each call appends the eight parameters again, so it is meant to be called once per object.
    QString lines()
    {
        add(QStringLiteral("Kd"), RslType::Float, PropertyClass::Float, QStringLiteral("0.5"))->range = QStringLiteral("0..1");
        // The shader type and the property class are chosen separately: Count, Mode and On are
        // floats to the shader but an integer, an enum and a bool to the script.
        add(QStringLiteral("Count"), RslType::Float, PropertyClass::Int, QStringLiteral("2"));
        add(QStringLiteral("Mode"), RslType::Float, PropertyClass::Enum, QStringLiteral("1"))->range = QStringLiteral("a;b");
        add(QStringLiteral("On"), RslType::Float, PropertyClass::Bool, QStringLiteral("true"), PortFlag::Hidden);
        add(QStringLiteral("Tint"), RslType::Color, PropertyClass::Color, QStringLiteral("new Color( 1, 2, 3 )"));
        add(QStringLiteral("Env"), RslType::Environment, PropertyClass::Image, QString());
        add(QStringLiteral("Label"), RslType::String, PropertyClass::String, QStringLiteral("\"x\""));
        add(QStringLiteral("Path"), RslType::String, PropertyClass::File, QString());
        // Index 0 is Kd, because it was added first. It is the one parameter connected to the
        // root; the others stay unconnected.
        parameterBlock->outputs[0]->connectInput(root->addInput(QStringLiteral("KdIn"), RslType::Float, 0));
        return buildParameterLines(definition, 0, QString());
    }
};

} // namespace

TEST(SupportScriptTemplates, eachFileHasItsHeaderBannerLineEndsAndMarkers)
{
    const QRegularExpression anyMarker(QStringLiteral("%[A-Z_0-9]+%"));
    for (const TemplateRow& row : templateRows) {
        SCOPED_TRACE(row.key);
        const QByteArray bytes = templateBytes(row.key);
        // A missing file arrives here as empty bytes and ends the test, since the lines indexed
        // below would not exist.
        ASSERT_FALSE(bytes.isEmpty());
        // The cast matters where char is signed: a byte such as 0xE9 would be negative there and
        // pass the comparison.
        for (const char byte : bytes)
            EXPECT_LT(static_cast<unsigned char>(byte), 0x80u);
        const bool crlf = row.lineEnds == LineEnds::CrLf;
        // The two counts work together: the first finds a line feed without a carriage return, the
        // second a stray carriage return. For a CrLf file holding "a\r\nb\n" the first compares 1
        // with 2 and fails.
        EXPECT_EQ(bytes.count("\r\n"), crlf ? bytes.count('\n') : 0);
        EXPECT_EQ(bytes.count('\r'), crlf ? bytes.count('\n') : 0);
        EXPECT_EQ(bytes.endsWith('\n'), row.lastLineEnd);

        const QStringList lines = templateText(row.key).split(QLatin1Char('\n'));
        EXPECT_EQ(lines[0], row.preset ? QStringLiteral("// Nuvora version 3.0  filetype Shader Preset")
                                       : QStringLiteral("// Nuvora version 3.0  filetype Oxa Script"));
        // The reset templates have a blank second line where the others open their banner with a
        // slash and 70 asterisks.
        if (row.title.isEmpty()) {
            EXPECT_EQ(lines[1], QString());
        } else {
            EXPECT_EQ(lines[1], QLatin1Char('/') + QString(70, QLatin1Char('*')));
            EXPECT_EQ(lines[2].trimmed(), row.title);
            EXPECT_EQ(lines[3].trimmed(), QStringLiteral("This file was generated by Shader Builder, a Nuvora plugin."));
        }
        QStringList found;
        // The whole text is searched, comments included, and repeats are dropped. Comparing
        // complete lists catches an unexpected marker as well as a missing one.
        for (auto match = anyMarker.globalMatch(templateText(row.key)); match.hasNext();) {
            const QString marker = match.next().captured();
            if (!found.contains(marker))
                found << marker;
        }
        found.sort();
        QStringList expected = row.markers;
        expected.sort();
        EXPECT_EQ(found, expected);
    }
}

TEST(SupportScriptTemplates, eachControlLineStandsOnItsOwnLineExactlyOnce)
{
    // The sets differ by template, so a line is expected only where it is listed.
    const QHash<QString, QStringList> controlLines = {
        {"T_VOLUME_GLOBAL",
         {"var g_bFORCE_ADD = false;", "var g_sEXTERNAL_NAME = undefined;", "var g_bFORCE_VIEWPORT = false;",
          "var g_bFORCE_RESET = false;"}},
        {"T_IMAGER",
         {"var g_bFORCE_ADD = false;", "var g_sEXTERNAL_NAME = undefined;", "var g_bFORCE_VIEWPORT = false;",
          "var g_bFORCE_RESET = false;"}},
        {"T_LIGHT", {"var g_sEXTERNAL_NAME = undefined;", "var g_bFORCE_REPLACE = undefined;", "var g_bFORCE_RESET = false;"}},
        {"T_LIGHT_RESET", {"var g_bFORCE_VIEWPORT = false;"}},
        {"T_CAMERA_RESET", {"var g_bFORCE_VIEWPORT = false;"}},
    };
    for (auto it = controlLines.cbegin(); it != controlLines.cend(); ++it) {
        // The temporary byte array lives until the end of this statement, long enough for the
        // pointer passed to templateText.
        const QString text = templateText(it.key().toLatin1().constData());
        for (const QString& line : it.value()) {
            // This counts occurrences anywhere in the text, while the next check wants a complete
            // line. An indented copy would be counted once here and still fail there.
            EXPECT_EQ(text.count(line), 1) << it.key().toStdString() << ": " << line.toStdString();
            EXPECT_TRUE(text.split(QLatin1Char('\n')).contains(line)) << it.key().toStdString() << ": " << line.toStdString();
        }
    }
}

TEST(SupportScriptTemplates, everyScriptWithItsMarkersFilledIsValidScript)
{
    SampleParameterDefinition sample;
    const QString parameterLines = sample.lines();
    // Empty parameter lines would simply remove the marker, and the parameter templates would then
    // parse without testing anything.
    ASSERT_FALSE(parameterLines.isEmpty());
    // The folder is deleted when the test ends, so the files in it exist for the node check at the
    // bottom.
    QTemporaryDir folder;
    QStringList paths;
    for (const TemplateRow& row : templateRows) {
        // Some templates have no line end after their last line, which is why the text appended
        // below begins with one.
        QString program = withSampleMarkers(templateText(row.key), parameterLines);
        // The attributes scripts are followed by the render-time script.
        if (QByteArray(row.key).contains("ATTR") || QByteArray(row.key) == "oxdefaultAttribs")
            program += QStringLiteral("\nShader.setFloatToken( \"Kd\", 1 );\n");
        expectTemplateParses(row.key, program);
        paths << folder.filePath(QLatin1String(row.key) + QStringLiteral(".js"));
        // The file object goes out of scope at the end of each pass, which flushes and closes it
        // before the scripts are read back.
        QFile file(paths.last());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(program.toLatin1());
    }
    // The files are passed on together after the loop, so one call covers the whole table.
    oxtest::expectNodeCompilesScripts(paths);
}
