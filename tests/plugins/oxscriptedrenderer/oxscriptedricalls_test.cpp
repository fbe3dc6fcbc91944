// The script-callable RenderMan calls against the renderer stand-in's call
// log: parameter lists, light numbers, value conversions and crop windows.
#include "oxscriptedrenderer.h"

#include "dlcalllog.h"
#include "oxapp.h"
#include "oxbackdrop.h"
#include "oxcamera.h"
#include "oximagerenderhandler.h"
#include "oxlight.h"
#include "oxmatrix4.h"
#include "oxnode.h"
#include "oxrendersettings.h"
#include "oxtokenbuffer.h"

#include <QColor>
#include <QFile>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Makes DiEnd public, so that the tests can close the context that riBegin opened; it is not among
// the slots offered to scripts.
class ScriptedCalls : public OxScriptedRenderer {
public:
    using Ox3DelightDll::DiEnd;
};

// Runs each test inside an open context and compares what the renderer asked of the library with
// the call log.
class ScriptedRiCalls : public ::testing::Test {
protected:
    void SetUp() override
    {
        renderer.riBegin(QString());
        // Cleared and switched on after riBegin, so the requests made while opening the context
        // don't count in any test.
        DlCallLog::clear();
        DlCallLog::enable();
    }
    void TearDown() override
    {
        DlCallLog::disable();
        // Closes the context SetUp opened, so a test that calls DiEnd itself must open another
        // before it returns, as the light test does.
        renderer.DiEnd();
    }

    // The requests logged since the pass opened, by name.
    static std::vector<DlRequest> logged(const std::string& name)
    {
        // Returns copies, so a result stays usable after the log is cleared for the next step.
        std::vector<DlRequest> found;
        for (const DlRequest& request : DlCallLog::entries())
            if (request.name == name)
                found.push_back(request);
        return found;
    }

    // GoogleTest builds a new fixture for every test, so light numbers and other renderer state
    // never carry over from one test to the next.
    ScriptedCalls renderer;
};

