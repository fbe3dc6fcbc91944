/*
 * Reads custom block fixtures with OxCustomBlockReader and compares the ports and the finished
 * code with what is written out here. Each reader gets its own source of fresh names, so the code
 * it finishes is the same in every run. Further tests cover default values, input that holds no
 * block, blocks that require others, and the names such blocks may have. The last one runs the
 * fixtures themselves through their schema.
 */
#include "BasicBricks/oxcustomblockreader.h"
#include "oxbrickparam.h"
#include "oxmainwindowtest.h"
#include "oxtesthelpers.h"

#include <QDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The macro is joined to the slash as a literal at compile time, so it must expand to a quoted
// string. An empty name gives the data folder itself.
QString customBlockPath(const QString& name)
{
    return QStringLiteral(CUSTOM_BLOCK_DATA "/") + name;
}

// Fresh names numbered from 1, so finished code is predictable.
OxCustomBlockReader customBlockTestReader()
{
    // The counter is shared, because the callback may be copied and all copies have to go on with
    // the same count. It is raised before use, so the first name is tok1, and a new reader starts
    // again from there.
    auto counter = std::make_shared<int>(0);
    return OxCustomBlockReader(customBlockPath(QStringLiteral("Functions")),
                               [counter] { return QStringLiteral("tok%1").arg(++*counter); });
}

// One port as the reader should report it. The texts are compared as UTF-8, since a variable may
// hold the section sign, and `id` is -1 where the fixture gives no readable number.
struct ExpectedPort {
    const char* argName;
    const char* label;
    int type;
    bool isOutput;
    int id;
    const char* variable;
    const char* defaultText;
};

// A fixture with its whole finished code and its ports in the order the reader lists them.
struct CustomBlockCase {
    const char* file;
    bool isFunction;
    const char* code;
    std::vector<ExpectedPort> ports;
};

TEST(CustomBlockReader, readsPortsAndFinishedCodeOfEachFixture)
{
    using P = OxBrickParam;
    // The marks in [~ ~] are expected to remain in the finished code. In the third case the locals
    // come out as "tok1 tok2 tok1": two names are drawn, and the first serves both places where
    // its local stands.
    const CustomBlockCase cases[] = {
        {"function.kyx",
         true,
         "\nE\n[~result~] = myfn([~arg_string~]);\n",
         {{"arg_a", "A", P::Float, false, 1, "a", "0.5"},
          {"arg_b", "B", P::Color, false, 2, "b", "color(1,0.5)"},
          {"result", "Value", P::Float, true, 0, "var", ""}}},
        {"macro.kyx",
         false,
         "\nG\nI\n[~result~] =a+b;\n",
         {{"arg_a", "A", P::Float, false, 1, "a", "0"},
          {"arg_b", "B", P::Float, false, 2, "b", "0"},
          {"result", "Sum", P::Float, true, 0, "res", ""}}},
        // A § variable names the output even when it is "Result"; locals get one fresh name each; a lone § stays.
        {"sectionnames.kyx",
         false,
         "\n\n\n[~result~] =__outArg_t_ arg_p outarg_o tok1 tok2 tok1 $ \u00a7;\n",
         {{"arg_p", "P", P::Point, false, 1, "p", "point(0,0,0)"},
          {"__outArg_t_", "T", P::Float, true, 0, "\u00a7t\u00a7", ""},
          {"outarg_o", "O", P::Vector, true, 2, "o", ""},
          {"outarg_var", "X", P::Float, true, 3, "var", ""}}},
        // The first of two equal ids wins; missing and unreadable ids are -1; an unknown type makes no port.
        {"ids.kyx",
         false,
         "\n\n\n[~result~] =arg_first arg_noid1 %5%;\n",
         {{"arg_first", "First", P::Float, false, 4, "first", "0"},
          {"arg_second", "Second", P::Float, false, 4, "second", "0"},
          {"arg_noid1", "NoId1", P::Float, false, -1, "noid1", "0"},
          {"arg_noid2", "NoId2", P::Float, false, -1, "noid2", "0"}}},
        // Only a CDATA section holds a default; texture is a string.
        {"defaults.kyx",
         false,
         "\n",
         {{"arg_plain", "Plain", P::Color, false, 1, "plain", "0.5"},
          {"arg_four", "Four", P::Color, false, 2, "four", "color(1,0.5,0.25,9)"},
          {"arg_map", "Map", P::String, false, 3, "map", "wood.tdl"},
          {"arg_text", "Text", P::Float, false, 4, "text", ""},
          {"arg_fallback", "Fallback", P::Vector, false, 5, "fallback", "point(0,0,0)"},
          {"arg_m", "M", P::Matrix, false, 6, "m", ""}}},
    };
    for (const CustomBlockCase& c : cases) {
        SCOPED_TRACE(c.file);
        // A new reader for each fixture, so that names drawn for one do not shift the numbers
        // expected in the next.
        OxCustomBlockReader reader = customBlockTestReader();
        ASSERT_TRUE(reader.readFile(customBlockPath(QLatin1String(c.file))));
        EXPECT_EQ(reader.isFunction(), c.isFunction);
        EXPECT_EQ(reader.code(), QString::fromUtf8(c.code));
        // Fatal, because the loop below runs to the reader's count and would index past the end of
        // `c.ports` if the reader had found more.
        ASSERT_EQ(reader.ports().size(), int(c.ports.size()));
        for (int i = 0; i < reader.ports().size(); ++i) {
            const OxCustomBlockPort& port = reader.ports()[i];
            const ExpectedPort& expected = c.ports[size_t(i)];
            SCOPED_TRACE(expected.argName);
            EXPECT_EQ(port.argName, QString::fromUtf8(expected.argName));
            EXPECT_EQ(port.label, QString::fromUtf8(expected.label));
            EXPECT_EQ(port.type, expected.type);
            EXPECT_EQ(port.isOutput, expected.isOutput);
            EXPECT_EQ(port.id, expected.id);
            EXPECT_EQ(port.variable, QString::fromUtf8(expected.variable));
            EXPECT_EQ(port.defaultText, QString::fromUtf8(expected.defaultText));
        }
    }
}

