#include "bakefilereader.h"
#include "delightfixture.h"
#include "sdlfile.h"
#include "shaders/toolrunner.h"
#include "slcompiler.h"
#include "slerror.h"
#include "texturemaker.h"
#include "tiffimagefile.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <functional>

namespace {

BucketImage compiledImage;

bool receiveBucket(int x, int y, int w, int h, const unsigned char* rgba, void*)
{
    compiledImage.add(x, y, w, h, rgba);
    return true;
}

constexpr int kWidth = 48, kHeight = 36;

RtToken token(const char* text)
{
    return const_cast<RtToken>(text);
}

// A sphere resting above a floor, lit by the given lights (and any other attributes the
// callback declares) with the given options, rendered into compiledImage. With shaderPath set, shaders are looked
// up there first; without, the built-in models run.
void renderScene(
    const std::string& shaderPath, const char* surface, const std::function<void()>& lights, const char* textureName = nullptr,
    const std::function<void()>& options = [] {})
{
    compiledImage.reset(kWidth, kHeight);
    RiBegin(nullptr);
    if (!shaderPath.empty()) {
        const char* path = shaderPath.c_str();
        RiOption(token("searchpath"), token("shader"), &path, RI_NULL);
    }
    displayToBuckets("compiled", kWidth, kHeight, 1, &receiveBucket);
    RtFloat fov = 60;
    RiProjection(RI_PERSPECTIVE, RI_FOV, &fov, RI_NULL);
    options();
    RiWorldBegin();
    lights();
    if (textureName)
        RiSurface(token(surface), token("texturename"), &textureName, RI_NULL);
    else
        RiSurface(token(surface), RI_NULL);
    RiAttributeBegin();
    RiTranslate(0, 0, 5);
    RiSphere(1, -1, 1, 360, RI_NULL);
    RiAttributeEnd();
    RtPoint floor[4] = {{-6, -1, 1}, {6, -1, 1}, {6, -1, 12}, {-6, -1, 12}};
    RiPolygon(4, RI_P, floor, RI_NULL);
    RiWorldEnd();
    RiEnd();
}

void spot(const char* name, const char* shadowName)
{
    RtPoint from = {0, 4, 5}, to = {0, 0, 5};
    RtFloat intensity = 20, cone = 0.6f;
    const char* shadow = shadowName;
    RiLightSource(token(name), RI_FROM, from, RI_TO, to, RI_INTENSITY, &intensity, token("coneangle"), &cone, token("shadowname"),
                  &shadow, RI_NULL);
}

// A depth map seen from the spot light, looking straight down at the sphere.
std::string renderShadowMap(const QTemporaryDir& dir)
{
    const std::string path = dir.filePath("spot.shd").toStdString();
    RiBegin(nullptr);
    RiFormat(64, 64, 1);
    const std::string driver = stagedDriver("dsm.dpy");
    RiDisplay(token(path.c_str()), token(driver.c_str()), RI_RGBA, RI_NULL);
    RtFloat fov = 90;
    RiProjection(RI_PERSPECTIVE, RI_FOV, &fov, RI_NULL);
    RiRotate(-90, 1, 0, 0);
    RiTranslate(0, -4, -5);
    RiWorldBegin();
    RiTranslate(0, 0, 5);
    RiSphere(1, -1, 1, 360, RI_NULL);
    RiWorldEnd();
    RiEnd();
    return path;
}

// Compiles source into dir as a shader file the renderer finds on its shader path.
void compileInto(const QTemporaryDir& dir, const std::string& name, const std::string& source)
{
    SlCompiler compiler;
    const std::string description = SdlFile::toText(compiler.compileText(source, name + ".sl"));
    const std::string text = description + compiler.program().toText();
    QFile file(dir.filePath(QString::fromStdString(name + ".sdl")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.c_str());
}

std::vector<std::string> errorMessages;

void keepError(RtInt, RtInt, char* message)
{
    errorMessages.push_back(message);
}

bool logged(const std::string& part)
{
    return std::any_of(errorMessages.begin(), errorMessages.end(),
                       [&](const std::string& m) { return m.find(part) != std::string::npos; });
}

void distantLight()
{
    RtPoint from = {-1, 2, -1}, to = {0, 0, 0};
    RiLightSource(token("distantlight"), RI_FROM, from, RI_TO, to, RI_NULL);
}

// A small shader rendered over the sphere, and the value Ci takes at the sphere's middle.
struct ShaderCase {
    const char* name;
    std::string source;
    float expected;
};

// The red at the sphere's middle when surface renders there.
int centreRed(const QTemporaryDir& dir, const std::string& surface, const std::function<void()>& setup)
{
    renderScene(dir.path().toStdString(), surface.c_str(), setup);
    return compiledImage.at(kWidth / 2, kHeight / 2)[0];
}

// The red at the sphere's middle of a shader that gives Ci = value outright.
int constantRed(const QTemporaryDir& dir, const std::string& name, float value, const std::function<void()>& setup)
{
    compileInto(dir, name + "_expected", "surface " + name + "_expected() { Oi = Os; Ci = " + std::to_string(value) + "; }");
    return centreRed(dir, name + "_expected", setup);
}

// Renders every case and a shader that gives its expected value outright; the pixels at
// the sphere's middle agree.
template <size_t N>
void expectShaderCases(const QTemporaryDir& dir, const ShaderCase (&cases)[N], const std::function<void()>& setup)
{
    for (const ShaderCase& c : cases)
        compileInto(dir, c.name, c.source);
    for (const ShaderCase& c : cases) {
        const int expected = constantRed(dir, c.name, c.expected, setup);
        EXPECT_NEAR(centreRed(dir, c.name, setup), expected, 1) << c.source;
    }
}

// Makes a blue picture of that name and size in the folder into a texture
// and gives the texture's path. Fatal failures end the helper: call it
// inside ASSERT_NO_FATAL_FAILURE.
void makeBlueTexture(const QTemporaryDir& dir, const QString& name, int width, int height, std::string& texture)
{
    QImage blue(width, height, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    ASSERT_TRUE(blue.save(dir.filePath(name + ".png")));
    const ToolResult made = runTool(QStringLiteral(TDLMAKE_PATH), {dir.filePath(name + ".png"), dir.filePath(name + ".tdl")});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    texture = dir.filePath(name + ".tdl").toStdString();
}

} // namespace

TEST(CompiledShaders, DisplacementBendsTheNormalTheSurfaceShades)
{
    QTemporaryDir dir;
    compileInto(dir, "flat", "displacement flat() { N = normalize(N); }");
    compileInto(dir, "tilt", "displacement tilt(float amount = 2) { N = normalize(N + vector(amount * s, 0, 0)); }");
    compileInto(dir, "lift", "displacement lift() { P += N; }");
    const std::string path = dir.path().toStdString();
    errorMessages.clear();
    RiErrorHandler(keepError);
    renderScene(path, "matte", distantLight);
    const std::vector<unsigned char> plain = compiledImage.rgba;
    struct Case {
        const char* shader;
        bool changes; // the picture differs from the one without displacement
        const char* message;
    };
    const Case cases[] = {
        {"flat", false, nullptr},
        {"tilt", true, nullptr},
        {"missing", false, "RiDisplacement: unknown shader \"missing\""},
    };
    for (const Case& c : cases) {
        renderScene(path, "matte", [&] {
            distantLight();
            RiDisplacement(token(c.shader), RI_NULL);
        });
        int changed = 0;
        for (size_t i = 0; i < plain.size(); ++i)
            changed += std::abs(int(plain[i]) - int(compiledImage.rgba[i])) > 8;
        if (c.changes)
            EXPECT_GT(changed, 30) << c.shader;
        else
            EXPECT_EQ(changed, 0) << c.shader;
        if (c.message)
            EXPECT_TRUE(logged(c.message)) << c.shader;
    }
    // Moving P further than the displacement bound promises is clamped, with a warning.
    EXPECT_FALSE(logged("displacementbound"));
    renderScene(path, "matte", [] {
        distantLight();
        RtFloat bound = 0.01f;
        RiAttribute(token("displacementbound"), token("sphere"), &bound, RI_NULL);
        RiDisplacement(token("lift"), RI_NULL);
    });
    RiErrorHandler(RiErrorPrint);
    EXPECT_TRUE(logged("beyond its displacementbound"));
}

TEST(CompiledShaders, AtmosphereFogsWithDistance)
{
    QTemporaryDir dir;
    compileInto(dir, "fog",
                "volume fog(float distance = 4; color background = 0) { "
                "float d = 1 - exp(-length(I) / distance); Ci = mix(Ci, background, d); }");
    renderScene(dir.path().toStdString(), "constant", [] {});
    const std::vector<unsigned char> clear = compiledImage.rgba;
    renderScene(dir.path().toStdString(), "constant", [] { RiAtmosphere(token("fog"), RI_NULL); });
    // The sphere, about 4 away, keeps less than half its colour; the far floor keeps less.
    const int nearRed = compiledImage.at(kWidth / 2, kHeight / 2)[0];
    EXPECT_LT(nearRed, clear[4 * (kHeight / 2 * kWidth + kWidth / 2)] / 2);
    EXPECT_GT(nearRed, 20);
    EXPECT_LT(compiledImage.at(kWidth / 2, kHeight - 1)[0], clear[4 * ((kHeight - 1) * kWidth + kWidth / 2)]);
}

TEST(CompiledShaders, RenderLikeTheBuiltInModels)
{
    RiErrorHandler(RiErrorPrint);
    QTemporaryDir dir;
    const std::string shadowMap = renderShadowMap(dir);
    const std::string shaders = stageDir() + "/shaders";
    ASSERT_TRUE(QFile::exists(QString::fromStdString(shaders + "/plastic.sdl")));
    RtFloat dim = 0.1f;
    const std::function<void()> ambientAndDistant = [&] {
        RiLightSource(token("ambientlight"), RI_INTENSITY, &dim, RI_NULL);
        RtPoint from = {-1, 2, -1}, to = {0, 0, 0};
        RiLightSource(token("distantlight"), RI_FROM, from, RI_TO, to, RI_NULL);
    };
    const std::function<void()> point = [&] {
        RtPoint from = {2, 2, 2};
        RtFloat intensity = 12;
        RiLightSource(token("pointlight"), RI_FROM, from, RI_INTENSITY, &intensity, RI_NULL);
    };
    struct Case {
        const char* surface;
        const char* lights;
        std::function<void()> declare;
    };
    const Case cases[] = {
        {"constant", "ambient+distant", ambientAndDistant},
        {"matte", "ambient+distant", ambientAndDistant},
        {"plastic", "ambient+distant", ambientAndDistant},
        {"metal", "ambient+distant", ambientAndDistant},
        {"plastic", "point", point},
        {"matte", "spot", [] { spot("spotlight", ""); }},
        {"matte", "shadowspot", [&] { spot("shadowspot", shadowMap.c_str()); }},
    };
    for (const Case& c : cases) {
        renderScene("", c.surface, c.declare);
        const std::vector<unsigned char> builtIn = compiledImage.rgba;
        renderScene(shaders, c.surface, c.declare);
        int worst = 0, lit = 0;
        for (size_t i = 0; i < builtIn.size(); ++i) {
            worst = std::max(worst, std::abs(int(builtIn[i]) - int(compiledImage.rgba[i])));
            lit += i % 4 != 3 && builtIn[i] > 20;
        }
        EXPECT_LE(worst, 2) << c.surface << " lit by " << c.lights;
        EXPECT_GT(lit, 30) << c.surface << " lit by " << c.lights << ": the scene should show";
    }
    // The shadow map darkens the floor below the sphere, and only there.
    renderScene(shaders, "matte", [&] { spot("shadowspot", shadowMap.c_str()); });
    const std::vector<unsigned char> shadowed = compiledImage.rgba;
    renderScene(shaders, "matte", [] { spot("shadowspot", ""); });
    int darker = 0;
    for (size_t i = 0; i < shadowed.size(); i += 4)
        darker += shadowed[i] + 10 < compiledImage.rgba[i];
    EXPECT_GT(darker, 3);
}

TEST(CompiledShaders, DamagedFileIsRefusedByName)
{
    QTemporaryDir dir;
    const std::string shaders = stageDir() + "/shaders";
    QFile source(QString::fromStdString(shaders + "/plastic.sdl"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray text = source.readAll();
    text.replace("op normalize", "op nnrmalize");
    QFile damaged(dir.filePath("plastic.sdl"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(text);
    damaged.close();
    static std::vector<std::string> messages;
    messages.clear();
    RiErrorHandler([](RtInt, RtInt, char* message) { messages.push_back(message); });
    renderScene(dir.path().toStdString(), "plastic", [] {
        RtPoint from = {-1, 2, -1}, to = {0, 0, 0};
        RiLightSource(token("distantlight"), RI_FROM, from, RI_TO, to, RI_NULL);
    });
    RiErrorHandler(RiErrorPrint);
    const std::string expected = dir.filePath("plastic.sdl").toStdString() + ": damaged";
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const std::string& m) {
        return m.find(expected) != std::string::npos;
    })) << (messages.empty() ? "no message" : messages[0]);
    // The built-in model stands in.
    EXPECT_GT(compiledImage.at(kWidth / 2, kHeight / 2)[0], 20);
}

TEST(CompiledShaders, PaintedPlasticShowsItsTexture)
{
    QTemporaryDir dir;
    std::string texture;
    ASSERT_NO_FATAL_FAILURE(makeBlueTexture(dir, "blue", 8, 8, texture));
    const std::string shaders = stageDir() + "/shaders";
    renderScene(shaders, "paintedplastic", distantLight);
    const std::vector<unsigned char> plain = compiledImage.rgba;
    renderScene(shaders, "paintedplastic", distantLight, texture.c_str());
    // Away from the white highlight the sphere turns blue: red gone, blue kept.
    const int x = kWidth / 2 - 6, y = kHeight / 2 + 4;
    const unsigned char* painted = compiledImage.at(x, y);
    const unsigned char* white = &plain[4 * (size_t(y) * kWidth + x)];
    EXPECT_GT(white[0], 40);
    EXPECT_LT(painted[0], white[0] / 4);
    EXPECT_NEAR(painted[2], white[2], 3);
}

// Small shaders, each using one group of the library, rendered over the sphere: the
// value at the sphere's middle is known, and compared with a shader that gives it outright.
// Those that leave Oi alone are as opaque as Os.
TEST(CompiledShaders, LibraryGroupsRenderTheirExpectedValues)
{
    QTemporaryDir dir;
    const ShaderCase cases[] = {
        // Derivatives: s and t run one to one with u and v; the normal from P's change
        // along the surface is the surface's own.
        {"slopes", "surface slopes() { Ci = Du(s) * 0.25 + Dv(t) * 0.125 + Du(t) + Dv(s); }", 0.375f},
        {"rates", "surface rates() { Ci = Deriv(3 * s * s, s) / (24 * s); }", 0.25f},
        // min and max of more than two values.
        {"extremes", "surface extremes() { float a = 0.1 + s * 0; Ci = max(a, 0.3, 0.2) - min(0.4, a + 0.1, 0.25) + a; }", 0.2f},
        {"facing", "surface facing() { Ci = abs(normalize(calculatenormal(P)) . normalize(N)) * 0.4; }", 0.4f},
        {"patch", "surface patch() { Ci = (area(P) > 0 && area(P) < 0.01 && du > 0 && dv > 0) * 0.3; }", 0.3f},
        {"strategy", "surface strategy() { Ci = (area(P, \"dicing\") == area(P)) * 0.2; }", 0.2f},
        // Arrays are filled by their initialiser and element by element.
        {"elements", "surface elements() { float a[3] = {0.1, 0.2, 0.3}; a[1] = 0.25; Ci = a[1] + a[2] * 0; }", 0.25f},
        // Lights by category, and what the light visited hands over.
        {"key", "surface key() { Ci = 0; illuminance(\"key\", P) { float t = 0; if (lightsource(\"tag\", t) != 0) Ci += t; } }",
         0.1f},
        {"notkey", "surface notkey() { Ci = 0; illuminance(\"-key\", P) { float t; lightsource(\"tag\", t); Ci += t; } }", 0.2f},
        {"every", "surface every() { Ci = 0; illuminance(P) { float t; lightsource(\"tag\", t); Ci += t; } }", 0.3f},
        // Rays through the scene: towards the eye nothing blocks, through the sphere its
        // far side does; every ray into the sphere is blocked.
        {"clear", "surface clear() { Ci = transmission(P, P + vector(0, 0, -3)) * 0.3; }", 0.3f},
        {"through", "surface through() { Ci = transmission(P, P + vector(0, 0, 3)) * 0.3 + 0.1; }", 0.1f},
        {"inside", "surface inside() { Ci = occlusion(P, -N, 32) * 0.3; }", 0.3f},
        // Rays into the sphere find its far side, which shows its own colour one ray deep.
        {"bounce",
         "surface bounce() { float d = 0; rayinfo(\"depth\", d); Ci = d == 0 ? indirectdiffuse(P, -N, 8) : color(0.35); }",
         0.35f},
        // Strings: what the shader prints reaches the log, once per point.
        {"says",
         "surface says() { float v[4]; string r; rendererinfo(\"version\", v); rendererinfo(\"renderer\", r); "
         "printf(\"%s %.0f\\n\", r, v[0]); Ci = 0.2 + Du(s) * 0; }",
         0.2f},
    };
    compileInto(dir, "tagged",
                "light tagged(float tag = 0; string __category = \"\") { illuminate(point(0, 10, 0)) { Cl = 1; } }");
    const auto lights = [] {
        const char* categories[] = {"key", "fill"};
        const RtFloat tags[] = {0.1f, 0.2f};
        for (int k = 0; k < 2; ++k)
            RiLightSource(token("tagged"), token("float tag"), &tags[k], token("string __category"), &categories[k], RI_NULL);
    };
    errorMessages.clear();
    RiErrorHandler(keepError);
    expectShaderCases(dir, cases, lights);
    RiErrorHandler(RiErrorPrint);
    const long printed = std::count_if(errorMessages.begin(), errorMessages.end(),
                                       [](const std::string& m) { return m.find("nuvora 1") != std::string::npos; });
    // About a line for each covered pixel (samples along bucket edges may shade twice),
    // though derivatives run the shader over three neighbours of each point too.
    long covered = 0;
    for (size_t i = 0; i < compiledImage.rgba.size(); i += 4)
        covered += compiledImage.rgba[i] > 0;
    EXPECT_GT(covered, 10);
    EXPECT_GE(printed, covered);
    EXPECT_LT(printed, 2 * covered);
}

TEST(CompiledShaders, EnvironmentLooksUpByDirection)
{
    QTemporaryDir dir;
    QImage sky(16, 8, QImage::Format_RGB32);
    for (int y = 0; y < sky.height(); ++y)
        for (int x = 0; x < sky.width(); ++x)
            sky.setPixelColor(x, y, y < sky.height() / 2 ? QColor(200, 0, 0) : QColor(0, 200, 0));
    ASSERT_TRUE(sky.save(dir.filePath("sky.png")));
    const ToolResult made = runTool(QStringLiteral(TDLMAKE_PATH), {"-envlatl", dir.filePath("sky.png"), dir.filePath("sky.tdl")});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    const std::string map = dir.filePath("sky.tdl").toStdString();
    // Up is the map's top half, down its bottom half, whichever way round the longitude.
    const std::pair<const char*, const char*> cases[] = {{"up", "vector(0.3, -0.2, 1)"}, {"down", "vector(-0.3, 0.2, -1)"}};
    for (const auto& c : cases)
        compileInto(dir, c.first,
                    std::string("surface ") + c.first + "() { Oi = Os; Ci = environment(\"" + map + "\", " + c.second + "); }");
    renderScene(dir.path().toStdString(), "up", [] {});
    EXPECT_GT(compiledImage.at(kWidth / 2, kHeight / 2)[0], 150);
    EXPECT_LT(compiledImage.at(kWidth / 2, kHeight / 2)[1], 10);
    renderScene(dir.path().toStdString(), "down", [] {});
    EXPECT_LT(compiledImage.at(kWidth / 2, kHeight / 2)[0], 10);
    EXPECT_GT(compiledImage.at(kWidth / 2, kHeight / 2)[1], 150);
    // The map form of indirectdiffuse averages the half of the map a normal faces.
    compileInto(dir, "litfromabove",
                "surface litfromabove() { Oi = Os; Ci = indirectdiffuse(\"" + map + "\", vector(0, 0, 1)); }");
    renderScene(dir.path().toStdString(), "litfromabove", [] {});
    EXPECT_GT(compiledImage.at(kWidth / 2, kHeight / 2)[0], 150);
    EXPECT_LT(compiledImage.at(kWidth / 2, kHeight / 2)[1], 10);
}

// A checker of one-texel squares, seen so small that many squares fall in a pixel: the
// lookup filters over the area s and t cross at a point and shows the mean grey, where a
// width of 0 reads single texels and aliases between black and white. "blur" and the
// four-corner form widen the area to the whole texture.
TEST(CompiledShaders, TextureFiltersOverTheAreaAPointCovers)
{
    QTemporaryDir dir;
    QImage checker(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < checker.height(); ++y)
        for (int x = 0; x < checker.width(); ++x)
            checker.setPixelColor(x, y, (x + y) % 2 ? Qt::white : Qt::black);
    ASSERT_TRUE(checker.save(dir.filePath("checker.png")));
    const std::string texture = "\"" + dir.filePath("checker.png").toStdString() + "\"";
    // The least and greatest red over pixels around the sphere's middle.
    auto redRange = [&](const std::string& name, const std::string& arguments) {
        compileInto(dir, name, "surface " + name + "() { Oi = Os; Ci = texture(" + texture + arguments + "); }");
        renderScene(dir.path().toStdString(), name.c_str(), [] {});
        std::pair<int, int> range(255, 0);
        for (int y = kHeight / 2 - 4; y < kHeight / 2 + 4; ++y)
            for (int x = kWidth / 2 - 4; x < kWidth / 2 + 4; ++x) {
                range.first = std::min<int>(range.first, compiledImage.at(x, y)[0]);
                range.second = std::max<int>(range.second, compiledImage.at(x, y)[0]);
            }
        return range;
    };
    const int grey = constantRed(dir, "grey", 0.5f, [] {});
    const std::pair<int, int> filtered = redRange("filtered", ", s * 256, t * 256");
    EXPECT_GT(filtered.first, grey - 30);
    EXPECT_LT(filtered.second, grey + 30);
    const std::pair<int, int> sharp = redRange("sharp", ", s * 256, t * 256, \"width\", 0");
    EXPECT_GT(sharp.second - sharp.first, 150);
    const ShaderCase cases[] = {
        {"blurred", "surface blurred() { Oi = Os; Ci = texture(" + texture + ", s * 8, t * 8, \"width\", 0, \"blur\", 1); }",
         0.5f},
        {"blurredglobals", "surface blurredglobals() { Oi = Os; float f = texture(" + texture + ", \"blur\", 1); Ci = f; }",
         0.5f},
        {"corners", "surface corners() { Oi = Os; Ci = texture(" + texture + ", 0, 0, 1, 0, 0, 1, 1, 1); }", 0.5f},
    };
    expectShaderCases(dir, cases, [] {});
}

// A texture file's stored mip levels are what a lookup over a wide area reads: a white
// texture whose stored halvings are green looks green blurred over the whole texture. A file
// with one level (written before levels were stored, or without them) has them built from
// it; levels that do not halve the one before are refused with a warning naming the file,
// and built instead.
TEST(CompiledShaders, WideLookupsReadTheStoredMipLevels)
{
    QTemporaryDir dir;
    const auto solid = [](int size, Qt::GlobalColor colour) {
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    };
    struct Case {
        const char* name;
        std::vector<int> greenSizes; // the stored levels after the white full-size one
        int red, green;              // expected at the sphere's middle
        bool warned;
    };
    const Case cases[] = {
        {"stored", {32, 16, 8, 4, 2, 1}, 0, 255, false},
        {"single", {}, 255, 255, false},
        {"misfit", {32, 20, 8}, 255, 255, true},
    };
    RiErrorHandler(keepError);
    for (const Case& c : cases) {
        std::vector<QImage> levels = {solid(64, Qt::white)};
        for (int size : c.greenSizes)
            levels.push_back(solid(size, Qt::green));
        const std::string path = dir.filePath(QString(c.name) + ".tdl").toStdString();
        std::string error;
        TiffImageFile::WriteOptions options;
        options.tiled = true;
        ASSERT_TRUE(TiffImageFile::write(path, levels, options, error)) << error;
        const std::string shader = std::string("blurred") + c.name;
        compileInto(dir, shader, "surface " + shader + "() { Oi = Os; Ci = texture(\"" + path + "\", s, t, \"blur\", 1); }");
        errorMessages.clear();
        renderScene(dir.path().toStdString(), shader.c_str(), [] {});
        EXPECT_NEAR(compiledImage.at(kWidth / 2, kHeight / 2)[0], c.red, 2) << c.name;
        EXPECT_NEAR(compiledImage.at(kWidth / 2, kHeight / 2)[1], c.green, 2) << c.name;
        EXPECT_EQ(logged(path + ": mip level 2 is 20 x 20"), c.warned) << c.name;
    }
    RiErrorHandler(RiErrorPrint);
    // tdlmake's files keep their levels: a checker made into a texture reads back its own
    // halvings, grey over the whole texture.
    QImage checker(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < checker.height(); ++y)
        for (int x = 0; x < checker.width(); ++x)
            checker.setPixelColor(x, y, (x + y) % 2 ? Qt::white : Qt::black);
    ASSERT_TRUE(checker.save(dir.filePath("checker.png")));
    const std::string made = dir.filePath("checker.tdl").toStdString();
    std::string error, warning;
    ASSERT_TRUE(TextureMaker::make(dir.filePath("checker.png").toStdString(), made, TextureMaker::Options(), error, warning));
    std::vector<QImage> stored;
    ASSERT_TRUE(TiffImageFile::readLevels(made, stored, error)) << error;
    EXPECT_EQ(stored.size(), 7u);
    const ShaderCase madeCases[] = {
        {"blurredmade", "surface blurredmade() { Oi = Os; Ci = texture(\"" + made + "\", s, t, \"blur\", 1); }", 0.5f}};
    expectShaderCases(dir, madeCases, [] {});
}

// A texture that cannot be read shades white, and the render names the file and why, once
// a frame however many points look it up: a missing file, a file that is no image, and a
// texture file whose image data is damaged (a read that went on would show its holes).
TEST(CompiledShaders, UnreadableTexturesAreNamedOnceAFrameAndShadeWhite)
{
    QTemporaryDir dir;
    QImage noise(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * 13) % 256, (y * 29) % 256));
    const std::string damaged = dir.filePath("damaged.tdl").toStdString();
    std::string error;
    ASSERT_TRUE(TiffImageFile::write(damaged, {noise}, TiffImageFile::WriteOptions(), error)) << error;
    {
        QFile file(QString::fromStdString(damaged));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(64));
        ASSERT_EQ(file.write(QByteArray(512, '\x5a')), 512); // inside the compressed pixels
    }
    QImage image;
    EXPECT_FALSE(TiffImageFile::read(damaged, image, error));
    const std::string junk = dir.filePath("junk.png").toStdString();
    {
        QFile file(QString::fromStdString(junk));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture here");
    }
    const std::string absent = dir.filePath("absent.tdl").toStdString();
    RiErrorHandler(keepError);
    for (const std::string& path : {absent, junk, damaged}) {
        for (const char* lookup : {"", ", \"blur\", 0.5"}) {
            const std::string shader = "unreadable";
            compileInto(dir, shader, "surface " + shader + "() { Oi = Os; Ci = texture(\"" + path + "\", s, t" + lookup + "); }");
            errorMessages.clear();
            renderScene(dir.path().toStdString(), shader.c_str(), [] {});
            EXPECT_EQ(compiledImage.at(kWidth / 2, kHeight / 2)[0], 255) << path << lookup;
            EXPECT_EQ(std::count_if(errorMessages.begin(), errorMessages.end(),
                                    [&](const std::string& m) { return m.find("cannot read the texture " + path + ": ") == 0; }),
                      1)
                << path << lookup << (errorMessages.empty() ? ": no message" : ": " + errorMessages[0]);
        }
    }
    RiErrorHandler(RiErrorPrint);
}

