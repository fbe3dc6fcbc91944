// The shader-information tool's output as the import reads it, the source
// splitter, the parameter-name replacement and the choice of the tool.
#include "lumivanetestrenderer.h"
#include "oxutilitypath.h"
#include "shaderbuilderpaths.h"
#include "shaderinfoparser.h"
#include "shaderinfoquery.h"
#include "shadersourcesplit.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One expected parameter: its default value as the parser rewrites it, and its storage bits
// without the 0x48 that the import adds.
struct Entry {
    const char* value;
    quint32 flags;
};

// Compares the entries in order, by default value and flags.
void expectEntries(const QList<ShaderInfoParam>& read, std::initializer_list<Entry> expected)
{
    // Protects the indexing below. A fatal failure leaves only this helper, so the calling test
    // goes on with its next row.
    ASSERT_EQ(read.size(), int(expected.size()));
    int i = 0;
    for (const Entry& entry : expected) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[i].defaultValue.toStdString(), entry.value);
        EXPECT_EQ(read[i].flags, entry.flags);
        ++i;
    }
}

TEST(ShaderInfoOutput, EachFixtureGivesItsEntries)
{
    // The flags add up by prefix: uniform is 0x200, varying 0x400 and output 0x100, so `output
    // varying` gives 0x500, all of them 0x700 and no prefix 0. A value such as `"rgb" [1 1 1]`
    // becomes the constructor `color "rgb" (1,1,1)`, while a color without a space name and a
    // matrix keep their brackets. Reading stops at the first entry that does not fit: a missing
    // default line after `b` keeps `a` but also drops the valid `c`.
    const struct {
        const char* name;
        const char* output;
        std::initializer_list<Entry> entries;
    } cases[] = {
        {"the five-line example",
         "surface \"plastic\"\n    \"Ks\" \"uniform float\"\n\t\tDefault value: 0.5\n"
         "    \"specularcolor\" \"uniform color\"\n\t\tDefault value: \"rgb\" [1 1 1]\n",
         {{"0.5", 0x200}, {"color \"rgb\" (1,1,1)", 0x200}}},
        {"an imager", "imager \"bg\"\n \"bgcolor\" \"uniform color\"\n Default value: [0 0 0]\n", {}},
        {"output varying color", "surface \"s\"\n\"c\" \"output varying color\"\nDefault value: [1 0 0]\n", {{"[1 0 0]", 0x500}}},
        {"every prefix",
         "light \"l\"\r\n\"k\" \"output parameter uniform varying float\"\r\nDefault value: 2\r\n",
         {{"2", 0x700}}},
        {"point, vector and normal",
         "displacement \"d\"\n\"p\" \"point\"\nDefault value: \"current\" [0 0 1]\n\"v\" \"varying vector\"\n"
         "Default value: [1 2 3]\n\"n\" \"normal\"\nDefault value: [0 1 0]\n",
         {{"point \"current\" (0,0,1)", 0}, {"vector (1,2,3)", 0x400}, {"normal (0,1,0)", 0}}},
        {"a string and a matrix",
         "volume \"v\"\n\"s\" \"string\"\nDefault value: \"a b\"\n\"m\" \"matrix\"\n"
         "Default value: [1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1]\n",
         {{"\"a b\"", 0}, {"[1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1]", 0}}},
        {"a missing default line keeps the earlier entries",
         "surface \"s\"\n\"a\" \"float\"\nDefault value: 1\n\"b\" \"float\"\n\"c\" \"float\"\nDefault value: 3\n",
         {{"1", 0}}},
        {"an unknown type ends the list",
         "surface \"s\"\n\"a\" \"float\"\nDefault value: 1\n\"b\" \"shader\"\n"
         "Default value: null\n\"c\" \"float\"\nDefault value: 3\n",
         {{"1", 0}}},
        {"no shader name", "surface \"\"\n\"a\" \"float\"\nDefault value: 1\n", {}},
        {"no closing quote", "surface \"s\n\"a\" \"float\"\nDefault value: 1\n", {}},
        {"a lower-case prefix is another word", "Surface \"s\"\n\"a\" \"float\"\nDefault value: 1\n", {}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectEntries(parseShaderInfoOutput(QString::fromLatin1(c.output)), c.entries);
    }
}

// The staged tool's output for a shader compiled by the staged compiler.
TEST(ShaderInfoOutput, TheStagedToolsOutputParsesToTheShadersParameters)
{
    // Compiler and information tool are found by different functions, so each path is checked by
    // itself before a process is started.
    const QString compiler = oxUtilityPath(QStringLiteral("shaderdl"));
    const QString tool = oxHomeToolPath(QStringLiteral("shaderinfo"));
    ASSERT_TRUE(QFile::exists(compiler)) << compiler.toStdString();
    ASSERT_TRUE(QFile::exists(tool)) << tool.toStdString();
    QTemporaryDir folder;
    QFile source(folder.filePath(QStringLiteral("tinted.sl")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("surface tinted(uniform float Kd = 0.5; varying color tint = color(1, 0, 0);\n"
                 "               output varying float depth = 0; point origin = point(0, 0, 1);)\n"
                 "{\n  Ci = Kd * tint;\n  Oi = Os;\n  depth = 1;\n}\n");
    // Closing flushes the buffered text. The compiler is a separate process and would otherwise
    // find an incomplete file.
    source.close();
    QProcess compile;
    // The source is given by its bare name, so the compiler runs in the folder that holds it, and
    // the compiled `tinted.sdl` is then read from there.
    compile.setWorkingDirectory(folder.path());
    compile.start(compiler, {QStringLiteral("tinted.sl")});
    ASSERT_TRUE(compile.waitForFinished());
    QProcess info;
    info.start(tool, {folder.filePath(QStringLiteral("tinted.sdl"))});
    ASSERT_TRUE(info.waitForFinished());
    const QString output = QString::fromLocal8Bit(info.readAllStandardOutput());
    // `origin` has no storage word in the source but still gets 0x200, because the compiled shader
    // reports it as uniform. `depth` is output and varying: 0x100 | 0x400 = 0x500.
    expectEntries(parseShaderInfoOutput(output),
                  {{"0.5", 0x200}, {"color \"rgb\" (1,0,0)", 0x400}, {"0", 0x500}, {"point \"current\" (0,0,1)", 0x200}});
}

TEST(ShaderSourceSplit, HeaderAndBodyComeFromTheFirstShaderOutsideComments)
{
    // The header ends before the line break in front of the shader line, and the body runs from
    // the first brace outside comments to the end of the text. If there is no keyword or no brace,
    // the header is empty and the whole text is the body. A lone carriage return also becomes a
    // line feed, as `l()\r{` shows.
    const struct {
        const char* name;
        const char* source;
        const char* header;
        const char* body;
    } cases[] = {
        {"a plain shader", "#define K 2\nsurface s(float a = 1;)\n{\n  Ci = a;\n}\n", "#define K 2", "{\n  Ci = a;\n}\n"},
        {"a keyword inside a block comment", "/* surface old()\n{ } */\nfloat f() { return 1; }\nsurface s()\n{ Ci = 1; }\n",
         "/* surface old()\n{ } */\nfloat f() { return 1; }", "{ Ci = 1; }\n"},
        {"a brace inside a comment of the shader line", "surface s(/* { */ float a = 1;)\n{ Ci = a; }", "", "{ Ci = a; }"},
        {"carriage returns become line feeds", "color c;\r\nlight l()\r{\r\n}\r\n", "color c;", "{\n}\n"},
        {"an indented shader line counts", "#include \"x.h\"\n   \tsurface s()\n{ Ci = 0; }", "#include \"x.h\"", "{ Ci = 0; }"},
        {"a keyword inside a word does not", "float surfaced = 1;\nimager i() { }", "float surfaced = 1;", "{ }"},
        {"every keyword in a comment", "/*\nsurface s() { }\n*/", "", "/*\nsurface s() { }\n*/"},
        {"no keyword at all", "float f() { return 1; }", "", "float f() { return 1; }"},
        {"no brace", "volume v()", "", "volume v()"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old text shows that the splitter overwrites the header even when it finds none: rows
        // that expect an empty header would fail if it were left alone.
        QString header = QStringLiteral("old");
        const QString body = splitShaderSource(QString::fromLatin1(c.source), header);
        EXPECT_EQ(header.toStdString(), c.header);
        EXPECT_EQ(body.toStdString(), c.body);
    }
}

TEST(ShaderSourceSplit, InputNamesBecomeTheirPlaceholdersAsWholeWords)
{
    // The third input has an empty name. It matches nothing but keeps its number, so `_t`, the
    // fourth, becomes %4% and not %3%.
    TShaderBlock block(QStringLiteral("m"), 0, 0, BlockKind::Macro, QString(), true);
    for (const char* name : {"Kd", "Kd2", "", "_t"})
        block.addInput(QLatin1String(name), RslType::Float, PortFlag::MacroVariable)->variable = QLatin1String(name);
    // A letter or underscore on either side, or a digit behind, makes a name part of a longer word
    // and blocks the replacement. A digit in front does not: `2Kd` gives `2%1%`, and `Kd2Kd` gives
    // `%2%%1%`, the second input followed by the first.
    const struct {
        const char* text;
        const char* replaced;
    } cases[] = {
        {"Ci = Kd * Kd2;", "Ci = %1% * %2%;"},        {"Kd", "%1%"},
        {"2Kd+Kd_x+xKd+Kd3", "2%1%+Kd_x+xKd+Kd3"},    {"_Kd Kd_ KdKd", "_Kd Kd_ KdKd"},
        {"f(_t, Kd2Kd, _t2)", "f(%4%, %2%%1%, _t2)"}, {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The replacement changes the string in place, so each row works on a fresh copy.
        QString text = QString::fromLatin1(c.text);
        replaceParameterNames(text, block.inputs);
        EXPECT_EQ(text.toStdString(), c.replaced);
    }
}

TEST(ShaderInfoTool, TheOutsideRendererNamesItsBackEndsToolAndEveryOtherUsesTheKits)
{
    LumivaneTestRenderer* renderer = &activeLumivaneTestRenderer();
    // Back-end names are matched with their case, so `PRMAN` finds nothing where `prman` finds
    // `sloinfo`. An unknown back end and a missing record both give an empty name. The last row
    // keeps the record but changes the renderer's name, and the record is then ignored in favour
    // of the tool's full path.
    const struct {
        const char* name;
        bool hasRecord;
        const char* backEnd;
        QString tool;
    } cases[] = {
        {"Lumivane", true, "prman", QStringLiteral("sloinfo")},
        {"Lumivane", true, "3del", QStringLiteral("shaderinfo")},
        {"Lumivane", true, "pixie", QStringLiteral("sdrinfo")},
        {"Lumivane", true, "PRMAN", QString()},
        {"Lumivane", true, "air", QString()},
        {"Lumivane", false, "", QString()},
        {"Another", true, "prman", oxHomeToolPath(QStringLiteral("shaderinfo"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.backEnd);
        // The renderer is one shared object, so each row sets its name, its record and whether it
        // has one, leaving nothing over from the row before.
        renderer->name = QLatin1String(c.name);
        renderer->hasRecord = c.hasRecord;
        renderer->record = QStringList{QLatin1String(c.backEnd)};
        EXPECT_EQ(shaderInfoTool(), c.tool);
    }
    // Without a tool there is no information and no question.
    renderer->name = QStringLiteral("Lumivane");
    // `hasRecord` is still true from the last row, so it is the unknown back end, not a missing
    // record, that leaves the query without a tool.
    renderer->record = QStringList{QStringLiteral("air")};
    EXPECT_TRUE(queryShaderInfo(QStringLiteral("/nowhere/s.sdl")).isEmpty());
    EXPECT_TRUE(oxHomeToolPath(QStringLiteral("shaderinfo")).endsWith(QStringLiteral("/home/bin/shaderinfo")));
}

} // namespace
