/*
 * Exercises OxScript from text to result: building code, saving and loading it, running it, and
 * reporting what went wrong. Scripts run in the one engine that oxApp hands out, so globals a
 * script sets can be read from C++ afterwards, and whatever a test leaves there is seen by later
 * runs. The tests therefore check that a failed run leaves no pending exception, and they take
 * their own objects out of the global object again. Error text, line and stack trace are read from
 * the OxScript object that ran.
 */
#include "oxapp.h"
#include "oxcolorproperty.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxscript.h"
#include "oxtestenvironment.h"
#include "oxtesthelpers.h"
#include "smalldisk.h"

#include <QFile>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The second argument of addLine is an indent level, and level 1 comes out as four spaces. The
// loaded copy is the one executed, so the value 5 in the global total shows that the text survived
// the file and still runs.
TEST(Script, builtLineByLineSavesLoadsAndRuns)
{
    OxScript script;
    script.addLine(QStringLiteral("function add(a, b) {"));
    script.addLine(QStringLiteral("return a + b;"), 1);
    script.addLine(QStringLiteral("}"));
    script.addCode(QStringLiteral("var total = add(2, 3);\n"));
    EXPECT_TRUE(script.getCode().contains(QStringLiteral("\n    return a + b;\n")));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("add.kya"));
    ASSERT_TRUE(script.saveToFile(path));
    OxScript loaded;
    ASSERT_TRUE(loaded.loadFromFile(path));
    EXPECT_EQ(loaded.getCode(), script.getCode());
    ASSERT_TRUE(loaded.execute());
    EXPECT_EQ(oxApp->getScriptEngine()->globalObject().property(QStringLiteral("total")).toInt32(), 5);
}

// The old content has to be there byte for byte after the failed save, so saveToFile must not
// truncate the target before the new text is known to fit.
TEST(Script, aSaveOntoAFullDiskFailsAndKeepsTheOldFile)
{
    SmallDisk disk(256);
    SKIP_WITHOUT_SMALL_DISK(disk);
    const QByteArray old = "var old = 1;\n";
    const QString path = disk.putAndFill(QStringLiteral("old.kya"), old, 8 * 1024);
    // The script text is a little over 64 KiB, far more than the 8 * 1024 handed to putAndFill.
    OxScript script(QStringLiteral("var text = '%1';\n").arg(QString(64 * 1024, QLatin1Char('x'))));
    EXPECT_FALSE(script.saveToFile(path));
    EXPECT_EQ(script.getError(), QStringLiteral("Not enough space to write %1").arg(path));
    EXPECT_EQ(SmallDisk::contents(path), old);
}

TEST(Script, errorsAreLoggedWithFileAndLine)
{
    struct Case {
        const char* code;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"var a = 1;\nvar b = 2;\nthrow new Error('third line');\n", 3, "third line"},
        {"var a = 1;\nvar b = ;\n", 2, ""},
        {"undefinedFunction();\n", 1, "undefinedFunction"},
    };
    for (const Case& c : cases) {
        OxScript script(QString::fromLatin1(c.code), QStringLiteral("broken.kya"));
        EXPECT_FALSE(script.execute()) << c.code;
        EXPECT_EQ(script.getErrorLine(), c.line) << c.code;
        EXPECT_TRUE(script.getError().contains(QLatin1String(c.message))) << script.getError().toStdString();
        EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("Script error in broken.kya line %1").arg(c.line)));
    }
    // The engine is shared, so an exception left pending by these runs would show up in whatever
    // uses the engine next.
    EXPECT_FALSE(oxApp->getScriptEngine()->hasUncaughtException());
}

TEST(Script, aThrowingRunKeepsItsStackTraceUntilTheNextRun)
{
    OxScript script(QStringLiteral("function inner() { throw new Error('deep'); }\n"
                                   "function outer() { inner(); }\n"
                                   "outer();\n"),
                    QStringLiteral("stack.kya"));
    EXPECT_FALSE(script.execute());
    const QStringList trace = script.getStackTrace();
    // The trace lists the innermost call first: inner, then outer, then the top-level code that
    // called outer, hence at least three entries. The size is asserted because the lines below
    // index into the list.
    ASSERT_GE(trace.size(), 3) << trace.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(trace[0].startsWith(QStringLiteral("inner()"))) << trace[0].toStdString();
    EXPECT_TRUE(trace[0].contains(QStringLiteral("stack.kya:1"))) << trace[0].toStdString();
    EXPECT_TRUE(trace[1].startsWith(QStringLiteral("outer()"))) << trace[1].toStdString();
    // The same object is reused on purpose: a run that succeeds must empty the trace the failed
    // run left in it.
    script.setCode(QStringLiteral("var fine = 1;\n"));
    EXPECT_TRUE(script.execute());
    EXPECT_TRUE(script.getStackTrace().isEmpty());
}

