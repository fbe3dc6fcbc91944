/*
 * Checks the two script texts that lookupScriptText() returns by key and the createLayers head
 * that is joined to them. One test only looks keys up, one joins the pieces and has QScriptEngine
 * check the syntax, and one runs the head in an engine whose globals are fakes. The fakes write to
 * a log array, so the order of the calls can be compared as one string.
 */
#include "oxstrinderscripttext.h"

#include <QScriptEngine>
#include <gtest/gtest.h>

namespace {

TEST(StrinderScriptText, findsItsTwoTextsByTheExactKeyOnly)
{
    EXPECT_FALSE(lookupScriptText(QStringLiteral("strinderfunctions1")).isEmpty());
    EXPECT_FALSE(lookupScriptText(QStringLiteral("strinderfunctions2")).isEmpty());
    // Misses cover the empty key, a bare prefix, another number, another case and a trailing
    // blank.
    for (const char* key : {"", "strinderfunctions", "strinderfunctions3", "StrinderFunctions1", "strinderfunctions1 "})
        EXPECT_EQ(lookupScriptText(QLatin1String(key)), QString()) << key;
}

TEST(StrinderScriptText, theHeadOpensTheLayerNamesThatTheMiddleCloses)
{
    EXPECT_TRUE(lookupScriptText(QStringLiteral("strinderfunctions1"))
                    .endsWith(QStringLiteral("KyActions.prototype.m_aLayerNames = \n[")));
    EXPECT_TRUE(lookupScriptText(QStringLiteral("strinderfunctions2")).startsWith(QStringLiteral("];\n")));
    // The row "A" stands in the array that the first text leaves open, and the last two braces
    // close what the head leaves open. checkSyntax() only parses, so KyActions need not exist.
    const QString script = lookupScriptText(QStringLiteral("strinderfunctions1")) + QStringLiteral("\t\t\"A\"\n") +
                           lookupScriptText(QStringLiteral("strinderfunctions2")) + strinderCreateLayersHead() +
                           QStringLiteral("\t}\n}\n");
    EXPECT_EQ(QScriptEngine::checkSyntax(script).state(), QScriptSyntaxCheckResult::Valid)
        << QScriptEngine::checkSyntax(script).errorMessage().toStdString();
}

// createLayers with stand-ins for the scene, the window and the message box,
// which record what the head asks of them.
QString runStrinderCreateLayersHead(const QString& arrange)
{
    // A new engine for each call keeps one case's globals out of the next.
    QScriptEngine engine;
    // The arrange text runs after the fakes are set, so it can null oSelected or oPane; the fakes
    // read both only when called.
    engine.evaluate(
        QStringLiteral("var log = [];\n"
                       "var oFigure = { inherits: function( c ){ return false; } };\n"
                       "var oPane = { deleteAllLayers: function( n ){ log.push( 'deleteAll' ); },\n"
                       "              deleteEmptyDefaultLayer: function( n ){ log.push( 'deleteEmpty' ); } };\n"
                       "var oSelected = oFigure;\n"
                       "var Scene = { getPrimarySelection: function(){ return oSelected; } };\n"
                       "var MainWindow = { getPaneMgr: function(){ return { findPane: function( c ){ return oPane; } }; } };\n"
                       "var MessageBox = { warning: function( t, c, b1, b2 ){ log.push( [ t, c, b1, b2 ].join( '|' ) ); } };\n") +
        arrange + strinderCreateLayersHead() + QStringLiteral("\t\tlog.push( 'sections' );\n\t}\n}\n"));
    return engine.evaluate(QStringLiteral("createLayers( [], bReplace ); log.join( '/' );")).toString();
}

TEST(StrinderScriptText, theCreateLayersHeadWarnsWithoutAnItemOrAPaneAndElseClearsLayers)
{
    // A warning without "sections" after it shows that the head returned before the appended body.
    // The '|' at the end comes from an empty or absent fourth argument, which join() turns into
    // nothing.
    const struct {
        const char* arrange;
        const char* log;
    } cases[] = {
        {"oSelected = null; var bReplace = false;",
         "This action requires an item within the scene to be selected.|Selection Error|&OK|"},
        {"oPane = null; var bReplace = false;", "Cannot find Strinder Pane. Loading will be aborted.|Selection Error|&OK|"},
        {"var bReplace = true;", "deleteAll/sections"},
        {"var bReplace = false;", "deleteEmpty/sections"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runStrinderCreateLayersHead(QLatin1String(c.arrange)), QLatin1String(c.log)) << c.arrange;
}

} // namespace
