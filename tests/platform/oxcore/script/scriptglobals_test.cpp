/*
 * Checks the functions and classes scripts find ready in the global scope, such as modifier keys,
 * busy cursor, file name, arguments, colours and connect(). Most checks are written in script and
 * throw when something differs, so C++ sees a mismatch as execute() returning false with the text
 * in getError(). Results that C++ has to compare itself are left in global variables and read back
 * from the shared engine. Cursor and held keys are state of the whole process, so the tests that
 * change them put them back.
 */
#include "oxapp.h"
#include "oxscript.h"
#include "oxscriptglobals.h"
#include "oxtestfiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes the script text into the file, replacing what it held. Fatal
// failures end the helper: call it inside ASSERT_NO_FATAL_FAILURE.
} // namespace

TEST(ScriptGlobals, shiftAndCtrlAreWhatTestsHold)
{
    struct Case {
        Qt::KeyboardModifiers held;
        const char* expected;
    };
    const Case cases[] = {{Qt::NoModifier, "false false"},
                          {Qt::ShiftModifier, "true false"},
                          {Qt::ControlModifier, "false true"},
                          {Qt::ShiftModifier | Qt::ControlModifier, "true true"}};
    for (const Case& c : cases) {
        // The held keys are static state and not part of a script, so they are set before each run
        // and stay set until replaced.
        OxScriptGlobals::setPressedModifiers(c.held);
        // Joining the two booleans with a blank gives one string to compare: with only Shift held,
        // shiftPressed() + " " + ctrlPressed() is "true false".
        OxScript script(QStringLiteral("if( shiftPressed() + \" \" + ctrlPressed() !== \"%1\" ) throw new Error( \"held\" );")
                            .arg(QLatin1String(c.expected)));
        EXPECT_TRUE(script.execute()) << c.expected;
    }
    // Drops the last case, Shift and Ctrl together, so that it does not reach later tests.
    OxScriptGlobals::setPressedModifiers(std::nullopt);
}

TEST(ScriptGlobals, scriptFileNameIsTheRunningFileItsPartsComeFromOxFileAndItIsEmptyWithoutOne)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Smile Preset.kya"));
    // The script has to come from a real file here, because it looks itself up by
    // getScriptFileName() and opens an OxFile on it. The blank in "Smile Preset" must survive in
    // baseName(). The second clearBusyCursor() has no matching set and must pass without an error.
    ASSERT_NO_FATAL_FAILURE(oxtest::writeFileBytes(
        path, "if( getScriptFileName() !== scriptFile || getScriptFileName() === \"\" ) throw new Error( \"file\" );\n"
              "var oFile = new OxFile( getScriptFileName() );\n"
              "if( oFile.baseName() !== \"Smile Preset\" || oFile.extension() !== \"kya\" || !oFile.exists() )\n"
              "    throw new Error( oFile.baseName() );\n"
              "if( typeof App.log !== \"function\" ) throw new Error( \"App\" );\n"
              "setBusyCursor(); debug( \"loaded\", 1 ); clearBusyCursor(); clearBusyCursor();\n"));
    OxScript fromFile;
    ASSERT_TRUE(fromFile.loadFromFile(path));
    EXPECT_TRUE(fromFile.execute()) << fromFile.getError().toStdString();
    // Runs after a script that had a file, so it also shows that the earlier file name does not
    // linger.
    OxScript withoutFile(QStringLiteral("if( getScriptFileName() !== \"\" ) throw new Error( \"no file\" );\n"));
    EXPECT_TRUE(withoutFile.execute()) << withoutFile.getError().toStdString();
}