TEST_F(ScriptedRiCalls, parameterListsPassOnlyMatchingPairs)
{
    // Tokens and values go together by position, so the lists must have the same length. If they
    // differ, the whole call is dropped and not shortened to the pairs that fit; two empty lists
    // do match, and the surface is sent without parameters.
    struct Case {
        const char* label;
        QStringList tokens;
        QVariantList values;
        int requests; // Surface requests logged
        int params;   // parameters of the one logged
    };
    const std::vector<Case> cases = {
        {"one token, one value", {"uniform float Kd"}, {0.5}, 1, 1},
        {"two tokens, one value", {"Kd", "Ks"}, {0.5}, 0, 0},
        {"one token, two values", {"Kd"}, {0.5, 0.25}, 0, 0},
        {"empty lists", {}, {}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DlCallLog::clear();
        renderer.riSurface(QStringLiteral("plastic"), c.tokens, c.values);
        const std::vector<DlRequest> surfaces = logged("Surface");
        // Fatal, because the checks below index the first request.
        ASSERT_EQ(int(surfaces.size()), c.requests);
        if (c.requests) {
            EXPECT_EQ(surfaces[0].args.at(0).strings.at(0), "plastic");
            EXPECT_EQ(int(surfaces[0].params.size()), c.params);
        }
    }
}

TEST_F(ScriptedRiCalls, lightsAreNumberedWithinOnePass)
{
    const QStringList none;
    // One token without a value: the call is refused with -1 and uses up no number, so the next
    // light still gets 0.
    EXPECT_EQ(renderer.riLightSource(QStringLiteral("pointlight"), {"Kd"}, {}), -1);
    EXPECT_EQ(renderer.riLightSource(QStringLiteral("pointlight"), none, {}), 0);
    EXPECT_EQ(renderer.riLightSource(QStringLiteral("distantlight"), {"float intensity"}, {2.0}), 1);
    // Area lights draw from the same count as the other lights, so this one follows 0 and 1 as 2.
    EXPECT_EQ(renderer.riAreaLightSource(QStringLiteral("arealight"), none, {}), 2);
    EXPECT_EQ(renderer.getNumIlluminateHandels(), 3);
    // Three riLightSource calls were made but two requests logged, because the refused one never
    // reached the library.
    EXPECT_EQ(logged("LightSource").size(), 2u);
    EXPECT_EQ(logged("AreaLightSource").size(), 1u);

    DlCallLog::clear();
    renderer.riIlluminate(1, false);
    // With three lights the valid numbers are 0 to 2, so 3 is one past the end and -1 is the
    // answer of a refused light. Both are ignored, which leaves one Illuminate request from three
    // calls.
    renderer.riIlluminate(3, true);
    renderer.riIlluminate(-1, true);
    const std::vector<DlRequest> switched = logged("Illuminate");
    ASSERT_EQ(switched.size(), 1u);
    EXPECT_EQ(switched[0].args.at(1).ints.at(0), 0);

    // A new context starts counting lights again, so number 0, valid a moment ago, must now be
    // refused.
    renderer.DiEnd();
    renderer.riBegin(QString());
    DlCallLog::clear();
    EXPECT_EQ(renderer.getNumIlluminateHandels(), 0);
    renderer.riIlluminate(0, true);
    EXPECT_TRUE(logged("Illuminate").empty());
}

TEST_F(ScriptedRiCalls, plainCallsConvertTheirValues)
{
    // Sixteen different values, so a matrix passed on transposed or with its rows mixed up would
    // not compare equal.
    OxMatrix4 matrix;
    float values[16];
    for (int i = 0; i < 16; ++i)
        values[i] = float(i + 1);
    matrix.setValue(values);
    const std::vector<float> sixteen(values, values + 16);

    struct Case {
        const char* request;
        std::function<void()> call;
        std::vector<float> floats; // every float argument in order
        std::string text;          // the first string argument, if any
    };
    // Colour channels are divided by 255, so 51 becomes 0.2, and the alpha of 10 is left out.
    // Filter numbers 7 and -1 both end as "sinc", while 0 gives "box" and 3 gives "gaussian".
    const std::vector<Case> cases = {
        {"Color", [&] { renderer.riColor(QColor(255, 0, 51, 10)); }, {1.0f, 0.0f, 0.2f}, ""},
        {"Opacity", [&] { renderer.riOpacity(QColor(0, 255, 0)); }, {0.0f, 1.0f, 0.0f}, ""},
        {"ConcatTransform", [&] { renderer.riConcatTransform(matrix); }, sixteen, ""},
        {"Transform", [&] { renderer.riTransform(matrix); }, sixteen, ""},
        {"Scale", [&] { renderer.riScale(2, 3, 4); }, {2, 3, 4}, ""},
        {"Translate", [&] { renderer.riTranslate(1, 0, 0); }, {1, 0, 0}, ""},
        {"PixelFilter", [&] { renderer.riPixelFilter(7, 2, 2); }, {2, 2}, "sinc"},
        {"PixelFilter", [&] { renderer.riPixelFilter(-1, 2, 2); }, {2, 2}, "sinc"},
        {"PixelFilter", [&] { renderer.riPixelFilter(0, 1, 1); }, {1, 1}, "box"},
        {"PixelFilter", [&] { renderer.riPixelFilter(3, 2, 2); }, {2, 2}, "gaussian"},
        {"ShadingRate", [&] { renderer.riShadingRate(0.5f); }, {0.5f}, ""},
        {"Orientation", [&] { renderer.riOrientation(QStringLiteral("inside")); }, {}, "inside"},
        {"Format", [&] { renderer.riFormat(64, 32, 1.0f); }, {1.0f}, ""},
    };
    for (const Case& c : cases) {
        // Several cases share the request name PixelFilter, so the expected text is added to tell
        // them apart in a failure message.
        SCOPED_TRACE(c.request + (" " + c.text));
        DlCallLog::clear();
        c.call();
        const std::vector<DlRequest> found = logged(c.request);
        ASSERT_EQ(found.size(), 1u);
        std::vector<float> floats;
        std::string text;
        // Joins the floats of all arguments and keeps the first string. Integers are not
        // collected, so for Format just the aspect of 1.0 is compared and not the 64 and 32.
        for (const DlArg& a : found[0].args) {
            floats.insert(floats.end(), a.floats.begin(), a.floats.end());
            if (text.empty() && !a.strings.empty())
                text = a.strings[0];
        }
        // The sizes must agree before the loop below indexes both lists.
        ASSERT_EQ(floats.size(), c.floats.size());
        for (size_t i = 0; i < floats.size(); ++i)
            EXPECT_NEAR(floats[i], c.floats[i], 1e-6f) << "float " << i;
        EXPECT_EQ(text, c.text);
    }
}

// Scripts make transforms with `new OxMatrix4(...)`, row by row.
TEST_F(ScriptedRiCalls, scriptsPassTransformsAsSixteenValues)
{
    // Uses the application's own engine, where the OxMatrix4 constructor is already known to
    // scripts.
    QScriptEngine* engine = oxApp->getScriptEngine();
    // With newQObject's default ownership the engine does not delete the object, which is right
    // for a renderer that belongs to the fixture.
    engine->globalObject().setProperty(QStringLiteral("R"), engine->newQObject(&renderer));
    engine->evaluate(QStringLiteral("R.riConcatTransform(new OxMatrix4(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16));\n"
                                    "R.riTransform(new OxMatrix4());"));
    ASSERT_FALSE(engine->hasUncaughtException()) << engine->uncaughtException().toString().toStdString();
    const std::vector<DlRequest> concat = logged("ConcatTransform");
    const std::vector<DlRequest> transform = logged("Transform");
    ASSERT_EQ(concat.size(), 1u);
    ASSERT_EQ(transform.size(), 1u);
    std::vector<float> counted(16), identity(16, 0.0f);
    for (int i = 0; i < 16; ++i)
        counted[size_t(i)] = float(i + 1);
    // In sixteen values stored row by row the diagonal lies at every fifth place, so new
    // OxMatrix4() must arrive as the identity.
    for (int i : {0, 5, 10, 15})
        identity[size_t(i)] = 1.0f;
    // Compared exactly, since whole numbers this small have an exact float value.
    EXPECT_EQ(concat[0].args.at(0).floats, counted);
    EXPECT_EQ(transform[0].args.at(0).floats, identity);

    // Two values are neither none nor sixteen, so the constructor must throw, and evaluate returns
    // the error object.
    const QScriptValue wrong = engine->evaluate(QStringLiteral("new OxMatrix4(1, 2)"));
    EXPECT_TRUE(wrong.isError());
    EXPECT_TRUE(wrong.toString().contains(QStringLiteral("OxMatrix4 takes no values or 16"))) << wrong.toString().toStdString();
    // The engine outlives this test: a pending exception would show up in later scripts, and R
    // would point to a renderer that is destroyed with the fixture.
    engine->clearExceptions();
    engine->globalObject().setProperty(QStringLiteral("R"), QScriptValue());
}

TEST_F(ScriptedRiCalls, matteIsZeroOrOne)
{
    renderer.riMatte(true);
    renderer.riMatte(false);
    const std::vector<DlRequest> mattes = logged("Matte");
    ASSERT_EQ(mattes.size(), 2u);
    EXPECT_EQ(mattes[0].args.at(0).ints.at(0), 1);
    EXPECT_EQ(mattes[1].args.at(0).ints.at(0), 0);
}

TEST_F(ScriptedRiCalls, cropWindowOfAHandler)
{
    // The window holds left, right, top and bottom as fractions of the image, in the order in
    // which CropWindow takes them.
    struct Case {
        const char* label;
        QRect crop;
        bool use;
        std::vector<float> window; // empty: no CropWindow
    };
    // QRect corners are inclusive, and the right and bottom pixel numbers are divided as they are:
    // 59 of 100 gives 0.59. Past the right or bottom edge the value is held at 1.0. Off the left
    // or top the rectangle moves in with its size kept: -10 to 49 is 60 wide and becomes 0 to 59.
    const std::vector<Case> cases = {
        {"inside", QRect(QPoint(10, 20), QPoint(59, 79)), true, {0.1f, 0.59f, 0.2f, 0.79f}},
        {"bottom 92 stays", QRect(QPoint(10, 20), QPoint(59, 92)), true, {0.1f, 0.59f, 0.2f, 0.92f}},
        {"bottom past the edge", QRect(QPoint(10, 20), QPoint(59, 130)), true, {0.1f, 0.59f, 0.2f, 1.0f}},
        {"right past the edge", QRect(QPoint(10, 20), QPoint(120, 79)), true, {0.1f, 1.0f, 0.2f, 0.79f}},
        {"left off the edge keeps its width", QRect(QPoint(-10, 20), QPoint(49, 79)), true, {0.0f, 0.59f, 0.2f, 0.79f}},
        {"top off the edge keeps its height", QRect(QPoint(10, -20), QPoint(59, 39)), true, {0.1f, 0.59f, 0.0f, 0.59f}},
        {"crop window off", QRect(QPoint(10, 20), QPoint(59, 79)), false, {}},
        {"empty rectangle", QRect(QPoint(50, 20), QPoint(40, 79)), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DlCallLog::clear();
        // An image of 100 by 100 makes each pixel number read directly as hundredths.
        OxImageRenderHandler handler(QSize(100, 100), 0, QString());
        handler.setCropWindow(c.crop, c.use);
        renderer.setCropWindow(&handler);
        const std::vector<DlRequest> crops = logged("CropWindow");
        // A crop that is switched off or empty must send no request at all, so there is nothing to
        // index and the case ends here.
        if (c.window.empty()) {
            EXPECT_TRUE(crops.empty());
            continue;
        }
        ASSERT_EQ(crops.size(), 1u);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(crops[0].args.at(i).floats.at(0), c.window[i], 1e-6f) << "value " << i;
    }
    DlCallLog::clear();
    // Without a handler there is no crop to read, and the call must do nothing.
    renderer.setCropWindow(nullptr);
    EXPECT_TRUE(logged("CropWindow").empty());
}

// The warnings about skipped calls shown on the status line while it lives.
class LoggedWarnings {
public:
    LoggedWarnings()
    {
        // Counts status texts that contain the skip message, so other status lines that pass
        // meanwhile don't disturb the number.
        m_connection = QObject::connect(oxApp, &OxApp::statusLineChanged, [this](const QString& text) {
            if (text.contains(QStringLiteral("the call was skipped")))
                ++count;
        });
    }
    // The connected lambda holds this object's address, so it must be cut off before the object
    // goes away.
    ~LoggedWarnings() { QObject::disconnect(m_connection); }
    int count = 0;

private:
    QMetaObject::Connection m_connection;
};

// Turns a pointer into a 64-bit integer, a form in which a QVariant and a script can carry it.
QVariant address(const void* pointer)
{
    return QVariant::fromValue(qulonglong(quintptr(pointer)));
}

// Scripts hand over pointers as plain numbers. A number is passed on if it is one of the addresses
// scripts are given, here the bucket function or this renderer; otherwise the call is skipped with
// one warning.
TEST_F(ScriptedRiCalls, pointerValuesMustBeTheAddressesScriptsAreGiven)
{
    const QVariant bucket = address(reinterpret_cast<const void*>(&OxScriptedRenderer::bucketFunction));
    const QVariant self = address(&renderer);
    struct Case {
        const char* label;
        QStringList tokens;
        QVariantList values;
        bool accepted;
    };
    // Script numbers are doubles, which hold whole numbers exactly up to 2 to the power of 53, so
    // an address below that survives the trip. One bad value drops the whole call: a valid bucket
    // function next to the user data 4096.0 still sends no Display.
    const std::vector<Case> cases = {
        {"bucket function and renderer", {"function", "userdata"}, {bucket, self}, true},
        {"as a double, as a script number is", {"function", "userdata"}, {bucket.toDouble(), self.toDouble()}, true},
        {"inline pointer declaration", {"uniform pointer userdata"}, {self}, true},
        {"any other number as the function", {"function", "userdata"}, {qulonglong(0x1234), self}, false},
        {"any other number as user data", {"function", "userdata"}, {bucket, 4096.0}, false},
        {"a null pointer", {"uniform pointer data"}, {0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DlCallLog::clear();
        // Made anew in each round, so the count starts at 0 for every case.
        LoggedWarnings warnings;
        renderer.riDisplay(QStringLiteral("out.tif"), QStringLiteral("framebuffer"), QStringLiteral("rgba"), c.tokens, c.values);
        const std::vector<DlRequest> displays = logged("Display");
        EXPECT_EQ(warnings.count, c.accepted ? 0 : 1);
        ASSERT_EQ(displays.size(), c.accepted ? 1u : 0u);
        if (c.accepted) {
            ASSERT_EQ(displays[0].params.size(), size_t(c.tokens.size()));
            // The expected pointer comes from the same conversion the renderer's values go
            // through, so integers and doubles are compared as the pointers they stand for.
            for (int i = 0; i < c.tokens.size(); ++i)
                EXPECT_EQ(displays[0].params[i].pointer, OxTokenBuffer::pointerValue(c.values[i])) << "pointer " << i;
        }
    }
}

// Scene objects that record what the render settings slots ask of them.
struct Calls {
    // One list is shared by all the recording objects, so it also shows the order of calls between
    // different objects.
    QStringList made;
};

class RecordingNode : public OxNode {
public:
    // Keeps a reference, so the Calls object must outlive the node; the same holds for the other
    // recorders.
    explicit RecordingNode(Calls& calls) : m_calls(calls) {}
    void render(const OxRenderSettings& settings) override
    {
        // The text tells whether the shadow pass flag had reached the settings by the time the
        // node was rendered.
        m_calls.made << (settings.isShadowPass() ? QStringLiteral("node shadow") : QStringLiteral("node"));
    }

private:
    Calls& m_calls;
};

class RecordingLight : public OxLight {
public:
    explicit RecordingLight(Calls& calls) : m_calls(calls) {}
    void create(const OxRenderSettings&, const QString& shadowMap) override { m_calls.made << "light " + shadowMap; }

private:
    Calls& m_calls;
};

class RecordingCamera : public OxCamera {
public:
    explicit RecordingCamera(Calls& calls) : m_calls(calls) {}
    void setProjection(const OxRenderSettings&, float width, float height) override
    {
        m_calls.made << QStringLiteral("camera %1x%2").arg(width).arg(height);
    }

private:
    Calls& m_calls;
};

class RecordingBackdrop : public OxBackdrop {
public:
    RecordingBackdrop(Calls& calls, bool image) : m_calls(calls), m_image(image) {}
    // Fixed by the constructor, so one test can hold a backdrop with an image and one without.
    bool hasImage() const override { return m_image; }
    void render(const OxRenderSettings& settings, int width, int height) override
    {
        // Writes the background colour into the record, which shows that setBackgroundColor took
        // effect on the settings handed to the backdrop.
        m_calls.made << QStringLiteral("backdrop %1x%2 %3").arg(width).arg(height).arg(settings.getBackgroundColor().name());
    }

private:
    Calls& m_calls;
    bool m_image;
};

TEST(ScriptedSceneSlots, actOnTheSettingsOfTheOpenPassOnly)
{
    ScriptedCalls renderer;
    Calls calls;
    RecordingNode node(calls);
    RecordingLight light(calls);
    RecordingCamera camera(calls);
    RecordingBackdrop backdrop(calls, true);
    RecordingBackdrop empty(calls, false);
    // The same calls run twice, first with no context and then within one, so the open pass is the
    // only difference. The null and imageless arguments are mixed in to show that they add no
    // entry.
    auto everything = [&] {
        renderer.setBackgroundColor(QColor(255, 0, 0));
        renderer.cameraProject(&camera, 64, 32);
        renderer.renderBackDrop(&backdrop, 64, 32);
        renderer.renderBackDrop(&empty, 64, 32);
        renderer.renderBackDrop(nullptr, 64, 32);
        renderer.createLight(&light, QStringLiteral("key.shd"));
        renderer.createLight(nullptr, QString());
        renderer.renderNode(&node);
        // Set between two renders of the same node, so the record must read "node" and then "node
        // shadow".
        renderer.setIsShadowPass(true);
        renderer.renderNode(&node);
        renderer.renderNode(nullptr);
    };

    // Without an open pass there are no settings to act on, so each slot has to return without
    // calling its object.
    everything();
    EXPECT_TRUE(calls.made.isEmpty()) << calls.made.join(", ").toStdString();
    EXPECT_EQ(renderer.getCurrentNode(), nullptr);

    renderer.riBegin(QString());
    everything();
    renderer.DiEnd();
    // Five entries remain from eight calls on scene objects: the backdrop without an image and the
    // null backdrop, light and node leave no trace.
    EXPECT_EQ(calls.made, QStringList({"camera 64x32", "backdrop 64x32 #ff0000", "light key.shd", "node", "node shadow"}));
    // The node stays current after the context is closed, and the last renderNode with null did
    // not reset it.
    EXPECT_EQ(renderer.getCurrentNode(), &node);
}

TEST(ScriptedSceneSlots, shaderSearchPathAndFileRemoval)
{
    // Overrides the source of the search paths, so the result depends on the list set here and not
    // on the machine's settings.
    class SearchPaths : public OxScriptedRenderer {
    public:
        QStringList paths;
        QStringList getShaderSearchPaths() const override { return paths; }
    } renderer;
    renderer.paths = QStringList{QStringLiteral("C:\\a"), QStringLiteral("C:\\b")};
    // Backslashes become slashes, each path is followed by a semicolon, and "&" closes the string.
    // With no paths "&" is all that is left.
    EXPECT_EQ(renderer.getDefaultShaderSearchPath(), QStringLiteral("C:/a;C:/b;&"));
    renderer.paths.clear();
    EXPECT_EQ(renderer.getDefaultShaderSearchPath(), QStringLiteral("&"));

    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("kept.shd"));
    const QString removed = dir.filePath(QStringLiteral("map.shd"));
    // Creates both files empty; each QFile closes at the end of its round, before anything is
    // removed.
    for (const QString& path : {kept, removed}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The empty name and the missing file must be passed over quietly, and a file that is not in
    // the list must stay.
    renderer.deleteFiles({removed, QString(), dir.filePath(QStringLiteral("missing.shd"))});
    EXPECT_FALSE(QFile::exists(removed));
    EXPECT_TRUE(QFile::exists(kept));
}

} // namespace
