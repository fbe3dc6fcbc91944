#include "dlcompiledsurfaceshader.h"
#include "dllight.h"
#include "dlshadercontext.h"
#include "dlshaderservices.h"
#include "dlsurfaceshaders.h"
#include "sdlfile.h"
#include "slcompiler.h"
#include "slerror.h"
#include "svmmachine.h"
#include "svmservices.h"

#include <QFile>

#include <gtest/gtest.h>

#include <utility>

namespace {

// One ambient and one distant light, a reddish texture and a grey background.
class TestEnvironment : public DlShadingEnvironment {
public:
    // The shading point is ignored, so both shaders being compared see the same two samples
    // wherever they are evaluated.
    void illuminance(const DlShadingPoint&, std::vector<DlLightSample>& out) const override
    {
        DlLightSample ambient;
        ambient.ambient = true;
        ambient.Cl = {0.1f, 0.1f, 0.1f};
        out.push_back(ambient);
        DlLightSample key;
        // L points from the surface towards the light. Its negative z lies on the side that a
        // normal of (0, 0, -1) faces.
        key.L = dlNormalize({0.3f, 0.4f, -1});
        key.Cl = {1, 0.9f, 0.8f};
        // Static, so the table is built once and shared by the samples. Each value holds floats
        // and strings: a category string, one float and one triple, which lets the message tests
        // try fitting and unfitting variables.
        static const auto keyParameters = std::make_shared<const DlShaderValues>(
            DlShaderValues{{"__category", {{}, {"specular,key"}}}, {"intensity", {{3}, {}}}, {"tint", {{1, 2, 4}, {}}}});
        key.parameters = keyParameters;
        out.push_back(key);
    }
    DlVec3 trace(const DlShadingPoint&, const DlVec3&) const override { return {0.5f, 0.5f, 0.5f}; }
    // The three channels differ, so a swapped channel would show up in the painted comparison.
    DlVec3 texture(const std::string&, float, float) const override { return {1, 0.5f, 0.25f}; }
};

// Services for running the machine directly: no lights, counts warnings, may stop.
class TestServices : public SvmServices {
public:
    // Adds nothing to the list, so a light loop run through these services has no light to visit.
    void lights(const DlShadingPoint&, std::vector<DlLightSample>&) const override {}
    DlVec3 trace(const DlShadingPoint&, const DlVec3&) const override { return {}; }
    DlVec3 texture(const std::string&, float, float) const override { return {}; }
    float shadow(const std::string&, const DlVec3&, float) const override { return 0; }
    // The world sits 5 units along camera z, so the camera-space point (0, 0, 5) is the world's
    // origin. The result says whether the name is known; for an unknown name `out` is still set,
    // to a default matrix.
    bool spaceToCamera(const std::string& space, DlMatrix& out) const override
    {
        out = space == "world" ? DlMatrix::translate(0, 0, 5) : DlMatrix();
        return space == "world" || space == "current" || space == "camera";
    }
    // Says no three times and yes from the fourth question on, which is what ends an endless loop.
    // The count carries over between runs that share the same object.
    bool cancelled() const override { return ++checks > 3; }
    void warn(const std::string& message) const override { warnings.push_back(message); }
    void print(const std::string& text) const override { printed.push_back(text); }
    void bake(const std::string& file, const BakeSample& sample) const override { baked.emplace_back(file, sample); }

    // Mutable because the service methods are const, yet have to record what they were given.
    mutable int checks = 0;
    mutable std::vector<std::pair<std::string, BakeSample>> baked;
    mutable std::vector<std::string> warnings, printed;
};

// Returned by value, as the compiler that holds the program ends with this function.
SvmProgram compile(const std::string& text)
{
    SlCompiler compiler;
    compiler.compileText(text, "test.sl");
    return compiler.program();
}

// The points all sit 5 units in front of the camera and face it, and only s differs. With n = 3, s
// is 0, 0.5 and 1; the max keeps n = 1 from dividing by zero and gives s = 0.
std::vector<DlShadingPoint> points(int n)
{
    std::vector<DlShadingPoint> out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        out[size_t(i)].P = {0, 0, 5};
        out[size_t(i)].N = out[size_t(i)].Ng = {0, 0, -1};
        out[size_t(i)].I = {0, 0, 1};
        out[size_t(i)].s = float(i) / float(std::max(1, n - 1));
    }
    return out;
}

// Runs a surface shader over n points whose s goes from 0 to 1; returns Ci's red channel.
std::vector<float> run(const std::string& text, int n, TestServices& services, bool* finished = nullptr, int gridWidth = 0)
{
    const SvmProgram program = compile(text);
    SvmMachine machine(program, services);
    // A width of 0 means the points are unconnected. A width as long as a row gives points
    // neighbours, which filterstep needs for measuring how s changes.
    machine.begin(points(n), gridWidth);
    const bool done = machine.run();
    if (finished)
        *finished = done;
    // Ci is read even after a run that was stopped early, so look at `finished` before relying on
    // the numbers.
    std::vector<float> out;
    for (int i = 0; i < n; ++i)
        out.push_back(machine.global("Ci", i).x);
    return out;
}