// Shaders ask the renderer for its options, the surface's attributes and texture files:
// 1 with the variable filled when the renderer holds the value in a fitting kind and size,
// 0 with the variable left alone otherwise.
TEST(CompiledShaders, QueriesAnswerWhatTheRendererHolds)
{
    QTemporaryDir dir;
    std::string texture;
    ASSERT_NO_FATAL_FAILURE(makeBlueTexture(dir, "wide", 8, 4, texture));
    const ShaderCase cases[] = {
        {"format",
         "surface format() { float f[3]; Ci = (option(\"Format\", f) == 1 && f[0] == " + std::to_string(kWidth) +
             " && f[1] == " + std::to_string(kHeight) + " && f[2] == 1) * 0.3; }",
         0.3f},
        {"clipping", "surface clipping() { float c[2]; Ci = (option(\"Clipping\", c) == 1 && c[0] > 0 && c[1] > 1e6) * 0.2; }",
         0.2f},
        // A value of another size does not fit: the variable keeps what it held.
        {"misfit", "surface misfit() { float f = 7; Ci = (option(\"Format\", f) == 0 && f == 7) * 0.25; }", 0.25f},
        {"nooption", "surface nooption() { float x = 5; Ci = (option(\"user:nosuch\", x) == 0 && x == 5) * 0.2; }", 0.2f},
        {"named", "surface named() { string n = \"\"; Ci = (attribute(\"identifier:name\", n) == 1 && n == \"ball\") * 0.35; }",
         0.35f},
        {"weight", "surface weight() { float k = 0; attribute(\"user:weight\", k); Ci = k; }", 0.4f},
        {"noattribute", "surface noattribute() { float k = 3; Ci = (attribute(\"user:none\", k) == 0 && k == 3) * 0.15; }",
         0.15f},
        {"resolution",
         "surface resolution() { float r[2]; Ci = (textureinfo(\"" + texture +
             "\", \"resolution\", r) == 1 && r[0] == 8 && r[1] == 4) * 0.3; }",
         0.3f},
        {"notexture",
         "surface notexture() { float r[2] = {1, 1}; Ci = (textureinfo(\"missing.tdl\", \"resolution\", r) == 0 && r[0] == 1) * "
         "0.2; }",
         0.2f},
    };
    expectShaderCases(dir, cases, [] {
        const char* name = "ball";
        const RtFloat weight = 0.4f;
        RiAttribute(token("identifier"), token("name"), &name, RI_NULL);
        RiAttribute(token("user"), token("float weight"), &weight, RI_NULL);
    });
}

