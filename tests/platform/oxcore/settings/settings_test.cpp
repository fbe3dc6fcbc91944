/*
 * Covers two stores of typed values: OxAppSettings, which keeps groups of settings between
 * objects, and OxSettings, an ordered tree that can hold further trees. A tree is sent through its
 * text form, through a variant map and through generated script, and each time the result is
 * compared with the tree it came from. Text that cannot be read must leave the target as it was.
 * The last test runs the generated script in the application's engine and fetches the object it
 * made from the global scope.
 */
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxscript.h"
#include "oxscriptsettings.h"
#include "oxsettings.h"
#include "oxtestenvironment.h"

#include <QScriptEngine>
#include <gtest/gtest.h>

// The inner block destroys the writing object before a second one reads, so the values have to
// come from the store and not from the object that set them.
TEST(AppSettings, typedValuesPersistAndMissingOrMistypedKeysGiveDefaults)
{
    {
        OxAppSettings settings(QStringLiteral("TestGroup"));
        settings.setBoolValue(QStringLiteral("flag"), true);
        settings.setIntValue(QStringLiteral("count"), 42);
        settings.setFloatValue(QStringLiteral("scale"), 2.5f);
        settings.setStringValue(QStringLiteral("name"), QStringLiteral("figure"));
    }
    const OxAppSettings again(QStringLiteral("TestGroup"));
    EXPECT_TRUE(again.getBoolValue(QStringLiteral("flag")));
    EXPECT_EQ(again.getIntValue(QStringLiteral("count")), 42);
    EXPECT_FLOAT_EQ(again.getFloatValue(QStringLiteral("scale")), 2.5f);
    EXPECT_EQ(again.getStringValue(QStringLiteral("name")), QStringLiteral("figure"));
    // The stored text "figure" is no number, so the caller's default 7 comes back, just as for a
    // key that is absent.
    EXPECT_EQ(again.getIntValue(QStringLiteral("name"), 7), 7);
    EXPECT_EQ(again.getIntValue(QStringLiteral("absent"), -3), -3);
    // The same key under another group name must not be found, as groups are separate.
    EXPECT_FALSE(OxAppSettings(QStringLiteral("OtherGroup")).contains(QStringLiteral("count")));
}

TEST(Settings, treeKeepsOrderAndSurvivesItsTextForm)
{
    OxSettings inner;
    // Quote, backslash and line break are the characters the text form has to escape to read the
    // string back whole.
    inner.setStringValue(QStringLiteral("param_1"), QStringLiteral("Quote \" and \\ and\nnewline"));
    inner.setFloatValue(QStringLiteral("param_2"), 0.1f);
    OxSettings tree;
    tree.setIntValue(QStringLiteral("z"), 1);
    tree.setBoolValue(QStringLiteral("a"), false);
    tree.setSettingsValue(QStringLiteral("SumBrickInputs"), inner);
    tree.setFloatValue(QStringLiteral("m"), -3.0f);
    tree.setIntValue(QStringLiteral("z"), 2); // replacing keeps the position

    OxSettings read;
    ASSERT_TRUE(read.fromString(tree.toString()));
    EXPECT_EQ(read, tree);
    // Five set calls leave four values, because "z" was set twice. The order is z, a,
    // SumBrickInputs, m, so index 2 is the nested tree.
    ASSERT_EQ(read.getNumValues(), 4);
    EXPECT_EQ(read.getKey(0), QStringLiteral("z"));
    EXPECT_EQ(read.getIntValue(QStringLiteral("z")), 2);
    EXPECT_EQ(read.getValueType(2), OxSettings::SettingsValue);
    EXPECT_EQ(read.getValueType(QStringLiteral("m")), OxSettings::FloatValue);
    ASSERT_NE(read.getSettingsValue(QStringLiteral("SumBrickInputs")), nullptr);
    EXPECT_EQ(read.getSettingsValue(QStringLiteral("SumBrickInputs"))->getStringValue(QStringLiteral("param_1")),
              inner.getStringValue(QStringLiteral("param_1")));

    // The text starts like a valid entry and then lacks its value. A failed read must not leave a
    // half-filled or emptied tree.
    OxSettings unchanged = tree;
    EXPECT_FALSE(unchanged.fromString(QStringLiteral("\"broken\" = ;")));
    EXPECT_EQ(unchanged, tree);
}