TEST(ShadingMachine, StandardSurfacesMatchTheBuiltInModels)
{
    const TestEnvironment env;
    const DlParamList none;
    DlParamList rough;
    rough.params.push_back(DlParam());
    rough.params.back().name = "roughness";
    rough.params.back().floats = {0.3f};
    DlParamList painted;
    painted.params.push_back(DlParam());
    painted.params.back().name = "texturename";
    painted.params.back().strings = {"paint.tdl"};
    struct Case {
        const char* compiled;
        const char* builtIn;
        const DlParamList* params;
    };
    // Each row pairs a compiled shader with a built-in one under the same parameters. The names
    // differ in the last row, where the built-in plastic is given a texturename to match
    // paintedplastic.
    const Case cases[] = {
        {"constant", "constant", &none},         {"matte", "matte", &none}, {"plastic", "plastic", &none},
        {"plastic", "plastic", &rough},          {"metal", "metal", &none}, {"metal", "metal", &rough},
        {"paintedplastic", "plastic", &painted},
    };
    for (const Case& c : cases) {
        // Taken out of c here because the innermost loop uses the name c for the colour channel.
        const char* name = c.compiled;
        const DlParamList* params = c.params;
        {
            SlCompiler compiler;
            compiler.compileFile(std::string(STAGED_SHADERS_DIR) + "/" + name + ".sl");
            auto program = std::make_shared<SvmProgram>(compiler.program());
            // An empty map of named spaces is enough, since the surfaces compared here are given
            // no space of their own.
            const DlCompiledSurfaceShader compiled(program, *params,
                                                   std::make_shared<DlShaderContext>(std::map<std::string, DlMatrix>(), nullptr));
            const auto builtIn = dlCreateSurfaceShader(c.builtIn, *params);
            // One normal straight at the viewer, one slightly tilted and one turned well away, so
            // highlights are compared at their peak and off it.
            for (const DlVec3& n : {DlVec3(0, 0, -1), dlNormalize({0.2f, -0.3f, -1}), dlNormalize({0.5f, 0.4f, -0.2f})}) {
                DlShadingPoint sp;
                sp.N = sp.Ng = n;
                sp.I = dlNormalize({0.1f, 0, 1});
                sp.Cs = {0.8f, 0.5f, 0.2f};
                DlVec3 oi1, oi2;
                const DlVec3 a = compiled.shade(sp, env, oi1), b = builtIn->shade(sp, env, oi2);
                for (int c = 0; c < 3; ++c) {
                    EXPECT_NEAR(a[c], b[c], 1e-4f) << name << " channel " << c;
                    // Opacity gets a tighter tolerance than colour, whose lighting sums pick up
                    // more rounding.
                    EXPECT_NEAR(oi1[c], oi2[c], 1e-6f) << name;
                }
            }
        }
    }
}