// textureinfo tells a file's kind and channels: tdlmake's textures and latitude-longitude
// environments, plain images and shadow maps; a name it does not know answers 0.
TEST(CompiledShaders, TextureInfoTellsKindAndChannels)
{
    QTemporaryDir dir;
    QImage opaque(8, 4, QImage::Format_RGB32);
    opaque.fill(QColor(0, 0, 255));
    ASSERT_TRUE(opaque.save(dir.filePath("opaque.png")));
    QImage clear(4, 4, QImage::Format_ARGB32);
    clear.fill(QColor(0, 0, 255, 100));
    ASSERT_TRUE(clear.save(dir.filePath("clear.png")));
    for (const QStringList& arguments : {QStringList{dir.filePath("opaque.png"), dir.filePath("opaque.tdl")},
                                         QStringList{"-envlatl", dir.filePath("opaque.png"), dir.filePath("sky.tdl")}}) {
        const ToolResult made = runTool(QStringLiteral(TDLMAKE_PATH), arguments);
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    }
    const std::string map = renderShadowMap(dir);
    // A shader giving value when the file's type and channels are as expected, 0 otherwise.
    const auto asks = [&](const char* name, const std::string& file, const std::string& type, int channels, float value) {
        const std::string path = "\"" + dir.filePath(QString::fromStdString(file)).toStdString() + "\"";
        const std::string test = "textureinfo(" + path + ", \"type\", t) == 1 && t == \"" + type + "\" && textureinfo(" + path +
                                 ", \"channels\", c) == 1 && c == " + std::to_string(channels);
        return ShaderCase{name,
                          std::string("surface ") + name + "() { string t = \"\"; float c = 0; Ci = (" + test + ") * " +
                              std::to_string(value) + "; }",
                          value};
    };
    const ShaderCase cases[] = {
        asks("tdltexture", "opaque.tdl", "texture", 3, 0.3f),
        asks("tdlenvironment", "sky.tdl", "environment", 3, 0.35f),
        asks("pngalpha", "clear.png", "texture", 4, 0.4f),
        asks("pngopaque", "opaque.png", "texture", 3, 0.45f),
        asks("shadowmap", QFileInfo(QString::fromStdString(map)).fileName().toStdString(), "shadow", 1, 0.5f),
        {"unknownname",
         "surface unknownname() { float x = 2; Ci = (textureinfo(\"" + map + "\", \"bogus\", x) == 0 && x == 2) * 0.2; }", 0.2f},
    };
    expectShaderCases(dir, cases, [] {});
}

