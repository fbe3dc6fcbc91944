/*
 * Runs the shaderdl compiler and the shaderinfo reporter as programs and checks their exit codes,
 * their error text and the files they write. Compiled shaders are read back in two ways: in this
 * process through the Slo_ query functions, and as shaderinfo's text report, which is parsed back
 * into shading-language defaults. The query works on one current shader, so its users call
 * Slo_SetPath, then Slo_SetShader, then the getters, and finish with Slo_EndShader. The standard
 * shaders are driven by a table of expected parameters, while the other tests mostly write small
 * sources into a temporary folder owned by their fixture.
 */
#include "slo.h"
#include "toolrunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// These macros come from the build and must expand to string literals, since QStringLiteral
// accepts nothing else.
const QString shaderdl = QStringLiteral(SHADERDL_PATH);
const QString shaderinfo = QStringLiteral(SHADERINFO_PATH);
const QString stagedShaders = QStringLiteral(STAGED_SHADERS_DIR);

// One expected record. The length of floats is also the expected number of default values, so a
// colour needs three entries even when they are equal.
struct ExpectedParameter {
    const char* name;
    SLO_TYPE type;
    std::vector<float> floats; // empty for strings
    // Empty for types that carry no space, such as scalars and strings.
    const char* space;
};

// The order of parameters matters: row i is compared with the argument whose id is i + 1.
struct StandardShader {
    const char* name;
    int kind;
    std::vector<ExpectedParameter> parameters;
};
void PrintTo(const StandardShader& s, std::ostream* os)
{
    *os << s.name;
}

// Opens the compiled shader through the query and compares every record with the expectation.
void expectQueryMatches(const QString& folder, const StandardShader& expected)
{
    // The ASSERT macros return from the function they stand in, so this helper must be void, and a
    // failed one ends the helper but not the test that called it.
    ASSERT_EQ(Slo_SetPath(folder.toUtf8().constData()), 0);
    // The shader is looked up by its bare name in the folder set above, without the .sdl ending.
    ASSERT_EQ(Slo_SetShader(expected.name), 0) << expected.name;
    EXPECT_STREQ(Slo_GetName(), expected.name);
    EXPECT_EQ(Slo_GetType(), expected.kind);
    ASSERT_EQ(Slo_GetNArgs(), int(expected.parameters.size()));
    for (size_t i = 0; i < expected.parameters.size(); ++i) {
        const ExpectedParameter& e = expected.parameters[i];
        // Argument ids start at 1, while the expectation table is indexed from 0.
        slovissymdef* p = Slo_GetArgById(int(i) + 1);
        ASSERT_NE(p, nullptr);
        // Adds the parameter's name to failures in this pass of the loop, which would otherwise
        // show only values.
        SCOPED_TRACE(e.name);
        EXPECT_STREQ(p->name, e.name);
        EXPECT_EQ(p->type, e.type);
        EXPECT_EQ(p->storage, SLO_STOR_PARAMETER);
        EXPECT_EQ(p->detail, SLO_DETAIL_UNIFORM);
        EXPECT_STREQ(p->space, e.space);
        // Zero marks a parameter that is not an array; none of the tabled shaders has one.
        EXPECT_EQ(p->arraylen, 0);
        // String parameters have no floats to compare, and those in the table default to the empty
        // string.
        if (e.type == SLO_TYPE_STRING) {
            EXPECT_STREQ(p->defaultstrings[0], "");
            continue;
        }
        // Has to be fatal, because the loop below reads as many floats as the table lists.
        ASSERT_EQ(p->nfloats, int(e.floats.size()));
        for (size_t k = 0; k < e.floats.size(); ++k)
            EXPECT_NEAR(p->defaultfloats[k], e.floats[k], 1e-6);
    }
    // Closes the current shader, so the next call can open the same name from another folder.
    Slo_EndShader();
}

// The query reports cone angles in radians: 30 degrees is about 0.5236 and 5 degrees about 0.0873.
const float radians30 = float(30 * M_PI / 180), radians5 = float(5 * M_PI / 180);

class ShaderdlStandardShaders : public testing::TestWithParam<StandardShader> {};