TEST(ShadingMachine, RunsControlFlowPerLane)
{
    struct Case {
        const char* body;
        std::vector<float> expected; // Ci.r at s = 0, 0.5, 1
    };
    // Each body runs once over three lanes that may part ways. In the break and continue row the
    // loop limit is 2, 4 and 6: with s = 0 only i = 0 is counted, as i = 1 is skipped, giving 1;
    // with s = 0.5 it counts 0, 2 and 3, giving 3; with s = 1 it gives 5. `continue 2` goes on
    // with the outer loop, so s = 0 counts one j in each of three rounds. For the matrix row, a
    // vector along z becomes 2 and a normal 0.5, together 2.5.
    const Case cases[] = {
        {"if (s > 0.25) Ci = 1; else Ci = 2;", {2, 1, 1}},
        {"Ci = s < 0.75 ? 3 : 4;", {3, 3, 4}},
        // break leaves only its own lanes' loop; continue skips the rest of the body.
        {"float k = 0; for (float i = 0; i < 10; i += 1) { if (i >= 2 + 4 * s) break; if (i == 1) continue; k += 1; } Ci = k;",
         {1, 3, 5}},
        {"float k = 0; while (k < 3 * s) k += 1; Ci = k;", {0, 2, 3}},
        {"float i, j, k = 0; for (i = 0; i < 3; i += 1) for (j = 0; j < 3; j += 1) { if (j > s * 2) continue 2; k += 1; } Ci = "
         "k;",
         {3, 6, 9}},
        {"Ci = pick(s);", {10, 30, 0}},
        {"float a[3] = {5, 6, 7}; a[1] = s; Ci = a[0] + a[1];", {5, 5.5f, 6}},
        {"color c = color(1, 2, 3); Ci = c[2] + comp(c, 1) + xcomp(point(4, 5, 6));", {9, 9, 9}},
        {"point p = transform(\"world\", point(0, 0, 5)); Ci = zcomp(p);", {0, 0, 0}},
        {"Ci = color \"hsv\" (0, 1, 1);", {1, 1, 1}},
        // From a named space by a matrix: vectors scale with it, normals against it.
        {"matrix m = 2; Ci = zcomp(vtransform(\"current\", m, vector(0, 0, 1))) + zcomp(ntransform(\"current\", m, normal(0, 0, "
         "1)));",
         {2.5f, 2.5f, 2.5f}},
        {"Ci = match(\"^pl.*c$\", \"plastic\") + (concat(\"a\", \"b\") == \"ab\");", {2, 2, 2}},
        {"Ci = spline(s, 0, 0, 10, 20, 20);", {0, 10, 20}},
        {"color c = spline(s, color(0), color(1), color(2), color(3)); Ci = comp(c, 2);", {1, 1.5f, 2}},
        // Named bases: the knots the curve passes through, and the position found back.
        {"Ci = spline(\"catmull-rom\", s, 0, 10, 20, 30);", {10, 15, 20}},
        {"Ci = spline(\"bezier\", s, 0, 10, 20, 40);", {0, 16.25f, 40}},
        {"Ci = spline(\"linear\", s, 0, 10, 20, 30);", {10, 15, 20}},
        {"Ci = spline(\"bspline\", s, 0, 6, 12, 18);", {6, 9, 12}},
        {"Ci = spline(\"hermite\", s, 0, 0, 10, 0);", {0, 5, 10}},
        {"color c = spline(\"linear\", s, color(0), color(2), color(4), color(6)); Ci = comp(c, 1);", {2, 3, 4}},
        {"Ci = spline(\"solvelinear\", 10 + s * 10, 0, 10, 20, 30);", {0, 0.5f, 1}},
        {"Ci = filterstep(0.5, s - 0.5, s + 0.5) + filterstep(s, 0.25, 0.25);", {1, 0.5f, 1}},
        // A float beside a triple in a conditional is promoted on either side.
        {"color q = color(s * 2); Ci = comp(color(4) / ((q == 0) ? 0.0001 : q), 1) / 10000;", {4, 0.0004f, 0.0002f}},
        {"color c = s > 0.25 ? 0.5 : color(1, 2, 3); Ci = comp(c, 2);", {3, 0.5f, 0.5f}},
        // Noise: deterministic, in [0, 1], periodic when asked, constant over a cell.
        {"float a = noise(s * 7.3), b = noise(s * 7.3); Ci = (a == b && a >= 0 && a <= 1);", {1, 1, 1}},
        {"Ci = abs(pnoise(s * 3 + 0.25, 4) - pnoise(s * 3 + 4.25, 4)) < 1e-6;", {1, 1, 1}},
        {"Ci = cellnoise(point(s * 0.5 + 2.1, 0, 0)) == cellnoise(point(2.9, 0, 0));", {1, 1, 1}},
        {"Ci = noise(point(0.5, 0.5, 0.5)) != noise(point(7.5, 1.5, 3.5));", {1, 1, 1}},
        {"float r = random(); color c = random(); Ci = r >= 0 && r < 1 && comp(c, 0) != comp(c, 1) && comp(c, 2) < 1;",
         {1, 1, 1}},
    };
    // Tests a return from within a loop, lane by lane. For x = 0 it returns at i = 1 with 10 * (1
    // + 0) = 10, for x = 0.5 at i = 2 with 10 * (2 + 1) = 30, and for x = 1 no i exceeds 2, so the
    // final return gives 0. It is put before each body, whether or not that calls it.
    const std::string functions =
        "float pick(float x) { for (float i = 0; i < 3; i += 1) { if (i > x * 2) return 10 * (i + x * 2); } return 0; }\n";
    for (const Case& c : cases) {
        TestServices services;
        const std::vector<float> ci = run(functions + "surface test() { " + c.body + " }", 3, services);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(ci[i], c.expected[i], 1e-5f) << c.body << " at lane " << i;
        // A fault such as a division by zero still gives a number, so the silence is checked
        // separately from the values.
        EXPECT_TRUE(services.warnings.empty()) << c.body;
    }
}

TEST(ShadingMachine, FilterstepWithoutASecondBoundFiltersOverTheChangeToTheNextPoint)
{
    // s steps by 0.5 along the row, so the box around each point is 0.5 wide.
    TestServices services;
    // The middle point's box runs from 0.25 to 0.75. The edge at 0.5 leaves half of it above, and
    // the edge at 0.6 leaves (0.75 - 0.6) / 0.5 = 0.3. The first box ends below both edges and
    // gives 0; the last begins above both and gives 1 + 2 = 3.
    const std::vector<float> ci =
        run("surface test() { Ci = filterstep(0.5, s) + 2 * filterstep(0.6, s); }", 3, services, nullptr, 3);
    const std::vector<float> expected = {0, 0.5f + 2 * 0.3f, 3};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(ci[i], expected[i], 1e-5f) << "at lane " << i;
    // Scattered points have no neighbour: a plain step.
    EXPECT_EQ(run("surface test() { Ci = filterstep(0.5, s); }", 3, services), (std::vector<float>{0, 1, 1}));
}