// A shader bakes a colour made of its texture coordinates; when the render ends the file
// holds those samples, and tdlmake turns it into a texture.
TEST(CompiledShaders, BakedSamplesAreWrittenWhenTheRenderEnds)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("coords.bake").toStdString();
    compileInto(dir, "baker", "surface baker() { bake(\"" + file + "\", s, t, color(s, t, 0.5)); Ci = Cs; Oi = Os; }");
    renderScene(dir.path().toStdString(), "baker", [] {});
    std::vector<BakeSample> samples;
    std::string error;
    ASSERT_TRUE(BakeFileReader::read(file, samples, error)) << error;
    ASSERT_GT(samples.size(), 100u);
    for (const BakeSample& sample : samples) {
        EXPECT_EQ(sample.r, sample.u);
        EXPECT_EQ(sample.g, sample.v);
        EXPECT_EQ(sample.b, 0.5f);
    }
    const QString texture = dir.filePath("coords.tif");
    const ToolResult made = runTool(QStringLiteral(TDLMAKE_PATH), {"-bakeres", "8", QString::fromStdString(file), texture});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_EQ(QImage(texture).width(), 8);
    // A file that cannot be written is reported by name.
    const std::string lost = dir.filePath("missing/lost.bake").toStdString();
    compileInto(dir, "lostbaker", "surface lostbaker() { bake(\"" + lost + "\", s, t, 1); Ci = Cs; }");
    errorMessages.clear();
    RiErrorHandler(keepError);
    renderScene(dir.path().toStdString(), "lostbaker", [] {});
    RiErrorHandler(RiErrorPrint);
    EXPECT_TRUE(logged("bake: " + lost));
}