// Components are read from between the parentheses. Missing or unreadable ones become 0, so
// "point(x,,2)" gives (0, 0, 2), and a fourth is dropped. Without a list in parentheses all three
// are 0, even for "0.5".
TEST(CustomBlockReader, parsesDefaultComponentsAsTheBuilderWritesThem)
{
    const struct {
        const char* text;
        QVector3D components;
    } cases[] = {
        {"color(1,0.5)", {1, 0.5f, 0}}, {"0.5", {0, 0, 0}}, {"color(1,0.5,0.25,9)", {1, 0.5f, 0.25f}},
        {"point(x,,2)", {0, 0, 2}},     {"(", {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Only the text is filled in, as the result should follow from it alone.
        OxCustomBlockPort port;
        port.defaultText = QLatin1String(c.text);
        EXPECT_EQ(port.defaultComponents(), c.components);
    }
}

// Three kinds of refusal: a file that is not there, which also has to give a warning, a file that
// is no custom block, and a null element handed straight to `read`.
TEST(CustomBlockReader, refusesWhatHoldsNoCustomBlock)
{
    // Made before the first read, so that the warning is caught.
    oxtest::WarningCatcher catcher;
    OxCustomBlockReader reader = customBlockTestReader();
    EXPECT_FALSE(reader.readFile(customBlockPath(QStringLiteral("absent.kyx"))));
    EXPECT_TRUE(catcher.warnings().join('\n').contains(QLatin1String("Invalid file")));
    EXPECT_FALSE(reader.readFile(customBlockPath(QStringLiteral("customblock.xsd"))));
    EXPECT_FALSE(reader.read(QDomElement()));
}

// Tests compare the count with 1, which catches a definition written twice as well as one left
// out.
int customBlockCount(const QString& text, const char* part)
{
    return text.count(QLatin1String(part));
}

TEST(CustomBlockReader, putsRequiredFunctionDefinitionsInFrontSkippingEmptyNames)
{
    OxCustomBlockReader reader = customBlockTestReader();
    ASSERT_TRUE(reader.readFile(customBlockPath(QStringLiteral("required.kyx"))));
    const QString code = reader.code();
    EXPECT_EQ(customBlockCount(code, "float f1() { return 1; }\n// = f1(//);"), 1);
    EXPECT_EQ(customBlockCount(code, "float f2() { return 1; }\n// = f2(//);"), 1);
    // The calls in the last line hold the same texts, but `indexOf` finds the first place, which
    // is the definition. The counts above have shown that both are present, so neither index is
    // -1.
    EXPECT_LT(code.indexOf(QLatin1String("f1()")), code.indexOf(QLatin1String("f2()")));
    EXPECT_TRUE(code.endsWith(QLatin1String("[~result~] =f1()+f2();\n")));
}

// The two blocks require each other, so a reader that did not remember which blocks it had read
// would never finish or would repeat their definitions.
TEST(CustomBlockReader, readsEachBlockOfARequirementCycleOnce)
{
    OxCustomBlockReader reader = customBlockTestReader();
    ASSERT_TRUE(reader.readFile(customBlockPath(QStringLiteral("cycle.kyx"))));
    const QString code = reader.code();
    EXPECT_EQ(customBlockCount(code, "float cycA()"), 1);
    EXPECT_EQ(customBlockCount(code, "float cycB()"), 1);
    // cycB is what cycA requires, so its definition comes first.
    EXPECT_LT(code.indexOf(QLatin1String("float cycB()")), code.indexOf(QLatin1String("float cycA()")));
    // A second read starts afresh.
    ASSERT_TRUE(reader.readFile(customBlockPath(QStringLiteral("cycle.kyx"))));
    // Names remembered from the first read would leave the required definitions out of the second,
    // and the code would differ.
    EXPECT_EQ(reader.code(), code);
}

TEST(CustomBlockReader, skipsBlockNamesThatLeaveTheFunctionsFolderAndReportsMissingOnes)
{
    oxtest::WarningCatcher catcher;
    OxCustomBlockReader reader = customBlockTestReader();
    QStringList missing;
    // The handler refers to the local list, so the reader must not read again once `missing` is
    // gone.
    reader.setMissingBlockHandler([&](const QString& path) { missing << path; });
    ASSERT_TRUE(reader.readFile(customBlockPath(QStringLiteral("unsafe.kyx"))));
    const QString warnings = catcher.warnings().join('\n');
    EXPECT_TRUE(warnings.contains(QLatin1String("\"../x\""))) << qPrintable(warnings);
    EXPECT_TRUE(warnings.contains(QLatin1String("\"a/b\""))) << qPrintable(warnings);
    EXPECT_TRUE(warnings.contains(QLatin1String("missing.kyx"))) << qPrintable(warnings);
    // The handler hears only of the block whose name is plain but whose file is absent; the two
    // refused names bring a warning and no call.
    EXPECT_EQ(missing, QStringList(customBlockPath(QStringLiteral("Functions/missing.kyx"))));
    // Neither a refused nor a missing block ends the read: the usable one still gets its
    // definition into the code.
    EXPECT_EQ(customBlockCount(reader.code(), "float f1()"), 1);
}

// Spaces and a dot within a name are accepted. Refused are the empty name, slashes of either kind,
// "..", a colon as in a drive letter, and a control character such as a tab.
TEST(CustomBlockReader, acceptsOnlyPlainBlockNames)
{
    for (const char* name : {"f1", "my block", "a.b"})
        EXPECT_TRUE(OxCustomBlockReader::isPlainBlockName(QLatin1String(name))) << name;
    for (const char* name : {"", "../x", "a/b", "a\\b", "..", "C:x", "a\tb", "/abs"})
        EXPECT_FALSE(OxCustomBlockReader::isPlainBlockName(QLatin1String(name))) << name;
}

TEST(CustomBlockReader, fixturesFollowTheCustomBlockSchema)
{
    // The empty name makes this the data folder; the required blocks are in its subfolder
    // Functions and are listed separately, since `entryList` does not descend.
    const QDir data(customBlockPath(QString()));
    QStringList files;
    // `entryList` gives bare names, while xmllint needs paths that hold from its own working
    // folder.
    for (const QString& name : data.entryList({QStringLiteral("*.kyx")}))
        files << data.filePath(name);
    for (const QString& name : QDir(data.filePath(QStringLiteral("Functions"))).entryList({QStringLiteral("*.kyx")}))
        files << data.filePath(QStringLiteral("Functions/") + name);
    // Guards against a wrong folder or pattern, with which few or no fixtures would be put to the
    // schema.
    ASSERT_GE(files.size(), 8);
    // Needs xmllint on the machine. All files go into one run, so a single invalid fixture is
    // enough for an exit code other than 0, and its error output names the file.
    const oxtest::ProcessResult result =
        oxtest::runProgram(QStringLiteral("xmllint"), QStringList{QStringLiteral("--noout"), QStringLiteral("--schema"),
                                                                  data.filePath(QStringLiteral("customblock.xsd"))} +
                                                          files);
    EXPECT_EQ(result.exitCode, 0) << qPrintable(result.error);
}

} // namespace