TEST(ShadingMachine, FaultsGiveDefinedResultsWithOneWarningEach)
{
    struct Case {
        const char* body;
        float expected;
        const char* warning;
    };
    // Bad arithmetic gives 0, and an array index is clamped to the nearest end: 5 and above read
    // the last element, 8, and -3 reads the first, 4. The logarithm row starts at s = 0, so the
    // log of zero counts as a fault too.
    const Case cases[] = {
        {"Ci = 1 / (s * 0);", 0, "division by zero"},
        {"Ci = sqrt(-1 - s);", 0, "sqrt of a negative"},
        {"Ci = log(-s);", 0, "log of a number"},
        {"float a[2] = {4, 8}; Ci = a[5 + s];", 8, "index outside 0..1"},
        {"float a[2] = {4, 8}; Ci = a[-3];", 4, "index outside 0..1"},
    };
    for (const Case& c : cases) {
        TestServices services;
        const std::vector<float> ci = run(std::string("surface test() { ") + c.body + " }", 4, services);
        for (float v : ci)
            EXPECT_EQ(v, c.expected) << c.body;
        // Four points run into the fault but one warning is expected: warnings are counted per
        // fault, not per point.
        ASSERT_EQ(services.warnings.size(), 1u) << c.body;
        EXPECT_NE(services.warnings[0].find(c.warning), std::string::npos) << services.warnings[0];
    }
}

TEST(ShadingMachine, MessagePassingAnswersOnlyWhatTheMachineKnows)
{
    struct Case {
        const char* output; // the variable handed over, 7 before the call
        const char* call;
        float expected; // Ci.r = found * 10 + the variable after the call
    };
    // A question without an answer returns 0 and leaves x alone, so Ci is 0 * 10 + 7 = 7. The
    // depth of these points is 0 and is found, so Ci is 1 * 10 + 0 = 10. Asked for with a colour,
    // the same depth is refused and x keeps its 7.
    const Case cases[] = {
        {"float", "option(\"user:photon_pass\", x)", 7},
        {"color", "attribute(\"identifier:name\", x)", 7},
        {"float", "rendererinfo(\"version\", x)", 7},
        {"float", "textureinfo(\"paint.tdl\", \"exists\", x)", 7},
        {"float", "surface(\"__noshadows\", x)", 7},
        {"color", "displacement(\"Km\", x)", 7},
        {"float", "lightsource(\"__category\", x)", 7},
        {"float", "atmosphere(\"density\", x)", 7},
        {"float", "incident(\"density\", x)", 7},
        {"float", "opposite(\"density\", x)", 7},
        // The ray depth is known, and written only into a float.
        {"float", "rayinfo(\"depth\", x)", 10},
        {"color", "rayinfo(\"depth\", x)", 7},
        {"float", "rayinfo(\"type\", x)", 7},
    };
    for (const Case& c : cases) {
        TestServices services;
        const std::string body = std::string(c.output) + " x = 7; Ci = " + c.call + " * 10 + x;";
        const std::vector<float> ci = run("surface test() { " + body + " }", 2, services);
        for (float v : ci)
            EXPECT_EQ(v, c.expected) << body;
        EXPECT_TRUE(services.warnings.empty()) << body;
    }
}

// Without a subsurface pre-pass the subsurface light is black, and a ray type
// asked for as a string keeps the value the shader gave it.
TEST(ShadingMachine, SubsurfaceAddsNothingWithoutAPrePass)
{
    TestServices services;
    // The sum shows both effects: 0.25 plus a black subsurface plus 0.5 for the untouched string
    // makes 0.75, which floats hold exactly.
    const std::vector<float> ci = run("surface test() { uniform string raytype = \"unknown\"; rayinfo(\"type\", raytype); "
                                      "Ci = 0.25 + subsurface(P); if (raytype == \"unknown\") Ci += 0.5; }",
                                      2, services);
    for (float v : ci)
        EXPECT_EQ(v, 0.75f);
    EXPECT_TRUE(services.warnings.empty());
}

TEST(ShadingMachine, EndlessLoopStopsWhenTheRenderIsCancelled)
{
    TestServices services;
    // Starts as true so that the check below fails unless run really reports an early stop.
    bool finished = true;
    run("surface test() { float k = 0; while (1) { k += 1; } Ci = k; }", 2, services, &finished);
    EXPECT_FALSE(finished);
    EXPECT_GT(services.checks, 3);
}

TEST(ShadingMachine, PrintfFormatsEachPoint)
{
    TestServices services;
    run("surface test() { printf(\"s=%f c=%c name=%s\\n\", s, color(1, 0, 0.5), \"x\"); }", 2, services);
    // One call in the shader prints once for each point, in point order. Numbers come out in short
    // form, and %c writes three of them separated by spaces.
    ASSERT_EQ(services.printed.size(), 2u);
    EXPECT_EQ(services.printed[0], "s=0 c=1 0 0.5 name=x\n");
    EXPECT_EQ(services.printed[1], "s=1 c=1 0 0.5 name=x\n");
}

