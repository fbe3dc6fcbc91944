/*
 * Compiles shading-language text from strings and temporary files, then checks either the
 * ShaderDescription that comes back or the exact text of the SlError thrown. Tests on plain text
 * go through a helper that names the source "test.sl", which is why that name leads the expected
 * messages. Tests that look at warnings, include folders or files on disk build their own
 * SlCompiler instead. The tests share no objects, and fixture files live in a QTemporaryDir that
 * is deleted when its test ends. Single-message faults are gathered in a table at the end that
 * feeds one parameterised test.
 */
#include "slcompiler.h"
#include "slerror.h"
#include "toolrunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The compiler is a temporary, so its warnings() are gone once this returns. Tests that check
// warnings keep a named SlCompiler.
ShaderDescription compile(const std::string& text)
{
    return SlCompiler().compileText(text, "test.sl");
}

// The reference points into d.parameters, so pass a description that outlives the use of the
// result, not a temporary one.
const ShaderParameter& param(const ShaderDescription& d, const std::string& name)
{
    for (const ShaderParameter& p : d.parameters)
        if (p.name == name)
            return p;
    // There is no empty result to hand back by reference. The exception makes the test fail and
    // puts the missing name in the report.
    throw std::runtime_error("no parameter " + name);
}

TEST(ShaderdlParser, ReadsKindNameAndEveryParameterForm)
{
    // Twelve declarations give thirteen parameters, because `up` and `side` share one `vector`.
    // The defaults mix macros, arithmetic, constructors and named spaces, which must all be worked
    // out at compile time.
    ShaderDescription d = compile(R"(
#define GAIN 2
#pragma annotation "author" "nuvora"
#pragma annotation "Kd" "gadgettype=floatslider;min=0;max=1"
displacement bumpy(
    float Kd = .5 * GAIN;
    varying color tint = color "hsv" (0.5, 1, 1);
    output varying float depth = 0;
    uniform point center = point "object" (1, -2, 3);
    vector up = (0, 1, 0), side = 1;
    normal nn = -normal(0, 0, 1);
    matrix xform = 2;
    string texname = "bump.tdl";
    float weights[3] = {1, 2 + 1, -3};
    color palette[2] = {color(1, 0, 0), 0.5};
    string names[2] = {"a", "b"};
    float angle = radians(180);)
{
    P += N * Kd;
})");
    EXPECT_EQ(d.kind, SLO_KIND_DISPLACEMENT);
    EXPECT_EQ(d.name, "bumpy");
    ASSERT_EQ(d.parameters.size(), 13u);
    // GAIN is replaced by 2 and .5 * 2 is folded, so the description holds the number 1 and not an
    // expression.
    EXPECT_EQ(param(d, "Kd").floats, std::vector<float>({1.0f}));
    // No storage word was written for Kd: a parameter is uniform unless it says varying, as tint
    // does.
    EXPECT_TRUE(param(d, "Kd").uniform);
    // The space is kept beside the numbers and no conversion happens: tint stays (0.5, 1, 1) in
    // "hsv".
    EXPECT_EQ(param(d, "tint").space, "hsv");
    EXPECT_FALSE(param(d, "tint").uniform);
    EXPECT_EQ(param(d, "tint").floats, std::vector<float>({0.5f, 1, 1}));
    EXPECT_TRUE(param(d, "depth").output);
    EXPECT_EQ(param(d, "center").space, "object");
    EXPECT_EQ(param(d, "center").floats, std::vector<float>({1, -2, 3}));
    EXPECT_EQ(param(d, "up").type, SLO_TYPE_VECTOR);
    // A triple written without a space name is recorded as being in "current".
    EXPECT_EQ(param(d, "up").space, "current");
    // One number given to a triple fills all three components, and `side` takes its type from the
    // start of the declaration.
    EXPECT_EQ(param(d, "side").floats, std::vector<float>({1, 1, 1}));
    // The minus is folded into the constructor. Negated zeros do no harm here, as -0.0f compares
    // equal to 0.
    EXPECT_EQ(param(d, "nn").floats, std::vector<float>({0, 0, -1}));
    // A single number given to a matrix goes on the diagonal, the last element included, and the
    // rest is zero.
    EXPECT_EQ(param(d, "xform").floats, std::vector<float>({2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2}));
    EXPECT_EQ(param(d, "texname").strings, std::vector<std::string>({"bump.tdl"}));
    EXPECT_EQ(param(d, "weights").arrayLength, 3);
    // Elements are folded one by one: 2 + 1 is stored as 3.
    EXPECT_EQ(param(d, "weights").floats, std::vector<float>({1, 3, -3}));
    // An array of triples is one flat list, three floats to an element. The bare 0.5 in the second
    // element is spread to a grey, so two colours give six floats.
    EXPECT_EQ(param(d, "palette").floats, std::vector<float>({1, 0, 0, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(param(d, "names").strings, std::vector<std::string>({"a", "b"}));
    // The literal 3.14159 is itself about 2.7e-6 away from pi, hence a tolerance in place of
    // equality.
    EXPECT_NEAR(param(d, "angle").floats[0], 3.14159f, 1e-5);
    ASSERT_EQ(d.annotations.size(), 2u);
    // Annotations keep source order, and the quoted text stays whole: its semicolons and equals
    // signs are not split.
    EXPECT_EQ(d.annotations[1].second, "gadgettype=floatslider;min=0;max=1");
}

TEST(ShaderdlParser, ChecksBodiesWithHelperFunctionsAndControlFlow)
{
    // What the body does is not looked at here. It passes by compiling without an SlError and
    // without a warning, so the compiler is kept to ask for its warnings.
    SlCompiler compiler;
    ShaderDescription d = compiler.compileText(R"(
float half(float x) { return x / 2; }
float first(float values[]) { float copy[2] = {values[0], 0}; return copy[0]; }
surface busy(float Kd = 1; string map = "";)
{
    normal Nf = faceforward(normalize(N), I);
    color c = 0, d = color "rgb" (1, 1, 1);
    float i;
    for (i = 0; i < 3; i += 1) {
        if (i > 1 && map != "") c += texture(map[0], s, t); else { c *= 2; }
    }
    while (i > 0) i--;
    illuminance(P, Nf, PI / 2) {
        c += Cl * (normalize(L) . Nf);
    }
    Ci = (i == 0) ? c : d * half(Kd);
})",
                                               "busy.sl");
    EXPECT_EQ(d.name, "busy");
    EXPECT_TRUE(compiler.warnings().empty());
}

TEST(ShaderdlParser, PreprocessorChoosesBranchesAndUndefines)
{
    // A is defined with no value and SIZE && !defined(B) gives 1, so `chosen` is the one header
    // let through, and the body after the last #endif belongs to it. After #undef A the plain
    // words in the final block must be skipped unparsed, or they would be a syntax error.
    ShaderDescription d = compile(R"(
#define A
#define SIZE 2
#define filterwidth(x) max(abs(Du(x) * du), 1e-6)
#ifdef A
#if SIZE && !defined(B)
surface chosen(float f[SIZE] = {1, 2};)
#else
surface wrong1()
#endif
#else
surface wrong2()
#endif
{ float w = filterwidth(s); }
#undef A
#ifdef A
this is not parsed
#endif
)");
    EXPECT_EQ(d.name, "chosen");
    // SIZE is also replaced inside the parameter list, so f[SIZE] has two elements.
    EXPECT_EQ(param(d, "f").arrayLength, 2);
}

// A function-like macro may use constants defined before it; its own
// parameters are never taken for them.
TEST(ShaderdlParser, FunctionMacroBodiesUseEarlierConstants)
{
    // Declared outside EXPECT_NO_THROW because the name is checked afterwards. The call must
    // expand to max(sqrt(area(P)), 1.0e-6): the argument P wins over the constant x = 2.
    ShaderDescription d;
    EXPECT_NO_THROW(d = compile(R"(
#define MINWIDTH 1.0e-6
#define x 2
#define filterwidthp(x) max(sqrt(area(x)), MINWIDTH)
surface widths(float w = MINWIDTH;) { float fw = filterwidthp(P); Ci = fw; }
)"));
    EXPECT_EQ(d.name, "widths");
}

TEST(ShaderdlParser, NonConstantDefaultWarnsAndUsesZero)
{
    SlCompiler compiler;
    // u has no value until a point is shaded, so sin(u) cannot be folded. Compilation still
    // succeeds, with 0 stored as the default.
    ShaderDescription d = compiler.compileText("surface s(float f = sin(u);) {}", "w.sl");
    EXPECT_EQ(param(d, "f").floats, std::vector<float>({0}));
    ASSERT_EQ(compiler.warnings().size(), 1u);
    EXPECT_EQ(compiler.warnings()[0], "w.sl:1: warning: default of 'f' is not a constant; zero is used");
}

TEST(ShaderdlParser, IncludesResolveBesideTheSourceThenInIncludeFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("src");
    QDir(dir.path()).mkpath("inc");
    // local.h exists only beside the source and shared.h only in the include folder, so each
    // include can be found in just one of the two places.
    ASSERT_TRUE(writeFixture(dir.filePath("src/local.h"), "#define LOCAL_KD 0.25\n"));
    ASSERT_TRUE(writeFixture(dir.filePath("inc/shared.h"), "#define SHARED_KS 0.75\n#pragma annotation \"from\" \"shared\"\n"));
    ASSERT_TRUE(writeFixture(dir.filePath("src/s.sl"), "#include \"local.h\"\n#include <shared.h>\nsurface "
                                                       "s(float Kd = LOCAL_KD; float Ks = SHARED_KS;) {}\n"));
    SlCompiler compiler({dir.filePath("inc").toStdString()});
    ShaderDescription d = compiler.compileFile(dir.filePath("src/s.sl").toStdString());
    EXPECT_EQ(param(d, "Kd").floats[0], 0.25f);
    EXPECT_EQ(param(d, "Ks").floats[0], 0.75f);
    EXPECT_EQ(d.annotations.at(0).second, "shared");
    // The same file without the include folder: shared.h is not beside the source, so the compile
    // must fail.
    EXPECT_THROW(SlCompiler().compileFile(dir.filePath("src/s.sl").toStdString()), SlError);
}

TEST(ShaderdlParser, ErrorInIncludedFileNamesThatFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeFixture(dir.filePath("bad.h"), "float f(float x)\n{\n    return x\n}\n"));
    ASSERT_TRUE(writeFixture(dir.filePath("s.sl"), "#include \"bad.h\"\nsurface s() {}\n"));
    try {
        SlCompiler().compileFile(dir.filePath("s.sl").toStdString());
        // Reached only when nothing was thrown. FAIL records the failure and returns, so it does
        // not land in the catch below.
        FAIL() << "no error";
    } catch (const SlError& e) {
        EXPECT_EQ(std::string(e.what()), dir.filePath("bad.h").toStdString() + ":3: expected ';' at end of statement, found '}'");
    }
}

TEST(ShaderdlParser, HostileNestingIsAnErrorNotACrash)
{
    // Deep nesting must be met by a limit in the parser. Unlimited recursion would overflow the
    // stack and take down the whole test program, not just this test.
    const std::string parens = "surface s() { Ci = " + std::string(100000, '(') + "1; }";
    const std::string blocks = "surface s() " + std::string(100000, '{');
    std::string macros;
    // Builds a chain M0 -> M1 -> ... -> M2000 whose last name has no definition. Using M0 as a
    // default sends the expansion down the whole chain.
    for (int i = 0; i < 2000; ++i)
        macros += "#define M" + std::to_string(i) + " M" + std::to_string(i + 1) + "\n";
    macros += "surface s(float f = M0;) {}";
    for (const std::string& source : {parens, blocks, macros})
        EXPECT_THROW(compile(source), SlError);
    // Conditions of #if recurse on '!' and '(' as expressions do.
    const std::string nots = "#if " + std::string(20000, '!') + "1\n#endif\nsurface s() {}";
    // The brackets are never closed, which would be an error by itself. That is why the message is
    // checked below and not only the exception type; the row of '!' above, in contrast, is well
    // formed and fails only by its depth.
    const std::string grouped = "#if " + std::string(100000, '(') + "1\n#endif\nsurface s() {}";
    for (const std::string& source : {nots, grouped}) {
        try {
            compile(source);
            // ADD_FAILURE does not return, so the second source is still tried when the first one
            // compiles.
            ADD_FAILURE() << "compiled";
        } catch (const SlError& e) {
            EXPECT_NE(std::string(e.what()).find("expression nested too deeply in #if"), std::string::npos) << e.what();
        }
    }
    // Conditional blocks have no such limit: 50000 nested #if 1 lines, all closed again, must
    // still reach the shader in the middle.
    std::string conditionals;
    for (int i = 0; i < 50000; ++i)
        conditionals += "#if 1\n";
    conditionals += "surface s() {}\n";
    for (int i = 0; i < 50000; ++i)
        conditionals += "#endif\n";
    EXPECT_EQ(compile(conditionals).name, "s");
}

// Both pointers refer to string literals, which live as long as the program, so rows can be copied
// freely.
struct BadSource {
    const char* source;
    const char* message; // "file:line: message"
};
// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay beside
// BadSource. It makes failure reports show the expected message instead of raw bytes.
void PrintTo(const BadSource& c, std::ostream* os)
{
    *os << c.message;
}

class ShaderdlParserErrors : public testing::TestWithParam<BadSource> {};

TEST_P(ShaderdlParserErrors, ReportsFileLineAndReason)
{
    try {
        compile(GetParam().source);
        FAIL() << "accepted: " << GetParam().source;
    } catch (const SlError& e) {
        // The whole text is compared, so rewording a message in the compiler means changing its
        // row in the table.
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShaderdlParserErrors,
    testing::Values(
        BadSource{"surface s()\n{\n    Ci = Cs\n    Oi = Os;\n}\n", "test.sl:3: expected ';' at end of statement, found 'Oi'"},
        BadSource{"surface s()\n{\n    if (1) {\n        Ci = 1;\n}\n", "test.sl:2: '{' is never closed"},
        BadSource{"surface s() { Ci = 1; }\n}\n", "test.sl:2: unmatched '}'"},
        BadSource{"surface s()\n{\n    Ci = (Cs * 2;\n}\n", "test.sl:3: expected ')' before ';'"},
        BadSource{"surface s()\n{\n    Ci = Cs * 2);\n}\n", "test.sl:3: expected ';' at end of statement, found ')'"},
        BadSource{"surface s(string a = \"open\n) {}\n", "test.sl:1: unterminated string"},
        BadSource{"surface s() {}\n/* never closed\n", "test.sl:2: unterminated comment"},
        BadSource{"#include \"missing.h\"\nsurface s() {}\n", "test.sl:1: cannot open include file \"missing.h\""},
        BadSource{"#ifdef X\nsurface s() {}\n", "test.sl:1: #if without #endif"},
        BadSource{"surface s() {}\n#endif\n", "test.sl:2: #endif without #if"},
        BadSource{"#frobnicate\nsurface s() {}\n", "test.sl:1: unknown preprocessor directive #frobnicate"},
        BadSource{"#pragma annotation \"key\"\nsurface s() {}\n", "test.sl:1: expected #pragma annotation \"key\" \"text\""},
        BadSource{"float f(float x) { return x; }\n", "test.sl:1: no shader definition found"},
        BadSource{"surface a() {}\nlight b() {}\n", "test.sl:2: more than one shader definition"},
        BadSource{"surface s(float a[2] = {1, 2, 3};) {}\n", "test.sl:1: 'a' has 2 elements but 3 initial values"},
        BadSource{"surface s(float a[0] = {};) {}\n", "test.sl:1: array 'a' needs a positive constant size"},
        BadSource{"surface s()\n{\n    point p[4333333333333333333333] = {0};\n}\n", "test.sl:3: array 'p' is too large"},
        BadSource{"surface s(float f = \"text\";) {}\n", "test.sl:1: cannot initialise float 'f' with this value"},
        BadSource{"surface s(float f = 1; color f = 0;) {}\n", "test.sl:1: parameter 'f' declared twice"},
        BadSource{"surface s(float f = 1 float g = 2;) {}\n", "test.sl:1: expected ';' or ')' after parameter, found 'float'"},
        BadSource{"surface s() { Ci = $; }\n", "test.sl:1: unexpected character '$'"},
        BadSource{"imager s() { else Ci = 1; }\n", "test.sl:1: 'else' without 'if'"}));

} // namespace