TEST(ScriptGlobals, theBusyCursorIsTheApplicationsAndAnExtraClearIsHarmless)
{
    // Override cursors belong to QApplication; with a plain QCoreApplication there are none to
    // look at.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        GTEST_SKIP() << "no interface";
    // The checks below compare with nullptr, so they only mean something if no earlier test left a
    // cursor on the stack.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    // The cursor is set by a script and cleared from C++, then the other way round, which shows
    // that both sides work on the same state. It also outlives the script that set it.
    ASSERT_TRUE(OxScript(QStringLiteral("setBusyCursor();")).execute());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    oxApp->clearBusyCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    oxApp->setBusyCursor();
    // One set is followed by two clears. The second finds nothing to undo and must neither throw
    // nor upset the cursor.
    ASSERT_TRUE(OxScript(QStringLiteral("clearBusyCursor(); clearBusyCursor();")).execute());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ScriptGlobals, theHeaderLineGivesTypeAndVersionAndOxFileItsSizeAndDates)
{
    QTemporaryDir dir;
    // The type runs from after "filetype" to the end of the line and may contain blanks, while the
    // version may have two or four parts. The first case ends in "\r\n", and the carriage return
    // must not become part of the type. Without a header both strings are empty, which leaves only
    // the "|" between them.
    const struct {
        const char* header;
        const char* typeAndVersion;
    } cases[] = {{"// Nuvora version 3.0  filetype Shader Preset\r\n", "Shader Preset|3.0"},
                 {"// Nuvora version 2.3.3.159  filetype Oxa Script\n", "Oxa Script|2.3.3.159"},
                 {"// no header\n", "|"},
                 {"", "|"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        // Each case writes over the same path and loads it with a new OxScript, so type and
        // version must come from the text just loaded and not from the path.
        const QString path = QDir(dir.path()).filePath(QStringLiteral("typed.kya"));
        ASSERT_NO_FATAL_FAILURE(oxtest::writeFileBytes(
            path, QByteArray(c.header) +
                      "var g_sTyped = getScriptType() + \"|\" + getScriptVersionString();\n"
                      "var oFile = new OxFile( getScriptFileName() );\n"
                      "var g_sFile = oFile.sizeStr() + \"|\" + ( oFile.lastModified() instanceof Date ) + \"|\" +\n"
                      "    ( oFile.created() instanceof Date ) + \"|\" + ( MainWindow === null );\n"));
        OxScript script;
        ASSERT_TRUE(script.loadFromFile(path));
        ASSERT_TRUE(script.execute()) << script.getError().toStdString();
        const QScriptValue global = oxApp->getScriptEngine()->globalObject();
        EXPECT_EQ(global.property(QStringLiteral("g_sTyped")).toString(), QLatin1String(c.typeAndVersion));
        // The byte count differs with the header of each case, so only the end of the string is
        // compared. The last true says that MainWindow is null in this program.
        EXPECT_TRUE(global.property(QStringLiteral("g_sFile")).toString().endsWith(QLatin1String(" bytes|true|true|true")))
            << global.property(QStringLiteral("g_sFile")).toString().toStdString();
    }
    OxScript withoutFile(QStringLiteral("if( getScriptType() !== \"\" || getScriptVersionString() !== \"\" ) throw 1;\n"));
    EXPECT_TRUE(withoutFile.execute()) << withoutFile.getError().toStdString();
}

TEST(ScriptGlobals, aScriptRunsAnotherWithArgumentsAndKeepsItsOwn)
{
    QTemporaryDir dir;
    const QString childPath = QDir(dir.path()).filePath(QStringLiteral("uvset.kyb"));
    // The child assigns g_sSeen without var and so writes the parent's global, which is how its
    // view gets back. For the arguments "Replace" and 2 that is "2:Replace,2:uvset": the length,
    // the joined values and the base name. The push at the end tries to change the caller's array.
    ASSERT_NO_FATAL_FAILURE(oxtest::writeFileBytes(
        childPath,
        "var aArgs = getArguments();\n"
        "g_sSeen = aArgs.length + \":\" + aArgs.join( \",\" ) + \":\" + new OxFile( getScriptFileName() ).baseName();\n"
        "aArgs.push( \"changed\" );\n"));
    // Runs the child twice: with arguments, then without, where it must see "0::uvset" and not the
    // earlier ones. Afterwards the parent must get its own empty argument list and empty file name
    // back. The two paths go into one arg() call, which fills both markers in a single pass, so a
    // percent sign in the first path is not taken for a marker.
    OxScript parent(
        QStringLiteral(
            "var g_sSeen = \"\";\n"
            "var aArgs = [ \"Replace\", 2 ];\n"
            "var oScript = new OxScript();\n"
            "if( !oScript.loadFromFile( \"%1\" ) || !oScript.execute( aArgs ) ) throw new Error( \"run\" );\n"
            "if( g_sSeen !== \"2:Replace,2:uvset\" ) throw new Error( g_sSeen );\n"
            "if( aArgs.length !== 2 ) throw new Error( \"the caller's array changed\" );\n"
            "if( !oScript.execute() || g_sSeen !== \"0::uvset\" ) throw new Error( \"no arguments: \" + g_sSeen );\n"
            "if( getArguments().length !== 0 || getScriptFileName() !== \"\" ) throw new Error( \"own place\" );\n"
            "var oMissing = new OxScript();\n"
            "if( oMissing.loadFromFile( \"%2\" ) || oMissing.execute( aArgs ) ) throw new Error( \"missing file ran\" );\n")
            .arg(childPath, QDir(dir.path()).filePath(QStringLiteral("missing.kyb"))));
    EXPECT_TRUE(parent.execute()) << parent.getError().toStdString();
}

TEST(ScriptGlobals, colorsFromScriptsGiveTheirChannelsAndGoIntoColorProperties)
{
    // Channels are clamped to 0..255, so 300 becomes 255 and -5 becomes 0, and alpha is 255 when
    // left out. rgb packs the three channels without alpha: 180, 90, 255 are b4, 5a, ff. Colours
    // are compared as strings, because two separate script objects are not equal even with the
    // same channels.
    OxScript script(QStringLiteral(
        "var clr = new Color( 180, 90, 300 );\n"
        "if( clr.r !== 180 || clr.g !== 90 || clr.b !== 255 || clr.a !== 255 ) throw new Error( \"channels\" );\n"
        "if( clr.rgb !== 0xb45aff ) throw new Error( \"rgb \" + clr.rgb );\n"
        "var oProperty = new OxColorProperty;\n"
        "oProperty.setColorValue( new Color( 10, 20, 30 ) );\n"
        "var c = oProperty.getColorValue();\n"
        "if( String( c ) !== String( new Color( 10, 20, 30 ) ) || String( c ) === String( new Color( 10, 20, 31 ) ) )\n"
        "    throw new Error( \"property \" + c );\n"
        "if( new Color( -5, 0, 0, 128 ).r !== 0 || new Color( 1, 2, 3, 128 ).a !== 128 ) throw new Error( \"range\" );\n"));
    EXPECT_TRUE(script.execute()) << script.getError().toStdString();
}

// connect() calls a function or a named function of the receiver when the
// signal fires, and refuses a signal the sender does not have.
TEST(ScriptGlobals, connectCallsTheSlotOnTheReceiverAndRefusesAnUnknownSignal)
{
    // One click fires both clicked() and clicked(bool), so the named function adds 1 and the
    // function object adds 10. A sum of 11 shows that each ran once with the counter as its this.
    // The end of the script checks that an OxFile for a missing file gives "0 bytes" and does not
    // throw.
    OxScript script(
        QStringLiteral("var oDialog = new OxDialog();\n"
                       "var oButton = new OxPushButton( oDialog );\n"
                       "var oCounter = { n: 0, add: function(){ this.n += 1; } };\n"
                       "connect( oButton, \"clicked()\", oCounter, \"add()\" );\n"
                       "connect( oButton, \"clicked(bool)\", oCounter, function(){ this.n += 10; } );\n"
                       "oButton.click();\n"
                       "if( oCounter.n !== 11 ) throw new Error( \"calls \" + oCounter.n );\n"
                       "var bRefused = false;\n"
                       "try { connect( oButton, \"noSuchSignal()\", oCounter, \"add\" ); } catch( e ) { bRefused = true; }\n"
                       "if( !bRefused ) throw new Error( \"unknown signal\" );\n"
                       "var oFile = new OxFile( \"/no/such/file.kya\" );\n"
                       "if( oFile.sizeStr() !== \"0 bytes\" ) throw new Error( oFile.sizeStr() );\n"));
    EXPECT_TRUE(script.execute()) << script.getError().toStdString();
}