TEST(ShadingCompiler, ReportsFaultsWithFileAndLine)
{
    struct Case {
        const char* source;
        const char* message;
    };
    // The text is searched for within the error, so a row may leave part of it out. The recursive
    // function does so: its row names neither file nor line.
    const Case cases[] = {
        {"surface a() {\n  float x = color(1, 2, 3);\n}", "test.sl:2: cannot use a color as a float"},
        {"surface a() {\n  Ci = nosuch(1);\n}", "test.sl:2: no function or operator 'nosuch' takes (float)"},
        {"surface a() {\n\n  Ci = y;\n}", "test.sl:3: unknown variable 'y'"},
        {"surface a() {\n  break;\n}", "test.sl:2: break outside a loop"},
        {"surface a() {\n  if (color(1)) Ci = 0;\n}", "test.sl:2: a condition must be a float"},
        {"float f(float x) { return f(x); }\nsurface a() {\n  Ci = f(1);\n}", "calls itself too deeply"},
        {"surface a() {\n  illuminate(P) { Cl = 1; }\n}", "test.sl:2: illuminate is only allowed in light shaders"},
    };
    for (const Case& c : cases) {
        try {
            compile(c.source);
            ADD_FAILURE() << "compiled: " << c.source;
        } catch (const SlError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ShadingCompiler, LightLoopsTakeFloatsForTheirPositionAndAxisAndReadBack)
{
    // A single float stands in for a point or a vector in these places, alone or after a category
    // string. The bodies differ because Cl is set in a light and read in a surface.
    const char* sources[] = {
        "light a() { illuminate(P, 8, 1) { Cl = 1; } }",
        "light a() { illuminate(1, 0, 0.5) { Cl = 1; } }",
        "light a() { solar(1, 0.5) { Cl = 1; } }",
        "surface a() { illuminance(1, N, 1) { Ci += Cl; } }",
        "surface a() { illuminance(\"key\", P, 2, PI) { Ci += Cl; } }",
    };
    for (const char* source : sources) {
        SCOPED_TRACE(source);
        SlCompiler compiler;
        compiler.compileText(source, "loop.sl");
        SvmProgram program;
        std::string error;
        // The code section normally follows a shader description, so an "end" line takes the
        // description's place. Reading back checks that the converted loop arguments also pass the
        // reader's own tests.
        EXPECT_TRUE(SvmProgram::fromText("end\n" + compiler.program().toText(), program, error)) << error;
    }
    SlCompiler compiler;
    try {
        // The conversion goes one way only: a float may become a point, but a point as the third
        // argument, the angle, is an error.
        compiler.compileText("light a() { illuminate(P, N, point(1)) { Cl = 1; } }", "loop.sl");
        ADD_FAILURE() << "a point taken as the cone angle";
    } catch (const SlError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot use a point as a float"), std::string::npos) << e.what();
    }
}

TEST(ShadingCompiler, CompiledCodeSurvivesTheFileAndRefusesDamage)
{
    SlCompiler compiler;
    const ShaderDescription description =
        compiler.compileText("surface tint(color c = 1; string name = \"a b\") { Ci = c * Cs; }", "tint.sl");
    // A compiled file is the description followed by the code. Both readers below get the whole
    // text and each picks out its own part.
    const std::string text = SdlFile::toText(description) + compiler.program().toText();

    ShaderDescription readBack;
    std::string error;
    ASSERT_TRUE(SdlFile::fromText(text, readBack, error)) << error;
    EXPECT_EQ(readBack, description);
    SvmProgram program;
    ASSERT_TRUE(SvmProgram::fromText(text, program, error)) << error;
    // Programs are compared through their text form, so a field that toText leaves out would not
    // be noticed here.
    EXPECT_EQ(program.toText(), compiler.program().toText());

    struct Case {
        std::string text;
        const char* reason;
    };
    // Changes one letter of an operator's name, "op move" to "op nove", leaving the length of the
    // text as it was.
    std::string flipped = text;
    flipped[flipped.find("op move") + 3] = 'n';
    std::string register99 = text;
    // Slips an extra instruction naming register 99 in front of the last one. The replaced "op" is
    // put back at the end, so the following line stays well formed.
    register99.replace(register99.rfind("op "), 2, "op move/0: 1 -1 99 0\nop");
    // Each kind of damage has to be refused with its own reason: no code section, a missing tail,
    // altered content, a foreign version. The version row swaps six characters, "code " and one
    // digit, so it counts on a one-digit codeVersion.
    const Case damaged[] = {
        {SdlFile::toText(description), "holds no shader code"},
        {text.substr(0, text.size() - 20), "cut short"},
        {flipped, "damaged"},
        {std::string(text).replace(text.find("code " + std::to_string(SvmProgram::codeVersion)), 6, "code 0"), "version 0"},
        {register99, "damaged"},
    };
    for (const Case& c : damaged) {
        EXPECT_FALSE(SvmProgram::fromText(c.text, program, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

} // namespace

namespace {

// Strings may be left out, as the lights' numeric parameters do. Arguments are taken by value and
// moved, which lets the table use brace lists.
DlParam param(const char* name, std::vector<float> floats, std::vector<std::string> strings = {})
{
    DlParam p;
    p.name = name;
    p.floats = std::move(floats);
    p.strings = std::move(strings);
    return p;
}

} // namespace

TEST(ShadingMachine, StandardLightsMatchTheBuiltInLights)
{
    struct Case {
        const char* name;
        std::vector<DlParam> params;
    };
    const Case cases[] = {
        {"ambientlight", {param("intensity", {0.3f})}},
        {"distantlight", {param("from", {1, 2, 0}), param("to", {0, 0, 1})}},
        {"pointlight", {param("from", {2, 2, 2}), param("intensity", {12})}},
        {"spotlight", {param("from", {0, 4, 5}), param("to", {0, 0, 5}), param("coneangle", {0.6f})}},
    };
    // Light space is moved and turned, so parameters must go through it.
    const DlMatrix lightToCamera = DlMatrix::rotate(30, 0, 1, 0) * DlMatrix::translate(0.5f, 0, 1);
    for (const Case& c : cases) {
        DlParamList params;
        params.params = c.params;
        SlCompiler compiler;
        compiler.compileFile(std::string(STAGED_SHADERS_DIR) + "/" + c.name + ".sl");
        auto program = std::make_shared<SvmProgram>(compiler.program());
        // The compiled light learns its placement through the space named "shader", while the
        // built-in one below is handed the same matrix directly.
        auto context = std::make_shared<DlShaderContext>(std::map<std::string, DlMatrix>{{"shader", lightToCamera}}, nullptr);
        const auto compiled = DlLight::createCompiled(program, params, context);
        // Starts as false, so the assertion holds only if create recognised the name; otherwise
        // the comparison would have no proper reference.
        bool known = false;
        const auto builtIn = DlLight::create(c.name, params, lightToCamera, &known);
        ASSERT_TRUE(known);
        // Spot lights are point lights with a cone to the machine.
        EXPECT_EQ(compiled->kind(), builtIn->kind() == DlLight::Spot ? DlLight::Point : builtIn->kind()) << c.name;
        // Points in front of the lights, close by and well to the side, so that the spot light's
        // cone can include some and leave out others.
        for (const DlVec3& P : {DlVec3(0, 0, 5), DlVec3(0.3f, -1, 5.2f), DlVec3(3, -1, 2)}) {
            DlLightSample s1, s2;
            float d1 = 0, d2 = 0;
            const bool lit1 = compiled->illuminate(P, s1, d1), lit2 = builtIn->illuminate(P, s2, d2);
            // Both must agree on whether the point is lit at all. Samples are compared only when
            // it is, as an unlit point has no direction or colour to compare.
            ASSERT_EQ(lit1, lit2) << c.name;
            if (!lit1)
                continue;
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(s1.L[k], s2.L[k], 1e-4f) << c.name;
                // The tolerance grows with the brightness but not below 1e-3, since a colour near
                // zero would otherwise ask for an exact match.
                EXPECT_NEAR(s1.Cl[k], s2.Cl[k], 1e-3f * std::max(1.0f, s2.Cl[k])) << c.name;
            }
        }
    }
}

namespace {

// The red channel of a surface shader with the given body, run under the test lights at a
// point facing the camera head on.
float shadeHeadOn(const std::string& body)
{
    // The body is wrapped in a surface shader, so functions written in it are nested inside the
    // shader and not at the top level.
    auto program = std::make_shared<SvmProgram>(compile("surface test() { " + body + " }"));
    const DlCompiledSurfaceShader shader(program, DlParamList(),
                                         std::make_shared<DlShaderContext>(std::map<std::string, DlMatrix>(), nullptr));
    DlShadingPoint sp;
    sp.N = sp.Ng = {0, 0, -1};
    // Looks along +z at a normal of -z, the two exactly opposed.
    sp.I = {0, 0, 1};
    DlVec3 Oi;
    return shader.shade(sp, TestEnvironment(), Oi).x;
}

} // namespace

TEST(ShadingMachine, IlluminanceVisitsTheLightsInItsCone)
{
    struct Case {
        const char* body;
        float expected;
    };
    // Only the key light reaches these loops and its red is 1, so the red result is the cosine
    // itself: 1 / sqrt(0.09 + 0.16 + 1), about 0.894.
    const float keyDotN = 1 / std::sqrt(1.25f); // the key light against N = (0, 0, -1)
    // The light is about 0.46 radians off the normal, inside a cone of PI / 2 but outside one of
    // 0.1. Category names must match whole, so "ke" finds nothing. A message result multiplies or
    // adds to the value to show both: "intensity" gives 1 * 3, also when spread over a colour. The
    // triple "tint" does not fit a float, so the answer is 0 and k keeps its 5, just as outside a
    // loop, where no light is being visited.
    const Case cases[] = {
        {"illuminance(P, N, PI / 2) { Ci += Cl * (normalize(L) . N); }", keyDotN},
        {"illuminance(\"specular\", P, N, PI / 2) { Ci += Cl * (normalize(L) . N); }", keyDotN},
        {"illuminance(P, N, 0.1) { Ci += Cl; }", 0},
        // Without a cone every light but the ambient one is visited.
        {"illuminance(P) { Ci += 1; }", 1},
        {"illuminance(P) { Ci += 1; break; }", 1},
        {"Ci = ambient();", 0.1f},
        // Categories: a light belongs to each one its "__category" lists; "-" asks for the others.
        {"illuminance(\"key\", P) { Ci += 1; }", 1},
        {"illuminance(\"ke\", P) { Ci += 1; }", 0},
        {"illuminance(\"-specular\", P) { Ci += 1; }", 0},
        {"illuminance(\"-diffuse\", P, N, PI / 2) { Ci += 1; }", 1},
        {"illuminance(\"\", P) { Ci += 1; }", 1},
        // Messages from the light being visited, when the variable fits the value.
        {"illuminance(P) { float k = 0; Ci += lightsource(\"intensity\", k) * k; }", 3},
        {"illuminance(P) { color k = 0; Ci += lightsource(\"intensity\", k) * comp(k, 2); }", 3},
        {"illuminance(P) { color k = 0; Ci += lightsource(\"tint\", k) * comp(k, 2); }", 4},
        {"illuminance(P) { float k = 5; Ci += lightsource(\"tint\", k) + k; }", 5},
        {"illuminance(P) { string c; Ci += lightsource(\"__category\", c) + (c == \"specular,key\"); }", 2},
        {"float k = 5; Ci = lightsource(\"intensity\", k) + k;", 5},
    };
    // Ci is cleared first because most bodies only add to it.
    for (const Case& c : cases)
        EXPECT_NEAR(shadeHeadOn(std::string("Ci = 0; ") + c.body), c.expected, 1e-5f) << c.body;
}

// Inside a function an extern declaration names the shader's variable, as the
// lighting functions of shader libraries declare P, L and Cl.
TEST(ShadingCompiler, ExternInAFunctionNamesTheEnclosingVariable)
{
    const float keyDotN = 1 / std::sqrt(1.25f);
    // Declares the function inside the shader body. Only the normal is passed in; P, L and Cl are
    // reached by extern, and L and Cl must be those of the light currently being visited.
    const std::string lit = "color lit(normal n) { extern point P; extern vector L; extern color Cl; color c = 0; "
                            "illuminance(P, n, PI / 2) { c += Cl * (normalize(L) . n); } return c; } ";
    EXPECT_NEAR(shadeHeadOn(lit + "Ci = lit(N);"), keyDotN, 1e-5f);
    EXPECT_NEAR(shadeHeadOn("float facing() { extern normal N; return -zcomp(N); } Ci = facing();"), 1, 1e-6f);
    // An extern declaration creates no variable, so it needs an existing one to name and cannot
    // carry an initial value.
    const struct {
        const char* source;
        const char* message;
    } faults[] = {
        {"surface a() { float f() { extern float nosuch; return nosuch; } Ci = f(); }", "unknown variable 'nosuch'"},
        {"surface a() { float f() { extern color Cl = 1; return 0; } Ci = f(); }",
         "extern variable 'Cl' cannot be given a value"},
    };
    for (const auto& c : faults) {
        try {
            compile(c.source);
            ADD_FAILURE() << "compiled: " << c.source;
        } catch (const SlError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// A function defined inside the shader sees the variables of the blocks
// around its definition, as a shader generated from a network defines one
// whose body reads and writes the network's variables.
TEST(ShadingCompiler, AFunctionInsideTheShaderSeesTheVariablesAroundIt)
{
    // march reads scale and writes feed directly: feed becomes 6 and its output total 7. The
    // result 13 needs both, the output copied to the caller's own total and the write to the outer
    // feed.
    EXPECT_NEAR(shadeHeadOn("float scale = 3; float feed = 0; "
                            "void march(output float total) { feed = scale * 2; total = feed + 1; } "
                            "{ float total = 0; march(total); Ci = total + feed; }"),
                13, 1e-6f);
    // A function defined outside the shader still sees only its formals and the globals.
    try {
        compile("float f() { return local; }\nsurface a() { float local = 1; Ci = f(); }");
        ADD_FAILURE() << "a top-level function read the caller's variable";
    } catch (const SlError& e) {
        EXPECT_NE(std::string(e.what()).find("unknown variable 'local'"), std::string::npos) << e.what();
    }
}

// bake hands every shaded point's sample to the renderer, a single value as a grey.
TEST(ShadingMachine, BakeHandsEverySampleToTheRenderer)
{
    TestServices services;
    run("surface test() { bake(\"out.bake\", s, t, color(1, 0, 0)); bake(\"grey.bake\", s + 1, t, 0.5); Ci = 1; }", 2, services);
    EXPECT_TRUE(services.warnings.empty());
    // Two bake calls over two points.
    ASSERT_EQ(services.baked.size(), 4u);
    for (const auto& baked : services.baked) {
        // Samples are told apart by file name, so the test does not depend on the order in which
        // calls and points arrive.
        const bool red = baked.first == "out.bake";
        EXPECT_TRUE(red || baked.first == "grey.bake") << baked.first;
        EXPECT_EQ(baked.second.r, red ? 1.0f : 0.5f);
        EXPECT_EQ(baked.second.g, red ? 0.0f : 0.5f);
        // The second call bakes at s + 1, so its u starts at 1 while the first starts at 0. This
        // catches samples filed under the wrong name.
        EXPECT_GE(baked.second.u, red ? 0.0f : 1.0f);
    }
}

// A returned expression that calls functions which call functions again, in a
// function with a light loop: every level returns to its caller.
TEST(ShadingCompiler, ReturnsThatCallFunctionsLeaveOnlyTheirOwnFunction)
{
    // inner's return must end inner alone: middle still has to add 1 and outer still has to make
    // its second call. lit adds a light loop around the calls and a return after it.
    const std::string functions = "float inner(float x) { return x * 2; } "
                                  "float middle(float x) { return inner(x) + 1; } "
                                  "float outer(float x) { return middle(x) + inner(x); } "
                                  "color lit() { extern point P; extern color Cl; color c = 0; "
                                  "illuminance(P) { float k = outer(1); c += Cl * k; } return c + 1; } ";
    // The key light only: red 1 times outer(1) = 5, and the 1 added after the loop.
    EXPECT_NEAR(shadeHeadOn(functions + "Ci = lit();"), 6, 1e-5f);
    // Traced: middle(2) is 4 + 1 = 5, inner(2) is 4, together 9.
    EXPECT_NEAR(shadeHeadOn(functions + "Ci = outer(2);"), 9, 1e-5f);
}

// fresnel() against Fresnel's equations for glass (index 1.5) and specularstd() against
// the Blinn highlight of the key light, which specular() and an illuminance loop give too.
TEST(ShadingMachine, FresnelAndSpecularstdFollowTheirModels)
{
    struct Case {
        const char* body;
        float expected;
    };
    const DlVec3 key = dlNormalize({0.3f, 0.4f, -1});
    // The half vector between the light and the viewer, dotted with the normal (0, 0, -1), which
    // is its negated z. The power is 1 / roughness, here 1 / 0.2 = 5.
    const float highlight = std::pow(dlNormalize(key + DlVec3(0, 0, -1)).z * -1, 1 / 0.2f);
    // Head on, R is (0, 0, -1) and T is (0, 0, 1), so their z parts cancel and 0.04 remains. The
    // vector (3, 0, 4) has length 5 and stands for the same direction as (0.6, 0, 0.8); the
    // results must still be unit vectors. Its sine of 0.6 divided by 1.5 gives the 0.4 in T. At 60
    // degrees inside glass 1.5 * 0.866 is about 1.3, more than a sine can be, so nothing passes
    // through: Kt and T are zero.
    const Case cases[] = {
        // Into glass head on: Kr = ((1 - 1.5) / (1 + 1.5))^2, the rest goes through.
        {"fresnel(I, N, 1 / 1.5, Kr, Kt); Ci = Kr;", 0.04f},
        {"fresnel(I, N, 1 / 1.5, Kr, Kt); Ci = Kr + Kt;", 1},
        {"fresnel(I, N, 1 / 1.5, Kr, Kt, R, T); Ci = Kr + zcomp(R) + zcomp(T);", 0.04f - 1 + 1},
        // A normal facing away from I is turned round.
        {"fresnel(I, -N, 1 / 1.5, Kr, Kt); Ci = Kr;", 0.04f},
        // At 36.87 degrees: Snell's law bends T to sin 0.4, R mirrors I.
        {"fresnel(vector(0.6, 0, 0.8), N, 1 / 1.5, Kr, Kt); Ci = Kr;", 0.0438947f},
        {"fresnel(vector(3, 0, 4), N, 1 / 1.5, Kr, Kt, R, T); Ci = xcomp(T) + length(T);", 0.4f + 1},
        {"fresnel(vector(3, 0, 4), N, 1 / 1.5, Kr, Kt, R, T); Ci = R . vector(0.6, 0, -0.8);", 1},
        // Out of glass at 60 degrees, past the critical angle: all is reflected.
        {"fresnel(vector(0.866, 0, 0.5), N, 1.5, Kr, Kt, R, T); Ci = Kr;", 1},
        {"fresnel(vector(0.866, 0, 0.5), N, 1.5, Kr, Kt, R, T); Ci = Kt + length(T);", 0},
        {"fresnel(vector(0.866, 0, 0.5), N, 1.5, Kr, Kt, R, T); Ci = zcomp(R);", -0.5f},
        {"Ci = specularstd(N, -I, 0.2);", highlight},
        {"Ci = specular(N, -I, 0.2);", highlight},
        {"illuminance(P, N, PI / 2) { Ci += Cl * specularbrdf(normalize(L), N, -I, 0.2); }", highlight},
        {"Ci = specularstd(-N, -I, 0.2);", 0},
    };
    // Kr and Kt start at -1, a value no row expects of them, so an output left unwritten shows up
    // in the result.
    for (const Case& c : cases)
        EXPECT_NEAR(shadeHeadOn(std::string("float Kr = -1, Kt = -1; vector R = 0, T = 0; Ci = 0; ") + c.body), c.expected, 1e-4f)
            << c.body;
    // The directions come in pairs or not at all.
    EXPECT_THROW(compile("surface test() { float Kr, Kt; vector R; fresnel(I, N, 1.5, Kr, Kt, R); }"), SlError);
}

// depth() places a camera-space point between the clipping planes of the frame.
TEST(ShadingMachine, DepthRunsFromTheNearToTheFarClippingPlane)
{
    const DlShaderContext context({}, nullptr, 1, 11);
    const DlShaderServices services(context, nullptr);
    const SvmProgram program = compile("surface test() { Ci = depth(P); Oi = depth(point(0, 0, 11)); }");
    SvmMachine machine(program, services);
    machine.begin(points(1));
    ASSERT_TRUE(machine.run());
    // P is at z = 5, so its depth is (5 - 1) / (11 - 1) = 0.4. The point on the far plane gives 1.
    EXPECT_NEAR(machine.global("Ci", 0).x, 0.4f, 1e-6f);
    EXPECT_NEAR(machine.global("Oi", 0).x, 1, 1e-6f);
    // With both planes at 2 the same formula would divide by zero; the result is defined as 0
    // instead.
    EXPECT_EQ(DlShaderContext({}, nullptr, 2, 2).depth({0, 0, 5}), 0) << "an empty range gives the near plane";
}