TEST_P(ShaderdlStandardShaders, CompiledParametersRoundTripThroughTheQuery)
{
    const StandardShader& shader = GetParam();
    QTemporaryDir out;
    const QString source = stagedShaders + "/" + shader.name + ".sl";
    const QString target = out.filePath(QString(shader.name) + ".sdl");
    // The result is then looked for at the -o path, in a fresh folder, so a stale file from an
    // earlier run cannot satisfy the query.
    ToolResult run = runTool(shaderdl, {"-o", target, "-d", stagedShaders, source});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The standard shaders must compile silently: a warning on the error stream fails the test
    // even with exit code 0.
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    expectQueryMatches(out.path(), shader);
    // The build compiled the same source into the staged shaders folder.
    expectQueryMatches(stagedShaders, shader);
}

// The lambda at the end names each test after its shader. GoogleTest requires such names to be
// unique and made of letters, digits and underscores, so a new row needs a name of that kind. Rows
// list parameters in the order the query returns them, and a colour or point also states its
// space, here "rgb" or "shader".
INSTANTIATE_TEST_SUITE_P(Standard, ShaderdlStandardShaders,
                         testing::Values(StandardShader{"matte",
                                                        SLO_KIND_SURFACE,
                                                        {{"Ka", SLO_TYPE_SCALAR, {1}, ""}, {"Kd", SLO_TYPE_SCALAR, {1}, ""}}},
                                         StandardShader{"plastic",
                                                        SLO_KIND_SURFACE,
                                                        {{"Ks", SLO_TYPE_SCALAR, {0.5f}, ""},
                                                         {"Kd", SLO_TYPE_SCALAR, {0.5f}, ""},
                                                         {"Ka", SLO_TYPE_SCALAR, {1}, ""},
                                                         {"roughness", SLO_TYPE_SCALAR, {0.1f}, ""},
                                                         {"specularcolor", SLO_TYPE_COLOR, {1, 1, 1}, "rgb"}}},
                                         StandardShader{"metal",
                                                        SLO_KIND_SURFACE,
                                                        {{"Ka", SLO_TYPE_SCALAR, {1}, ""},
                                                         {"Ks", SLO_TYPE_SCALAR, {1}, ""},
                                                         {"roughness", SLO_TYPE_SCALAR, {0.1f}, ""}}},
                                         StandardShader{"shadowspot",
                                                        SLO_KIND_LIGHT,
                                                        {{"intensity", SLO_TYPE_SCALAR, {1}, ""},
                                                         {"lightcolor", SLO_TYPE_COLOR, {1, 1, 1}, "rgb"},
                                                         {"from", SLO_TYPE_POINT, {0, 0, 0}, "shader"},
                                                         {"to", SLO_TYPE_POINT, {0, 0, 1}, "shader"},
                                                         {"coneangle", SLO_TYPE_SCALAR, {radians30}, ""},
                                                         {"conedeltaangle", SLO_TYPE_SCALAR, {radians5}, ""},
                                                         {"beamdistribution", SLO_TYPE_SCALAR, {2}, ""},
                                                         {"shadowname", SLO_TYPE_STRING, {}, ""},
                                                         {"samples", SLO_TYPE_SCALAR, {16}, ""},
                                                         {"width", SLO_TYPE_SCALAR, {1}, ""},
                                                         {"bias", SLO_TYPE_SCALAR, {-1}, ""}}}),
                         [](const testing::TestParamInfo<StandardShader>& info) { return std::string(info.param.name); });

// A folder holding a source that needs an include folder.
class ShaderdlTool : public testing::Test {
protected:
    // Each TEST_F gets a new fixture object and with it a new folder. If an ASSERT fails here,
    // GoogleTest does not run the test body.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("include");
        // The header is placed in a subfolder, out of reach of a source in the main folder unless
        // -I is given. It supplies both a macro and an annotation, so tests can see each come
        // through.
        ASSERT_TRUE(
            writeFixture(dir.filePath("include/defaults.h"), "#define NCOLORS 2\n#pragma annotation \"version\" \"3\"\n"));
    }
    // Writes the source, compiles it, runs shaderinfo on the resulting .sdl and returns what that
    // printed. It uses EXPECT throughout because an ASSERT cannot return from a function with a
    // result; after a failure it still returns whatever text there is.
    QString compileAndReport(const QByteArray& source, const char* name)
    {
        EXPECT_TRUE(writeFixture(dir.filePath(QString(name) + ".sl"), source));
        ToolResult run =
            runTool(shaderdl, {"-I", dir.filePath("include"), "-d", dir.path(), dir.filePath(QString(name) + ".sl")});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        ToolResult info = runTool(shaderinfo, {dir.filePath(QString(name) + ".sdl")});
        EXPECT_EQ(info.exitCode, 0) << info.err.toStdString();
        return info.out;
    }
    // Deletes the folder and its contents when the fixture is destroyed at the end of the test.
    QTemporaryDir dir;
};