// The shaders of one point pass values on: the surface reads what the displacement left in
// its parameters, the atmosphere what both left. A shader that is absent or has not run yet
// at the point, a name it lacks and a variable its value does not fit answer 0 and leave
// the variable alone.
TEST(CompiledShaders, ShadersOfAPointPassValuesOn)
{
    QTemporaryDir dir;
    const std::pair<const char*, const char*> shaders[] = {
        {"mark", "displacement mark(output varying float height = 0) { height = 0.3; }"},
        {"asksurface", "displacement asksurface(output float seen = 1) { float g = 0; seen = surface(\"glow\", g); }"},
        {"readsheight", "surface readsheight() { float h = 0; Ci = (displacement(\"height\", h) == 1) * h; }"},
        {"misfit", "surface misfit() { string h = \"x\"; Ci = (displacement(\"height\", h) == 0 && h == \"x\") * 0.25; }"},
        {"noname", "surface noname() { float h = 5; Ci = (displacement(\"depth\", h) == 0 && h == 5) * 0.35; }"},
        {"asksahead", "surface asksahead() { float a = 5; Ci = (atmosphere(\"a\", a) == 0 && a == 5) * 0.45; }"},
        {"glowing", "surface glowing(output varying float glow = 0; color tint = color(0.1, 0.2, 0.3)) { glow = 0.6; Ci = 0; }"},
        {"readsseen", "surface readsseen(float glow = 0.6) { float s = 1; displacement(\"seen\", s); Ci = 0.2 + 0.5 * s; }"},
        {"readsglow", "volume readsglow() { float g = 0, h = 0; color tint = 0; "
                      "Ci = (surface(\"glow\", g) == 1 && surface(\"tint\", tint) == 1 && comp(tint, 2) == 0.3) * g; "
                      "if (displacement(\"height\", h) == 1) Ci += h; }"},
    };
    for (const auto& shader : shaders)
        compileInto(dir, shader.first, shader.second);
    struct Case {
        const char* surface;
        const char* displacement; // null for none
        const char* atmosphere;   // null for none
        float expected;
    };
    const Case cases[] = {
        {"readsheight", "mark", nullptr, 0.3f}, {"misfit", "mark", nullptr, 0.25f},
        {"noname", "mark", nullptr, 0.35f},     {"readsheight", nullptr, nullptr, 0.0f},
        {"asksahead", nullptr, nullptr, 0.45f}, {"glowing", nullptr, "readsglow", 0.6f},
        {"glowing", "mark", "readsglow", 0.9f}, {"readsseen", "asksurface", nullptr, 0.2f},
    };
    for (const Case& c : cases) {
        const int expected = constantRed(dir, "message", c.expected, [] {});
        const int red = centreRed(dir, c.surface, [&] {
            if (c.displacement)
                RiDisplacement(token(c.displacement), RI_NULL);
            if (c.atmosphere)
                RiAtmosphere(token(c.atmosphere), RI_NULL);
        });
        EXPECT_NEAR(red, expected, 1) << c.surface << " " << (c.displacement ? c.displacement : "") << " "
                                      << (c.atmosphere ? c.atmosphere : "");
    }
}