TEST(Script, missingFileIsAnErrorNotACrash)
{
    OxScript script;
    // A failed load returns false and keeps the reason in getError(). The application's own entry
    // point reports the same case by its return value alone.
    EXPECT_FALSE(script.loadFromFile(QStringLiteral("/nonexistent/script.kya")));
    EXPECT_TRUE(script.getError().contains(QStringLiteral("Cannot open script")));
    EXPECT_FALSE(oxApp->runScriptFile(QStringLiteral("/nonexistent/script.kya")));
}

TEST(Script, aScriptFileHasOneOfTheFourExtensionsInAnyCase)
{
    EXPECT_EQ(OxScript::s_OxaScriptBinaryExtension, QStringLiteral("kyb"));
    EXPECT_EQ(OxScript::s_OxaScriptEncryptedBinaryExtension, QStringLiteral("kye"));
    EXPECT_EQ(OxScript::s_OxaScript1TextExtension, QStringLiteral("kya"));
    EXPECT_EQ(OxScript::s_OxaScript2TextExtension, QStringLiteral("kyt"));
    // The decision rests on the name, as none of these files exist. Only the last extension
    // counts, so "wave.kya.txt" is refused, and "/poses/kya" is refused because it has no dot and
    // so no extension.
    const struct {
        const char* name;
        bool script;
    } cases[] = {
        {"/poses/wave.kyb", true},      {"/poses/wave.kye", true},   {"/poses/wave.kya", true},
        {"/poses/wave.kyt", true},      {"C:/Poses/Wave.KYA", true}, {"wave.KyT", true},
        {"/poses/wave.png", false},     {"/poses/wave.kyx", false},  {"/poses/kya", false},
        {"/poses/wave.kya.txt", false}, {"/poses/wave", false},      {"", false},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(OxScript::isScriptFile(QString::fromLatin1(entry.name)), entry.script) << entry.name;
}

// A script keys values at times of its own: floats, integers and colours
// each take the key at the time given, while the one-argument forms still set
// the value without a key.
TEST(Script, setsKeyedValuesAtTheTimesItGives)
{
    OxFloatProperty value(QStringLiteral("value"), true);
    OxIntProperty count(QStringLiteral("count"), true);
    OxColorProperty colour(QStringLiteral("colour"), true);
    QScriptValue global = oxApp->getScriptEngine()->globalObject();
    // newQObject leaves ownership with C++ by default, so the engine does not delete these stack
    // objects. It also does not keep them alive, which is why the names are taken out of the
    // global object at the end.
    global.setProperty(QStringLiteral("value"), oxApp->getScriptEngine()->newQObject(&value));
    global.setProperty(QStringLiteral("count"), oxApp->getScriptEngine()->newQObject(&count));
    global.setProperty(QStringLiteral("colour"), oxApp->getScriptEngine()->newQObject(&colour));
    // With two arguments the time comes first: setValue( 160, 0.5 ) makes key 0 at time 160 with
    // value 0.5, and setValue( 4960, 2 ) makes key 1. Swapped arguments would show in the key
    // times checked below.
    OxScript script(QStringLiteral("value.setValue( 160, 0.5 );\nvalue.setValue( 4960, 2 );\ncount.setValue( 320, 7 );\n"
                                   "colour.setColorValue( 480, new Color( 10, 20, 30 ) );\n"));
    ASSERT_TRUE(script.execute()) << script.getError().toStdString();
    ASSERT_EQ(value.getNumKeys(), 2);
    EXPECT_EQ(value.getKeyTime(0), 160);
    EXPECT_FLOAT_EQ(value.getKeyValue(0), 0.5f);
    EXPECT_EQ(value.getKeyTime(1), 4960);
    EXPECT_FLOAT_EQ(value.getKeyValue(1), 2.0f);
    ASSERT_EQ(count.getNumKeys(), 1);
    EXPECT_EQ(count.getKeyTime(0), 320);
    EXPECT_EQ(count.getKeyValue(0), 7);
    ASSERT_EQ(colour.getNumKeys(), 1);
    EXPECT_EQ(colour.getKeyTime(0), 480);
    EXPECT_EQ(colour.getColorValue(480), QColor(10, 20, 30));

    OxFloatProperty plain(QStringLiteral("plain"));
    global.setProperty(QStringLiteral("plain"), oxApp->getScriptEngine()->newQObject(&plain));
    OxScript unkeyed(QStringLiteral("plain.setValue( 0.25 );\n"));
    ASSERT_TRUE(unkeyed.execute()) << unkeyed.getError().toStdString();
    EXPECT_EQ(plain.getNumKeys(), 0);
    EXPECT_FLOAT_EQ(plain.getValue(), 0.25f);
    // Setting an invalid QScriptValue removes the property. Without this, later scripts in the
    // shared engine could reach wrappers of objects that ended with this test.
    for (const char* name : {"value", "count", "colour", "plain"})
        global.setProperty(QLatin1String(name), QScriptValue());
}