TEST(Settings, textNestsSixtyFourTreesDeepAndNoDeeper)
{
    // Puts one tree inside another depth times: a depth of 2 gives "k" = {"k" = {};}; so 64 is the
    // deepest text accepted and 65 the first refused.
    auto nested = [](int depth) {
        return QString(QStringLiteral("\"k\" = {")).repeated(depth) + QString(QStringLiteral("};")).repeated(depth);
    };
    OxSettings tree;
    EXPECT_TRUE(tree.fromString(nested(64)));
    EXPECT_FALSE(tree.fromString(nested(65)));
    EXPECT_FALSE(tree.fromString(nested(100000))) << "refused, not read until the stack runs out";

    // A variant-map copy keeps the values and their kinds.
    OxSettings inner;
    inner.setIntValue(QStringLiteral("PosX"), 40);
    OxSettings source;
    source.setBoolValue(QStringLiteral("AutoArrange"), true);
    source.setStringValue(QStringLiteral("BrickTitle"), QStringLiteral("Skin"));
    source.setFloatValue(QStringLiteral("Width"), 1.5f);
    source.setSettingsValue(QStringLiteral("Param_1"), inner);
    OxSettings copy;
    copy.setFromVariantMap(source.toVariantMap());
    EXPECT_EQ(copy.toVariantMap(), source.toVariantMap());
    EXPECT_EQ(copy.getValueType(QStringLiteral("Width")), OxSettings::FloatValue);
    EXPECT_EQ(copy.getSettingsValue(QStringLiteral("Param_1"))->getIntValue(QStringLiteral("PosX")), 40);
}

TEST(Settings, scriptTextRebuildsTheTree)
{
    OxSettings tree;
    tree.setStringValue(QStringLiteral("name"), QStringLiteral("it's \"quoted\""));
    tree.setIntValue(QStringLiteral("n"), 3);
    OxScript script;
    tree.writeScript(script, QStringLiteral("target"));

    // The written line must be valid script that hands the same text back.
    QScriptEngine engine;
    QString received;
    QScriptValue target = engine.newObject();
    target.setProperty(QStringLiteral("fromString"),
                       engine.newFunction([](QScriptContext* c, QScriptEngine*) { return c->argument(0); }));
    engine.globalObject().setProperty(QStringLiteral("target"), target);
    const QScriptValue result = engine.evaluate(script.getCode());
    ASSERT_FALSE(engine.hasUncaughtException());
    OxSettings read;
    ASSERT_TRUE(read.fromString(result.toString()));
    EXPECT_EQ(read, tree);
}

TEST(Settings, toScriptCreatesAScriptSettingsObjectWithTheSameTree)
{
    OxSettings tree;
    // A script string literal may not contain a raw line break, and in the script language U+2028
    // counts as one too. The writer has to escape these along with quotes and backslashes, or the
    // code would not parse.
    tree.setStringValue(QStringLiteral("Label"), QStringLiteral("two\r\nlines \"quoted\" \\ end \u2028 \u00e9"));
    tree.setFloatValue(QStringLiteral("Intensity"), 0.5f);
    OxSettings inner;
    inner.setBoolValue(QStringLiteral("On"), true);
    tree.setSettingsValue(QStringLiteral("Shadow"), inner);

    // The pass with the declaration comes first, so g_oSettings already exists in the shared
    // engine when the second pass runs code that does not open with that line. Indent level 1
    // accounts for the four spaces expected before var.
    for (const bool declare : {true, false}) {
        SCOPED_TRACE(declare);
        OxScript script;
        tree.toScript(QStringLiteral("g_oSettings"), script, 1, declare);
        EXPECT_EQ(script.getCode().startsWith(QStringLiteral("    var g_oSettings = new OxSettings();\n")), declare);
        EXPECT_EQ(QScriptEngine::checkSyntax(script.getCode()).state(), QScriptSyntaxCheckResult::Valid);
        ASSERT_TRUE(script.execute()) << script.getError().toStdString();
        // The cast fails if the global is missing or wraps another type, so the tree is only
        // compared on a real settings object.
        auto* created = qobject_cast<OxScriptSettings*>(
            oxApp->getScriptEngine()->globalObject().property(QStringLiteral("g_oSettings")).toQObject());
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->settings(), tree);
    }
}