// A surface reads the parameters of the volumes that run after it, as their instances bind
// them with the defaults filled in: atmosphere() the atmosphere's, incident() the volume its
// ray came through (the atmosphere for the camera's, the interior for a ray traced into the
// sphere), opposite() the interior beyond it. A volume that is absent answers 0.
TEST(CompiledShaders, SurfacesReadTheParametersOfTheirVolumes)
{
    QTemporaryDir dir;
    const std::pair<const char*, const char*> shaders[] = {
        {"haze", "volume haze(float density = 0.5 * 0.5; string kind = \"haze\") { }"},
        {"inside", "volume inside(float density = 0.7) { }"},
        {"asksatmosphere", "surface asksatmosphere() { float d = 0; Oi = 1; Ci = atmosphere(\"density\", d) ? d : 0.1; }"},
        {"asksincident", "surface asksincident() { float d = 0; Oi = 1; Ci = incident(\"density\", d) ? d : 0.1; }"},
        {"asksopposite", "surface asksopposite() { float d = 0; Oi = 1; Ci = opposite(\"density\", d) ? d : 0.1; }"},
        {"askskind",
         "surface askskind() { string k = \"\"; Oi = 1; Ci = (atmosphere(\"kind\", k) == 1 && k == \"haze\") * 0.3; }"},
        {"tracesinto", "surface tracesinto() { float r = 0, d = 0; rayinfo(\"depth\", r); Oi = 1; "
                       "if (r > 0) Ci = incident(\"density\", d) ? d : 0.1; else Ci = trace(P, I); }"},
    };
    for (const auto& shader : shaders)
        compileInto(dir, shader.first, shader.second);
    struct Case {
        const char* surface;
        bool haze;         // the atmosphere
        float hazeDensity; // bound on the instance when > 0
        bool inside;       // the interior
        float expected;
    };
    const Case cases[] = {
        {"asksatmosphere", true, 0, false, 0.25f}, {"asksatmosphere", true, 0.4f, false, 0.4f},
        {"asksatmosphere", false, 0, true, 0.1f},  {"askskind", true, 0, false, 0.3f},
        {"asksincident", true, 0.4f, true, 0.4f},  {"asksincident", false, 0, true, 0.1f},
        {"asksopposite", true, 0.4f, true, 0.7f},  {"asksopposite", true, 0, false, 0.1f},
        {"tracesinto", false, 0, true, 0.7f},      {"tracesinto", true, 0.4f, false, 0.4f},
    };
    for (const Case& c : cases) {
        const int expected = constantRed(dir, "volumes", c.expected, [] {});
        const int red = centreRed(dir, c.surface, [&] {
            RtFloat density = c.hazeDensity;
            if (c.haze && density > 0)
                RiAtmosphere(token("haze"), token("float density"), &density, RI_NULL);
            else if (c.haze)
                RiAtmosphere(token("haze"), RI_NULL);
            if (c.inside)
                RiInterior(token("inside"), RI_NULL);
        });
        EXPECT_NEAR(red, expected, 1) << c.surface << " haze " << c.haze << " " << c.hazeDensity << " inside " << c.inside;
    }
}