TEST_F(ShaderdlTool, ArraysAndAnnotationsRoundTrip)
{
    ASSERT_TRUE(writeFixture(dir.filePath("palette.sl"), R"(#include "defaults.h"
#pragma annotation "colors" "gadgettype=colorswatch"
surface palette(float weights[3] = {0.25, 0.5, 0.25};
                color colors[NCOLORS] = {color "rgb" (1, 0, 0), color "rgb" (0, 0, 1)};
                string maps[2] = {"a.tdl", "b.tdl"};
                output varying float coverage = 0;)
{
    Ci = colors[0] * weights[0];
    coverage = 1;
}
)"));
    // The include folder is joined to -I here, while compileAndReport passes it as a separate
    // argument; the tool has to accept both forms.
    ToolResult run = runTool(shaderdl, {"-I" + dir.filePath("include"), "-d", dir.path(), dir.filePath("palette.sl")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_TRUE(QFileInfo::exists(dir.filePath("palette.sdl")));

    ASSERT_EQ(Slo_SetPath(dir.path().toUtf8().constData()), 0);
    ASSERT_EQ(Slo_SetShader("palette"), 0);
    ASSERT_EQ(Slo_GetNArgs(), 4);
    slovissymdef* colors = Slo_GetArgByName("colors");
    ASSERT_NE(colors, nullptr);
    // NCOLORS comes from defaults.h, so a length of 2 also shows that the header was read.
    EXPECT_EQ(colors->arraylen, 2);
    // Array elements count from 0, unlike arguments and annotations, which count from 1. Element 1
    // is the second colour, (0, 0, 1).
    slovissymdef* blue = Slo_GetArrayArgElement(colors, 1);
    EXPECT_EQ(std::vector<float>(blue->defaultfloats, blue->defaultfloats + 3), std::vector<float>({0, 0, 1}));
    slovissymdef* weights = Slo_GetArgByName("weights");
    // 0.25 is exact in binary, so it survives being written as text and read again without a
    // tolerance.
    EXPECT_EQ(Slo_GetArrayArgElement(weights, 2)->defaultfloats[0], 0.25f);
    EXPECT_STREQ(Slo_GetArrayArgElement(Slo_GetArgByName("maps"), 1)->defaultstrings[0], "b.tdl");
    // The fourth and last parameter is the one declared `output varying`; both words must be kept,
    // as a storage and as a detail.
    slovissymdef* coverage = Slo_GetArgById(4);
    EXPECT_EQ(coverage->storage, SLO_STOR_OUTPUTPARAMETER);
    EXPECT_EQ(coverage->detail, SLO_DETAIL_VARYING);
    ASSERT_EQ(Slo_GetNAnnotations(), 2);
    EXPECT_STREQ(Slo_GetAnnotationKeyById(1), "version");
    EXPECT_STREQ(Slo_GetAnnotationByKey("colors"), "gadgettype=colorswatch");
    Slo_EndShader();
}

TEST_F(ShaderdlTool, SyntaxErrorIsReportedWithItsLineAndWritesNothing)
{
    const QString source = dir.filePath("broken.sl");
    ASSERT_TRUE(writeFixture(source, "surface broken(float Kd = 1;)\n{\n    Ci = Cs * Kd\n}\n"));
    const QString target = dir.filePath("broken.sdl");
    ToolResult run = runTool(shaderdl, {"-o", target, "-d", dir.path(), source});
    EXPECT_NE(run.exitCode, 0);
    // Compared as a whole: one line, starting with the path just as it was passed, and nothing
    // after it.
    EXPECT_EQ(run.err, source + ":3: expected ';' at end of statement, found '}'\n");
    // A failed compile must leave no output behind, not even an empty or partial file at the path
    // -o named.
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(ShaderdlTool, BadCommandLinesAndMissingSourcesFail)
{
    // In turn: no arguments, an option without its value, an unknown option, two sources, and a
    // source that does not exist.
    const std::vector<QStringList> commands = {{}, {"-o"}, {"-x", "a.sl"}, {"a.sl", "b.sl"}, {dir.filePath("missing.sl")}};
    for (const QStringList& args : commands) {
        ToolResult run = runTool(shaderdl, args);
        // The code must be above zero, so a negative result from runTool would fail here as well.
        EXPECT_GT(run.exitCode, 0) << args.join(' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
    // The loop asks only for some error text. This case is run again to fix the exact wording.
    ToolResult missing = runTool(shaderdl, {dir.filePath("missing.sl")});
    EXPECT_EQ(missing.err, dir.filePath("missing.sl") + ": cannot open source file\n");
}

TEST_F(ShaderdlTool, ShaderinfoPrintsTheStandardReport)
{
    // Reads the shader compiled by the build, so the test depends on the staged folder but not on
    // a run of shaderdl.
    ToolResult info = runTool(shaderinfo, {stagedShaders + "/plastic.sdl"});
    ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
    // Numbers are printed in short form, 0.1 and 1 without trailing digits or zeros. A colour
    // shows its space and then its values in brackets, separated by spaces; readReport relies on
    // this layout.
    EXPECT_EQ(info.out.toStdString(), "surface \"plastic\"\n"
                                      "    \"Ks\" \"parameter uniform float\"\n"
                                      "        Default value: 0.5\n"
                                      "    \"Kd\" \"parameter uniform float\"\n"
                                      "        Default value: 0.5\n"
                                      "    \"Ka\" \"parameter uniform float\"\n"
                                      "        Default value: 1\n"
                                      "    \"roughness\" \"parameter uniform float\"\n"
                                      "        Default value: 0.1\n"
                                      "    \"specularcolor\" \"parameter uniform color\"\n"
                                      "        Default value: \"rgb\" [1 1 1]\n");
}

// Reads a shaderinfo report the way the shader builder's import does and returns, per
// parameter, the default value rewritten as shading-language text and the port flags.
std::vector<std::pair<QString, int>> readReport(QString text)
{
    // Takes the next quoted word off the front of `text`, which these lambdas share by reference.
    // From `"Kd" "parameter uniform float"` it returns Kd and leaves the rest. An empty result
    // means no quoted word was there, or an empty one, and callers treat both as the end. It stops
    // at the first quote it meets, so it suits names and types but not defaults with escaped
    // quotes.
    auto takeQuoted = [&text]() {
        text = text.trimmed();
        int close = text.startsWith('"') ? text.indexOf('"', 1) : -1;
        if (close < 0)
            return QString();
        QString value = text.mid(1, close - 1);
        text.remove(0, close + 1);
        return value;
    };
    // Drops the rest of the current line along with the indentation of the next. On the last line
    // it leaves `text` empty, which ends the loop below.
    auto skipLine = [&text]() {
        int brk = text.indexOf(QRegExp("[\r\n]"));
        text = brk < 0 ? QString() : text.mid(brk + 1).trimmed();
    };
    // Turns `color "rgb" [1 0 0]` into `color "rgb" (1,0,0)`. Only spaces inside the brackets
    // become commas, so the one after the space name stays.
    auto bracketsToTuple = [](QString value) {
        int open = value.indexOf('['), close = value.indexOf(']');
        QString inner = value.mid(open + 1, close - open - 1).replace(' ', ',');
        return value.left(open) + "(" + inner + ")" + value.mid(close + 1);
    };
    std::vector<std::pair<QString, int>> result;
    text = text.trimmed();
    // The trailing space is part of the match, and removing it as well leaves `text` at the
    // opening quote of the shader's name.
    const QString kinds[] = {"surface ", "light ", "displacement ", "volume "};
    bool known = false;
    for (const QString& kind : kinds)
        if (text.startsWith(kind)) {
            text.remove(0, kind.size());
            known = true;
        }
    // The call to takeQuoted also consumes the shader's name. A report without a known kind or a
    // name yields an empty list.
    if (!known || takeQuoted().isEmpty())
        return result;
    skipLine();
    while (!text.isEmpty()) {
        // The parameter's name is read only to get past it: results are identified by their
        // position.
        if (takeQuoted().isEmpty())
            break;
        QString type = takeQuoted();
        if (type.isEmpty())
            break;
        skipLine();
        // A record that does not fit the layout stops the reading, and the records before it are
        // still returned.
        if (!text.startsWith("Default value: "))
            break;
        // 15 is the length of "Default value: ", trailing space included.
        text.remove(0, 15);
        // Takes the whole line, so quotes within a string default stay as printed. The line is
        // copied and not removed; the skipLine at the end of the loop moves past it.
        QString value = text.section('\n', 0, 0).section('\r', 0, 0);
        int flags = 0;
        // The words are stripped in table order, one pass each, so they must appear in that order
        // in the type. "parameter uniform float" loses "parameter " and "uniform " and ends as
        // "float" with flags 0x200.
        const std::pair<QString, int> prefixes[] = {
            {"output ", 0x100}, {"parameter ", 0}, {"uniform ", 0x200}, {"varying ", 0x400}};
        for (const auto& prefix : prefixes)
            if (type.startsWith(prefix.first)) {
                type.remove(0, prefix.first.size());
                flags |= prefix.second;
            }
        // The bracket must come after something else, namely the space name. By now `type` has
        // lost its storage words, so it starts with the bare type.
        if (type.startsWith("color") && value.indexOf('[') > 0)
            value = bracketsToTuple("color " + value);
        for (const char* triple : {"point", "vector", "normal"})
            if (type.startsWith(triple))
                value = bracketsToTuple(QString(triple) + " " + value);
        result.emplace_back(value, flags);
        skipLine();
    }
    return result;
}

TEST_F(ShaderdlTool, ShaderinfoReportReadsBackAsShadingLanguageDefaults)
{
    // One parameter of each type, with some spaces written out and others left to their defaults,
    // a string with quotes inside it, and an output as the last one.
    QString report = compileAndReport(R"(
light every(float Kd = 0.5;
            color c = color(1, 0, 0);
            point p = point "shader" (1, 2, 3);
            vector v = vector(0, 1, 0);
            normal n = normal(0, 0, 1);
            string s = "tex \"q\".tdl";
            matrix m = 1;
            output varying float result = -1.5;)
{
    result = 0;
})",
                                      "every");
    // Listed in declaration order. 0x200 is uniform, and 0x500 is output (0x100) plus varying
    // (0x400). The vector and normal were written without a space and come back in "current", the
    // colour in "rgb". readReport does not rewrite matrices or strings, so those two rows show
    // shaderinfo's own text: a matrix already as a tuple, and quotes still escaped.
    std::vector<std::pair<QString, int>> expected = {
        {"0.5", 0x200},
        {"color \"rgb\" (1,0,0)", 0x200},
        {"point \"shader\" (1,2,3)", 0x200},
        {"vector \"current\" (0,1,0)", 0x200},
        {"normal \"current\" (0,0,1)", 0x200},
        {"\"tex \\\"q\\\".tdl\"", 0x200},
        {"matrix \"current\" (1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1)", 0x200},
        {"-1.5", 0x500},
    };
    EXPECT_EQ(readReport(report), expected) << report.toStdString();
}

TEST_F(ShaderdlTool, ShaderinfoRejectsUnreadableShaders)
{
    ASSERT_TRUE(writeFixture(dir.filePath("junk.sdl"), "not a shader\n"));
    ToolResult junk = runTool(shaderinfo, {dir.filePath("junk.sdl")});
    // Exit code 1 means the shader could not be read; calling the tool with no file at all gives
    // 2.
    EXPECT_EQ(junk.exitCode, 1);
    EXPECT_EQ(junk.err, "shaderinfo: " + dir.filePath("junk.sdl") + ": line 1: not a compiled shader description\n");
    // The report goes to the output stream only for a readable shader, so a reader of that stream
    // never sees the error text.
    EXPECT_TRUE(junk.out.isEmpty());
    ToolResult missing = runTool(shaderinfo, {dir.filePath("none.sdl")});
    EXPECT_EQ(missing.exitCode, 1);
    // Only the program name and path are fixed here; the reason that follows is left open.
    EXPECT_TRUE(missing.err.startsWith("shaderinfo: " + dir.filePath("none.sdl")));
    EXPECT_EQ(runTool(shaderinfo, {}).exitCode, 2);
}

} // namespace
