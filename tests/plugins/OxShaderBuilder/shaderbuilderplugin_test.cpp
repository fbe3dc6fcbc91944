/*
 * Checks the plug-in from two sides: linked into the test, through getPluginDefinition, and loaded
 * by the program in a separate process. The linked tests compare the definition and its class
 * factories with a fixed table, then register the factories with script engines to check
 * conversion. The process test writes a script, runs it headless against a temporary data folder,
 * and judges the run by its output, exit code, log and installed files. Factory order and the
 * version number are relied on in more than one test.
 */
#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxsbresetshaderaction.h"
#include "oxsbrestoreshadernetworksaction.h"
#include "oxtesthelpers.h"

#include <QScriptEngine>
#include <memory>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

extern "C" OxPlugin* getPluginDefinition();

namespace {

TEST(ShaderBuilderPlugin, describesItselfWithItsSevenFactories)
{
    const OxPlugin* plugin = getPluginDefinition();
    EXPECT_EQ(plugin->getName(), QStringLiteral("Shader Builder"));
    EXPECT_EQ(plugin->getVersion(), 0x01090008ul);
    EXPECT_EQ(plugin->getDescription(),
              QStringLiteral("This plugin implements a visual development environment for constructing RenderMan "
                             "Shading Language (RSL) shaders and the associated support Oxa Scripts."));
    // Rows are in factory index order. The next test also depends on that order, since it fetches
    // OxSBResetShaderAction as index 5.
    const char* const expected[][2] = {
        {"TPlugIn", "AB6FF35D-2A8E-4161-B2E9-A07AFBF9F63F"},
        {"OxShaderBuilder", "D3A5B509-0C32-4534-A38E-21C0717B60D9"},
        {"OxShaderBuilderPane", "32011FC1-85FB-4f80-9EE3-24AC8816F22E"},
        {"TVandrelNode", "9BDC7676-761F-4b4e-A747-6230B6305071"},
        {"OxShaderBuilderPaneAction", "03FE873B-E99B-4e94-8582-E30F04E69332"},
        {"OxSBResetShaderAction", "168730A1-95C1-47ab-A9CD-8408CA4A6C2C"},
        {"OxSBRestoreShaderNetworksAction", "2D65B76C-8A19-4008-8515-E67406F527F5"},
    };
    // An ASSERT rather than an EXPECT, so that a wrong count stops the test before the loop asks
    // for a factory that does not exist.
    ASSERT_EQ(plugin->getNumClassFactories(), 7);
    for (int index = 0; index < 7; ++index) {
        const OxClassFactory* factory = plugin->getClassFactory(index);
        EXPECT_EQ(factory->className(), QLatin1String(expected[index][0]));
        EXPECT_EQ(factory->getGUID(), OxGUID::fromString(QLatin1String(expected[index][1])));
    }
}

TEST(ShaderBuilderPlugin, FactoriesIgnoreATextArgumentAndConvertOnlyTheirClass)
{
    const OxClassFactory* action = getPluginDefinition()->getClassFactory(5);
    // The factory returns a new object that the caller owns, hence the unique_ptr.
    std::unique_ptr<QObject> made(action->newInstanceFrom(QStringLiteral("anything")));
    EXPECT_NE(qobject_cast<OxSBResetShaderAction*>(made.get()), nullptr);

    QScriptEngine first;
    QScriptEngine second;
    for (int index = 0; index < 7; ++index)
        getPluginDefinition()->getClassFactory(index)->registerClass(&first);
    // Meta type ids are shared by the whole process, not held per engine. Registering the same
    // classes with a second engine must therefore leave this id unchanged.
    const int typeId = QMetaType::type("OxSBResetShaderAction*");
    for (int index = 0; index < 7; ++index)
        getPluginDefinition()->getClassFactory(index)->registerClass(&second);
    EXPECT_EQ(QMetaType::type("OxSBResetShaderAction*"), typeId);

    OxSBRestoreShaderNetworksAction other;
    // newQObject leaves ownership with C++ by default, so wrapping a stack object is allowed. The
    // cast must give null for the other action class and the very same pointer for the right one.
    EXPECT_EQ(qscriptvalue_cast<OxSBResetShaderAction*>(second.newQObject(&other)), nullptr);
    EXPECT_EQ(qscriptvalue_cast<OxSBResetShaderAction*>(second.newQObject(made.get())), made.get());
}

TEST(ShaderBuilderPlugin, isLoadedByTheStagedProgram)
{
    QTemporaryDir folder;
    const QString appData = folder.filePath(QStringLiteral("appdata"));
    // The script lists the classes and makes the actions and the pane that
    // owns the plug-in object, which installs the built-in library.
    QFile script(folder.filePath(QStringLiteral("classes.kya")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // For a registered class typeof yields "function", as in "class TPlugIn function"; a missing
    // one prints "undefined" instead of ending the script.
    script.write("var names = [ 'TPlugIn', 'OxShaderBuilder', 'OxShaderBuilderPane', 'TVandrelNode',\n"
                 "  'OxShaderBuilderPaneAction', 'OxSBResetShaderAction', 'OxSBRestoreShaderNetworksAction' ];\n"
                 "for (var i = 0; i < names.length; ++i) print('class ' + names[i] + ' ' + typeof this[names[i]]);\n"
                 "print('action ' + new OxSBResetShaderAction().text);\n"
                 "print('action ' + new OxSBRestoreShaderNetworksAction().text);\n"
                 "print('action ' + (new OxShaderBuilderPaneAction() != null));\n"
                 "var owner = new OxShaderBuilder();\n");
    // Closing flushes the script to disk before the other process reads it.
    script.close();
    const oxtest::ProcessResult result = oxtest::runNuvora({QStringLiteral("--headless"), script.fileName()}, appData);
    EXPECT_TRUE(result.output.contains(QStringLiteral("class OxSBRestoreShaderNetworksAction function")))
        << result.output.toStdString();
    // The leading space ties the match to the typeof result, giving one hit for each of the seven
    // names.
    EXPECT_EQ(result.output.count(QStringLiteral(" function")), 7) << result.output.toStdString();
    EXPECT_TRUE(result.output.contains(QStringLiteral("action Reset Shader\naction Restore Default Examples\naction true")))
        << result.output.toStdString();
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    QFile logFile(appData + QStringLiteral("/log.txt"));
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(logFile.readAll());
    EXPECT_TRUE(log.contains(QStringLiteral("Loaded plug-in Shader Builder"))) << log.toStdString();
    // Searched line by line because both words must occur in the same entry; a skip message about
    // something else does not fail the test.
    for (const QString& line : log.split(QLatin1Char('\n')))
        EXPECT_FALSE(line.contains(QStringLiteral("OxShaderBuilder")) && line.contains(QStringLiteral("skipped")))
            << line.toStdString();
    // Starting, the plug-in stamped and installed the built-in library.
    QFile stamp(appData + QStringLiteral("/ShaderBuilder/version.ox"));
    ASSERT_TRUE(stamp.open(QIODevice::ReadOnly));
    // The stamp is the version number stored low byte first: 0x01090008 becomes 08 00 09 01. The
    // explicit length 4 is needed because the second byte is zero and would otherwise end the
    // string after one byte.
    EXPECT_EQ(stamp.readAll(), QByteArray("\x08\x00\x09\x01", 4));
    EXPECT_TRUE(QFile::exists(appData + QStringLiteral("/ShaderBuilder/Shaders/Src/Surface/RiSpec/RI_Plastic.oxs")));
    EXPECT_TRUE(QFile::exists(appData + QStringLiteral("/ShaderBuilder/Blocks/Macros/Skin.oxb")));
}

} // namespace