// A light shader asking surface() reads the lit surface's parameters as they stand when the
// surface asks for light, changes made before then included; a name the surface lacks
// leaves the light's variable alone.
TEST(CompiledShaders, LightsReadTheParametersOfTheSurfaceTheyLight)
{
    QTemporaryDir dir;
    const std::pair<const char*, const char*> shaders[] = {
        {"asksurface", "light asksurface() { float g = 0.1; surface(\"glow\", g); illuminate(point(0, 10, 0)) { Cl = g; } }"},
        {"glows", "surface glows(float glow = 0.6) { Oi = 1; Ci = 0; illuminance(P) { Ci += Cl; } }"},
        {"changes", "surface changes(output varying float glow = 0.2) { Oi = 1; Ci = 0; glow = 0.45; "
                    "illuminance(P) { Ci += Cl; } glow = 0.9; }"},
        {"dark", "surface dark() { Oi = 1; Ci = 0; illuminance(P) { Ci += Cl; } }"},
    };
    for (const auto& shader : shaders)
        compileInto(dir, shader.first, shader.second);
    const std::pair<const char*, float> cases[] = {{"glows", 0.6f}, {"changes", 0.45f}, {"dark", 0.1f}};
    const auto light = [] { RiLightSource(token("asksurface"), RI_NULL); };
    for (const auto& [surface, value] : cases)
        EXPECT_NEAR(centreRed(dir, surface, light), constantRed(dir, "lit", value, light), 1) << surface;
}

// An imager runs over the filtered pixels: it sees colour and alpha with P at the pixel and
// may change both; an imager no file holds leaves the picture alone.
TEST(CompiledShaders, ImagerChangesThePixelsOfTheFrame)
{
    QTemporaryDir dir;
    compileInto(
        dir, "greenish",
        "imager greenish(color behind = color(0, 0, 0.5)) { Ci = Ci * color(0, 1, 0) + (1 - alpha) * behind; alpha = 1; }");
    compileInto(dir, "ramp", "imager ramp() { Ci = color(xcomp(P) / 100, ycomp(P) / 100, 0); }");
    const std::string path = dir.path().toStdString();
    const auto withImager = [&](const char* imager) {
        renderScene(
            path, "constant", [] {}, nullptr, [&] { RiImager(token(imager), RI_NULL); });
        return compiledImage.rgba;
    };
    renderScene(path, "constant", [] {});
    const std::vector<unsigned char> plain = compiledImage.rgba;
    const size_t centre = 4 * (size_t(kHeight / 2) * kWidth + kWidth / 2), corner = 0;
    ASSERT_EQ(plain[centre + 3], 255);
    ASSERT_EQ(plain[corner + 3], 0);

    const std::vector<unsigned char> greenish = withImager("greenish");
    EXPECT_EQ(greenish[centre], 0);
    EXPECT_EQ(greenish[centre + 1], plain[centre + 1]);
    EXPECT_NEAR(greenish[corner + 2], 128, 1);
    EXPECT_EQ(greenish[corner + 3], 255);

    const std::vector<unsigned char> ramp = withImager("ramp");
    EXPECT_NEAR(ramp[centre], (kWidth / 2 + 0.5f) / 100 * 255, 1);
    EXPECT_NEAR(ramp[centre + 1], (kHeight / 2 + 0.5f) / 100 * 255, 1);
    EXPECT_EQ(ramp[centre + 3], 255);
    EXPECT_EQ(ramp[corner + 3], 0);

    EXPECT_EQ(withImager("nosuchimager"), plain);
}

// Rays a surface traces cross its interior volume when they go into it and its exterior
// when they leave on the viewer's side; the volume changes what the ray brings back. The
// sphere traces straight on into itself; the floor traces up towards the sphere's centre.
TEST(CompiledShaders, TracedRaysCrossInteriorAndExterior)
{
    QTemporaryDir dir;
    compileInto(dir, "looker",
                "surface looker() { float d = 0; rayinfo(\"depth\", d); Oi = 1; "
                "if (d > 0) Ci = 0.5; else if (ycomp(Ng) > 0.9) Ci = trace(P, point(0, 0, 5) - P); else Ci = trace(P, I); }");
    compileInto(dir, "halve", "volume halve() { Ci *= 0.5; }");
    const std::string path = dir.path().toStdString();
    const auto render = [&](const char* interior, const char* exterior) {
        renderScene(path, "looker", [&] {
            if (interior)
                RiInterior(token(interior), RI_NULL);
            if (exterior)
                RiExterior(token(exterior), RI_NULL);
        });
        return compiledImage.rgba;
    };
    const std::vector<unsigned char> plain = render(nullptr, nullptr);
    const size_t sphere = 4 * (size_t(kHeight / 2) * kWidth + kWidth / 2);
    ASSERT_NEAR(plain[sphere], 128, 1);
    // Floor pixels whose rays reach the sphere.
    std::vector<size_t> floorSeeingSphere;
    for (int y = kHeight / 2 + 8; y < kHeight; ++y) {
        const size_t p = 4 * (size_t(y) * kWidth + kWidth / 2);
        if (std::abs(int(plain[p]) - 128) <= 1)
            floorSeeingSphere.push_back(p);
    }
    ASSERT_FALSE(floorSeeingSphere.empty());
    struct Case {
        const char* interior;
        const char* exterior;
        int sphere, floor; // expected red
    };
    const Case cases[] = {{"halve", nullptr, 64, 128}, {nullptr, "halve", 128, 64}, {"halve", "halve", 64, 64}};
    for (const Case& c : cases) {
        const std::vector<unsigned char> image = render(c.interior, c.exterior);
        EXPECT_NEAR(image[sphere], c.sphere, 1) << (c.interior ? "interior" : "exterior");
        for (size_t p : floorSeeingSphere)
            EXPECT_NEAR(image[p], c.floor, 1) << (c.interior ? "interior" : "exterior");
    }
}

