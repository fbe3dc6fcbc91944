/*
 * Checks the texture, bump, shadow and environment make calls of a surface shader by comparing the
 * recorded renderer calls with expected text. A make call has an effect only while the shader is
 * being emitted, so the fixture writes a render-time script, and emitting the shader runs it. The
 * script either makes the call itself or calls back into C++ through a probe object in the script
 * engine. The last tests fill a token buffer directly, without a shader or renderer.
 */
#include "oxapp.h"
#include "oxmainwindowtest.h"
#include "oxmakecalltokenbuffer.h"
#include "oxrendersettings.h"
#include "oxrslshader.h"
#include "oxshadermaterial.h"
#include "shaderobjecttestrenderer.h"

#include <QFile>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs a C++ make call from inside a shader's render-time script, where the
// make calls reach the renderer of the emission.
class MakeCallProbe : public QObject {
    Q_OBJECT
public:
    // Must be set before the script runs: calling an empty std::function throws.
    std::function<void()> call;
public Q_SLOTS:
    void run() { call(); }
};

// A surface shader on a material whose render-time script runs `script`.
struct MakeCallShader {
    explicit MakeCallShader(const char* script)
    {
        material.addShader(shader.get());
        shader->setShaderType(OxRSLShader::Surface);
        shader->setShaderFile(QStringLiteral("plain"));
        const QString path = dir.filePath(QStringLiteral("make.kya"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(script);
        // Closing flushes the script to disk before the shader is given its path.
        file.close();
        shader->setRenderTimeFile(path);
    }
    // The calls of one emission, the shader call itself left out.
    QStringList emittedMakeCalls()
    {
        OxShaderObjectTestRenderer renderer;
        renderer.startRecording();
        // This runs the render-time script, and the make calls in it land in this renderer's
        // record.
        shader->setShader(OxRenderSettings(&renderer, nullptr));
        QStringList calls = renderer.issued();
        // The text follows from the type and file name set in the constructor; change either and
        // the shader call stays in the result.
        calls.removeAll(QStringLiteral("Surface \"plain\""));
        return calls;
    }
    QTemporaryDir dir;
    OxShaderMaterial material;
    OxTSharedPointer<OxRSLShader> shader{new OxRSLShader};
};

// The C++ make call `call` run during an emission, through the probe.
QStringList makeCallsDuringEmission(const std::function<void(OxRSLShader*)>& call)
{
    MakeCallProbe probe;
    QScriptEngine* engine = oxApp->getScriptEngine();
    // newQObject() leaves ownership with C++ by default, so the engine does not delete this stack
    // object.
    engine->globalObject().setProperty(QStringLiteral("makeCallProbe"), engine->newQObject(&probe));
    MakeCallShader fixture("makeCallProbe.run();\n");
    // Set after the fixture because it needs its shader; the script first runs in
    // emittedMakeCalls(), so this is early enough.
    probe.call = [&] { call(fixture.shader.get()); };
    const QStringList calls = fixture.emittedMakeCalls();
    // An invalid QScriptValue removes the property, so later scripts cannot reach the probe once
    // it is destroyed.
    engine->globalObject().setProperty(QStringLiteral("makeCallProbe"), QScriptValue());
    return calls;
}

QStringList makeTextureWith(const QStringList& tokens, const QVariantList& params)
{
    return makeCallsDuringEmission([&](OxRSLShader* shader) {
        shader->makeTexture("in.tif", "out.tex", "periodic", "periodic", OxRenderOptions::BoxFilter, 1.0f, 1.0f, tokens, params);
    });
}

} // namespace

TEST(RslShaderMakeCalls, outsideAnEmissionNothingIsMade)
{
    OxRSLShader shader;
    OxShaderObjectTestRenderer renderer;
    renderer.startRecording();
    shader.makeTexture("in.tif", "out.tex", "periodic", "periodic", OxRenderOptions::BoxFilter, 1.0f, 1.0f, {}, {});
    shader.makeShadow("in.z", "out.shd", {}, {});
    EXPECT_EQ(renderer.issued(), QStringList());
}

TEST(RslShaderMakeCalls, eachMakeCallReachesTheRendererWithItsTokens)
{
    const QStringList tokens{"float blur"};
    const QVariantList params{0.5};
    // All five calls run in one emission with the same token list; each expected call ends with a
    // single blur token, so none may inherit the tokens of the one before.
    const QStringList calls = makeCallsDuringEmission([&](OxRSLShader* shader) {
        shader->makeTexture("t.tif", "t.tex", "periodic", "periodic", OxRenderOptions::BoxFilter, 1.0f, 1.0f, tokens, params);
        shader->makeBump("b.tif", "b.tex", "black", "black", OxRenderOptions::BoxFilter, 2.0f, 2.0f, tokens, params);
        shader->makeShadow("s.z", "s.shd", tokens, params);
        shader->makeLatLongEnvironment("l.tif", "l.tex", OxRenderOptions::BoxFilter, 1.0f, 1.0f, tokens, params);
        shader->makeCubeFaceEnvironment("px", "nx", "py", "ny", "pz", "nz", "c.env", 90.0f, OxRenderOptions::BoxFilter, 1.0f,
                                        1.0f, tokens, params);
    });
    EXPECT_EQ(calls, (QStringList{
                         "MakeTexture \"t.tif\" \"t.tex\" \"periodic\" \"periodic\" \"box\" 1 1 \"float blur\" [0.5]",
                         "MakeBump \"b.tif\" \"b.tex\" \"black\" \"black\" \"box\" 2 2 \"float blur\" [0.5]",
                         "MakeShadow \"s.z\" \"s.shd\" \"float blur\" [0.5]",
                         "MakeLatLongEnvironment \"l.tif\" \"l.tex\" \"box\" 1 1 \"float blur\" [0.5]",
                         "MakeCubeFaceEnvironment \"px\" \"nx\" \"py\" \"ny\" \"pz\" \"nz\" \"c.env\" 90 \"box\" 1 1 "
                         "\"float blur\" [0.5]",
                     }));
}

TEST(RslShaderMakeCalls, tokenTextsAndValuesDecideTheDeclaredTokens)
{
    // A typed name decides the type: 3.0 under "integer count" gives 3. A single word takes its
    // type from the value, so true becomes an integer 1 and 2.0 a float. A lone word with an
    // integer variant, or a list value, adds no token, and "float gain" after the list is still
    // made. "float  blur" equals "float blur" once its blanks are joined, and the first value, 1,
    // stays. A blank name ends the loading, so "float b" is not reached.
    const struct {
        const char* name;
        QStringList tokens;
        QVariantList params;
        const char* tokenList;
    } cases[] = {
        {"class, type and name", {"uniform float blur"}, {0.25}, " \"uniform float blur\" [0.25]"},
        {"type and name, string", {"string fill"}, {QStringLiteral("red")}, " \"string fill\" [\"red\"]"},
        {"one word, bool value", {"flag"}, {true}, " \"integer flag\" [1]"},
        {"one word, double value", {"width"}, {2.0}, " \"float width\" [2]"},
        {"one word, integer variant", {"count"}, {QVariant(3)}, ""},
        {"integer type from a double", {"integer count"}, {3.0}, " \"integer count\" [3]"},
        {"list value", {"float blur", "float gain"}, {QVariant(QVariantList{1.0}), 2.0}, " \"float gain\" [2]"},
        {"same token twice", {"float blur", "float  blur"}, {1.0, 2.0}, " \"float blur\" [1]"},
        {"empty token stops the loading", {"float a", " ", "float b"}, {1.0, 2.0, 3.0}, " \"float a\" [1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(makeTextureWith(c.tokens, c.params),
                  QStringList{QStringLiteral("MakeTexture \"in.tif\" \"out.tex\" \"periodic\" \"periodic\" \"box\" 1 1") +
                              QLatin1String(c.tokenList)});
    }
}

TEST(RslShaderMakeCalls, mismatchedListsWarnAndMakeNothing)
{
    oxtest::WarningCatcher warnings;
    // Three names against two values: not even the two complete pairs are made. Both calls share
    // one emission, so the first refusal does not end the script.
    EXPECT_EQ(makeCallsDuringEmission([](OxRSLShader* shader) {
                  shader->makeShadow("s.z", "s.shd", {"float a", "float b", "float c"}, {1.0, 2.0});
                  shader->makeTexture("t.tif", "t.tex", "periodic", "periodic", OxRenderOptions::BoxFilter, 1.0f, 1.0f,
                                      {"float a"}, {});
              }),
              QStringList());
    EXPECT_TRUE(warnings.warnings().contains("List length mismatch in OxRSLShader::makeShadow()!"));
    EXPECT_TRUE(warnings.warnings().contains("List length mismatch in OxRSLShader::makeTexture()!"));
}

TEST(RslShaderMakeCalls, aSeventeenthTokenIsRefusedAndTheFirstSixteenAreMade)
{
    QStringList tokens;
    QVariantList params;
    QString expected = QStringLiteral("MakeTexture \"in.tif\" \"out.tex\" \"periodic\" \"periodic\" \"box\" 1 1");
    for (int i = 0; i < 17; ++i) {
        tokens << QStringLiteral("float t%1").arg(i);
        params << double(i);
        // Tokens 0 to 15 are expected; number 16 is the seventeenth. arg() fills both %1 marks, so
        // i = 3 gives "float t3" [3].
        if (i < 16)
            expected += QStringLiteral(" \"float t%1\" [%1]").arg(i);
    }
    oxtest::WarningCatcher warnings;
    EXPECT_EQ(makeTextureWith(tokens, params), QStringList{expected});
    EXPECT_TRUE(warnings.warnings().contains("Buffer overflow in OxRSLShader::addFloatToken()"));
    // The buffer was cleared after the call: a next call starts empty.
    EXPECT_EQ(OxMakeCallTokenBuffer::shared().count(), 0);
}

TEST(RslShaderMakeCalls, aRenderTimeScriptMakesATextureWithScriptLists)
{
    // The filter is given as 0 and comes out as "box"; the untyped "enabled" gets its integer type
    // from true.
    MakeCallShader fixture("Shader.makeTexture(\"in.tif\", \"out.tex\", \"clamp\", \"clamp\", 0, 2, 2,\n"
                           "                   [\"float blur\", \"enabled\"], [0.5, true]);\n");
    EXPECT_EQ(fixture.emittedMakeCalls(),
              QStringList{"MakeTexture \"in.tif\" \"out.tex\" \"clamp\" \"clamp\" \"box\" 2 2 \"float blur\" [0.5] "
                          "\"integer enabled\" [1]"});
}

TEST(MakeCallTokenBuffer, aNameOfSeveralWordsIsJoinedWithSingleBlanks)
{
    OxMakeCallTokenBuffer buffer;
    buffer.addStringToken(" uniform  string  my   map ", "a.tex");
    buffer.addIntegerToken("count", 4);
    ASSERT_EQ(buffer.count(), 2);
    EXPECT_STREQ(buffer.tokens()[0], "uniform string my map");
    // Each value entry points to the stored value; for a string that is itself a char pointer,
    // hence the extra dereference.
    EXPECT_STREQ(*static_cast<char**>(buffer.values()[0]), "a.tex");
    EXPECT_STREQ(buffer.tokens()[1], "integer count");
    EXPECT_EQ(*static_cast<int*>(buffer.values()[1]), 4);
    buffer.clear();
    EXPECT_EQ(buffer.count(), 0);
}

TEST(MakeCallTokenBuffer, aNullNameAndMismatchedListsWarnAndAddNothing)
{
    OxMakeCallTokenBuffer buffer;
    oxtest::WarningCatcher warnings;
    buffer.addIntegerToken(nullptr, 1);
    buffer.addStringToken(nullptr, "x");
    buffer.addFloatToken("   ", 1.0f);
    buffer.loadTokenBuffer({"float a"}, {});
    EXPECT_EQ(buffer.count(), 0);
    // The exact comparison also shows that the blank name given to addFloatToken() is dropped
    // without a warning.
    EXPECT_EQ(warnings.warnings(), (QStringList{"NULL name pointer passed to OxRSLShader::addIntegerToken()",
                                                "NULL name pointer passed to OxRSLShader::addStringToken()",
                                                "List length mismatch in OxRSLShader::loadTokenBuffer()!"}));
}

#include "makecall_test.moc"