// gather traces its samples over a cone and runs its statement for each hit with the named
// values filled (the ray's, the hit surface's colour and opacity, its shader's variables),
// and its else statement for each miss; break leaves it early. At the sphere's middle, rays
// straight on cross the sphere (about 2 long) to its back, which shows 0.5; rays back
// towards the eye hit nothing.
TEST(CompiledShaders, GatherVisitsHitsAndMisses)
{
    QTemporaryDir dir;
    // Below the camera's rays every case shows 0.5.
    const std::string deeper = "float d = 0; rayinfo(\"depth\", d); if (d > 0) Ci = 0.5; else { ";
    const ShaderCase cases[] = {
        {"gatherhits",
         "surface gatherhits() { " + deeper +
             "float hits = 0, misses = 0; color c = 0, sum = 0; "
             "gather(\"\", P, I, 0, 4, \"surface:Ci\", c) { hits += 1; sum += c; } else { misses += 1; } "
             "Ci = hits * 0.1 + comp(sum, 0) * 0.1 + misses; } }",
         0.6f},
        {"gathermisses",
         "surface gathermisses() { " + deeper +
             "float hits = 0, misses = 0; gather(\"\", P, -I, 0.1, 5) hits += 1; else misses += 1; "
             "Ci = misses * 0.1 + hits; } }",
         0.5f},
        {"gatherlength",
         "surface gatherlength() { " + deeper +
             "float l = 0; vector dir = 0; gather(\"\", P, I, 0, 1, \"ray:length\", l, \"ray:direction\", dir) {} "
             "Ci = (l > 1.9 && l < 2.05 && dir . normalize(I) > 0.999) * 0.4; } }",
         0.4f},
        // The hit shader's opacity and its output variables come back; a variable the hit
        // shader lacks keeps its value.
        {"gatheroutputs",
         "surface gatheroutputs(output varying float mark = 0) { float d = 0; rayinfo(\"depth\", d); "
         "if (d > 0) { Ci = 0.5; Oi = 0.25; mark = 0.7; } else { color o = 0; float m = 0; string kept = \"kept\"; "
         "gather(\"\", P, I, 0, 1, \"surface:Oi\", o, \"surface:mark\", m, \"surface:nosuch\", kept) {} "
         "Ci = comp(o, 0) + m * 0.5 + (kept == \"kept\") * 0.1; } }",
         0.7f},
        {"gatherbreak",
         "surface gatherbreak() { " + deeper +
             "float hits = 0; gather(\"\", P, I, 0.2, 8) { hits += 1; if (hits >= 3) break; } Ci = hits * 0.1; } }",
         0.3f},
    };
    expectShaderCases(dir, cases, [] {});
    // Values gather cannot give, or cannot put into the variable named, fail to compile.
    for (const char* body :
         {"float x; gather(\"\", P, N, 0, 1, \"ray:nothing\", x) {}", "float x; gather(\"\", P, N, 0, 1, \"surface:\", x) {}",
          "float x; gather(\"\", P, N, 0, 1, \"surface:Ci\", x) {}", "gather(\"\", P, N, 0) {}"})
        EXPECT_THROW(SlCompiler().compileText(std::string("surface bad() { ") + body + " }", "bad.sl"), SlError) << body;
}

// A colour ramp of seven knots, compiled by the staged shaderdl and rendered across a
// plane facing the camera: s runs left to right, and the Catmull-Rom spline passes the
// five inner knots at s = 0, 1/4, ..., 1.
TEST(CompiledShaders, SplineOfAColourArrayRendersAGradient)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeFixture(dir.filePath("ramp.sl"),
                             "surface ramp() {\n"
                             "    color colours[7] = {color(1, 0, 0), color(1, 0, 0), color(1, 1, 0), color(0, 1, 0),\n"
                             "                        color(0, 1, 1), color(0, 0, 1), color(0, 0, 1)};\n"
                             "    Oi = 1;\n"
                             "    Ci = spline(\"catmull-rom\", s, colours);\n"
                             "}\n"));
    const ToolResult compiled =
        runTool(QStringLiteral(SHADERDL_PATH), {QStringLiteral("-d"), dir.path(), dir.filePath("ramp.sl")});
    ASSERT_EQ(compiled.exitCode, 0) << compiled.err.toStdString();
    constexpr int kRampWidth = 64, kRampHeight = 4;
    compiledImage.reset(kRampWidth, kRampHeight);
    RiBegin(nullptr);
    const std::string path = dir.path().toStdString();
    const char* shaderPath = path.c_str();
    RiOption(token("searchpath"), token("shader"), &shaderPath, RI_NULL);
    displayToBuckets("ramp", kRampWidth, kRampHeight, 1, &receiveBucket);
    RiProjection(token("orthographic"), RI_NULL);
    RiScreenWindow(-16, 16, -1, 1);
    RiWorldBegin();
    RiSurface(token("ramp"), RI_NULL);
    RtPoint corners[4] = {{-16, 1, 1}, {16, 1, 1}, {-16, -1, 1}, {16, -1, 1}};
    RiPatch(RI_BILINEAR, RI_P, corners, RI_NULL);
    RiWorldEnd();
    RiEnd();
    // Pixel x has s = (x + 0.5) / 64; the knots' colours show where s meets them.
    struct Knot {
        int x;
        int rgb[3];
    };
    const Knot knots[] = {{0, {255, 0, 0}}, {16, {255, 255, 0}}, {32, {0, 255, 0}}, {48, {0, 255, 255}}, {63, {0, 0, 255}}};
    for (const Knot& k : knots)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(compiledImage.at(k.x, 2)[c], k.rgb[c], 12) << "x " << k.x << " channel " << c;
    // Between the yellow and green knots red falls steadily while green stays full.
    for (int x = 17; x < 32; ++x) {
        EXPECT_LT(compiledImage.at(x, 2)[0], compiledImage.at(x - 1, 2)[0]) << x;
        EXPECT_GE(compiledImage.at(x, 2)[1], 240) << x;
    }
}

// spline over arrays of each kind of value, with and without a basis, and the solving
// form: each gives a known value at the sphere's middle.
TEST(CompiledShaders, SplineTakesArraysOfKnots)
{
    QTemporaryDir dir;
    const ShaderCase cases[] = {
        // Catmull-Rom reproduces evenly spaced values: 0.1 + 0.2 x.
        {"floats", "surface floats() { float k[5] = {0, 0.1, 0.2, 0.3, 0.4}; Ci = spline(0.75, k); }", 0.25f},
        // The linear basis ignores the outer knots.
        {"linear", "surface linear() { float k[4] = {9, 0.1, 0.5, 9}; Ci = spline(\"linear\", 0.5, k); }", 0.3f},
        {"bezier",
         "surface bezier() { point k[4] = {point(0), point(0.3, 0, 0), point(0.3, 0, 0), point(0)}; "
         "Ci = xcomp(spline(\"bezier\", 0.5, k)); }",
         0.225f},
        {"bspline",
         "surface bspline() { vector k[4] = {vector(0), vector(0), vector(0.6), vector(0)}; "
         "Ci = ycomp(spline(\"bspline\", 1, k)); }",
         0.4f},
        // Hermite takes value, tangent, value, tangent.
        {"hermite",
         "surface hermite() { color k[4] = {color(0), color(0), color(0.8), color(0)}; Ci = spline(\"hermite\", 0.5, k); }",
         0.4f},
        {"solve", "surface solve() { float k[5] = {0, 0.25, 0.5, 0.75, 1}; Ci = spline(\"solvecatmull-rom\", 0.45, k); }", 0.4f},
    };
    expectShaderCases(dir, cases, [] {});
    // An array of strings is no spline's knots.
    SlCompiler compiler;
    try {
        compiler.compileText("surface words() { string k[4] = {\"a\", \"b\", \"c\", \"d\"}; float f = spline(0.5, k); }",
                             "words.sl");
        ADD_FAILURE() << "a spline of strings compiled";
    } catch (const SlError& e) {
        EXPECT_NE(std::string(e.what()).find("no function or operator 'spline' takes (float, string[])"), std::string::npos)
            << e.what();
    }
}
