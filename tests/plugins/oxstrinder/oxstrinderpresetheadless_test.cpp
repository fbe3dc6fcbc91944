#include "headlessscript.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Headless runs that save a figure's Strinder layers as a preset and load
// the preset into a fresh scene with the same figure.
class StrinderPresetHeadless : public ::testing::Test {
protected:
    // Script code that makes the figure "Fig" with the bone "hip", selects it
    // and finds the Strinder pane as `pane`.
    static QString strinderHeadlessFigure()
    {
        return QStringLiteral("var figure = new OxSkeleton();\n"
                              "figure.setName( \"Fig\" );\n"
                              "figure.setObject( new OxObject() );\n"
                              "var hip = new OxBone();\n"
                              "hip.setName( \"hip\" );\n"
                              "figure.addNodeChild( hip );\n"
                              "Scene.addNode( figure );\n"
                              "Scene.setPrimarySelection( figure );\n"
                              "var pane = MainWindow.getPaneMgr().findPane( \"OxStrinderPane\" );\n"
                              "pane.deleteAllLayers( figure );\n");
    }
    // Script code that saves the item's layers through the preset action to `name`.
    QString strinderHeadlessSave(const char* name) const
    {
        return QStringLiteral("OxQuestions.queueFile( \"%1\" );\n"
                              "MainWindow.getActionMgr().findAction( \"OxStrinderFilterAction\" ).executeAction();\n")
            .arg(dir.filePath(QLatin1String(name)));
    }
    QString strinderHeadlessRun(const QString& code)
    {
        const QString path = dir.filePath(QStringLiteral("run.kya"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(code.toUtf8());
        file.close();
        const oxtest::ProcessResult run = oxtest::runHeadlessScript(path, dir.filePath(QStringLiteral("appdata")));
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString() << run.error.toStdString();
        return run.output;
    }
    QString strinderHeadlessFile(const char* name) const
    {
        QFile file(dir.filePath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Script code that loads the preset `name` with Shift held or not and prints what it returned.
    QString strinderHeadlessLoad(const char* name, bool shift) const
    {
        return QStringLiteral("shiftPressed = function(){ return %2; };\n"
                              "var preset = new OxScript();\n"
                              "print( preset.loadFromFile( \"%1\" ) && preset.execute() );\n")
            .arg(dir.filePath(QLatin1String(name)), QLatin1String(shift ? "true" : "false"));
    }

    QTemporaryDir dir;
};

TEST_F(StrinderPresetHeadless, aSavedPresetRebuildsTheLayersInAFreshScene)
{
    // Three layers of user-given titles, each with one dot of its own pose and picture.
    strinderHeadlessRun(strinderHeadlessFigure() +
                        QStringLiteral("var titles = [ \"Say \\\"hi\\\"\", \"back\\\\slash\", \"two\\nlines\\u0001\" ];\n"
                                       "for( var i = 0; i < titles.length; i++ ){\n"
                                       "  var layer = pane.addLayer( figure, titles[ i ] );\n"
                                       "  hip.getXRotControl().setValue( 10 * i + 1.5 );\n"
                                       "  figure.getYPosControl().setValue( 0.1234567 * ( i + 1 ) );\n"
                                       "  var pose = layer.addPose( 20 * i, 30 );\n"
                                       "  pose.setImagePath( \"/images/\\\"dot\\\" \" + i + \".png\" );\n"
                                       "  pose.setImageScale( 0.5 + i );\n"
                                       "}\n") +
                        strinderHeadlessSave("saved.kya"));
    const QString saved = strinderHeadlessFile("saved.kya");
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(saved.count(QStringLiteral("// Layer Section")), 3);
    EXPECT_TRUE(saved.contains(QStringLiteral("\"two\\nlines\\u0001\"")));
    EXPECT_EQ(QScriptEngine::checkSyntax(saved).state(), QScriptSyntaxCheckResult::Valid);
    // node checks files by their extension: the preset as a .js copy.
    const QString copy = dir.filePath(QStringLiteral("saved.js"));
    ASSERT_TRUE(QFile::copy(dir.filePath(QStringLiteral("saved.kya")), copy));
    const oxtest::ProcessResult check = oxtest::runProgram(QStringLiteral("node"), {QStringLiteral("--check"), copy});
    EXPECT_EQ(check.exitCode, 0) << check.error.toStdString();

    // Loaded into a fresh scene and saved again, the layers give the same preset.
    EXPECT_EQ(strinderHeadlessRun(strinderHeadlessFigure() + strinderHeadlessLoad("saved.kya", false) +
                                  strinderHeadlessSave("added.kya")),
              QStringLiteral("true\n"));
    EXPECT_EQ(strinderHeadlessFile("added.kya"), saved);

    // With "Replace All Layers" as the preferred option and Shift held, the
    // layers there were go; without Shift they stay.
    const QString withOldLayer = strinderHeadlessFigure() + QStringLiteral("pane.addLayer( figure, \"Old\" ).addPose( 1, 2 );\n"
                                                                           "new OxSettingsHelper().set( \"StrinderPreset\", "
                                                                           "\"cbAction\", \"Replace All Layers\" );\n");
    strinderHeadlessRun(withOldLayer + strinderHeadlessLoad("saved.kya", true) + strinderHeadlessSave("replaced.kya"));
    EXPECT_EQ(strinderHeadlessFile("replaced.kya"), saved);
    strinderHeadlessRun(withOldLayer + strinderHeadlessLoad("saved.kya", false) + strinderHeadlessSave("kept.kya"));
    const QString kept = strinderHeadlessFile("kept.kya");
    EXPECT_EQ(kept.count(QStringLiteral("// Layer Section")), 4);
    EXPECT_LT(kept.indexOf(QStringLiteral("\"Old\"")), kept.indexOf(QStringLiteral("Say")));
}

TEST_F(StrinderPresetHeadless, aBrokenPresetFailsWithoutTouchingTheLayers)
{
    strinderHeadlessRun(strinderHeadlessFigure() + QStringLiteral("pane.addLayer( figure, \"Kept\" ).addPose( 1, 2 );\n") +
                        strinderHeadlessSave("saved.kya"));
    const QString saved = strinderHeadlessFile("saved.kya");
    ASSERT_FALSE(saved.isEmpty());
    QFile broken(dir.filePath(QStringLiteral("broken.kya")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(saved.left(saved.indexOf(QStringLiteral("oLayer.addPose"))).toUtf8());
    broken.close();
    EXPECT_EQ(strinderHeadlessRun(strinderHeadlessFigure() +
                                  QStringLiteral("pane.addLayer( figure, \"Kept\" ).addPose( 1, 2 );\n") +
                                  strinderHeadlessLoad("broken.kya", false) + strinderHeadlessSave("after.kya")),
              QStringLiteral("false\n"));
    EXPECT_EQ(strinderHeadlessFile("after.kya"), saved);
}

// With Ctrl held the preset asks through its dialog; the run answers it
// after a look at the layer list, which the preset's own calls let it reach
// (the list rows and group boxes are recorded as they are made, and the
// first read of the preferred options happens just before the dialog runs).
TEST_F(StrinderPresetHeadless, theDialogListsTheLayersCheckedAndMakesOnlyThoseLeftChecked)
{
    strinderHeadlessRun(strinderHeadlessFigure() +
                        QStringLiteral("pane.addLayer( figure, \"A\" ).addPose( 1, 2 );\n"
                                       "pane.addLayer( figure, \"B\" ).addPose( 3, 4 );\n"
                                       "pane.addLayer( figure, \"C\" ).addPose( 5, 6 );\n") +
                        strinderHeadlessSave("saved.kya"));
    const QString dialogHooks = QStringLiteral(
        "ctrlPressed = function(){ return true; };\n"
        "var aItems = [], aBoxes = [], fBeforeDialog = null;\n"
        "var RealItem = OxCheckListItem;\n"
        "OxCheckListItem = function( a, b, c ){ var o = new RealItem( a, b, c ); aItems.push( o ); return o; };\n"
        "OxCheckListItem.CheckBox = RealItem.CheckBox;\n"
        "var RealBox = OxVGroupBox;\n"
        "OxVGroupBox = function( p ){ var o = new RealBox( p ); aBoxes.push( o ); return o; };\n"
        "var RealSettings = OxSettingsHelper;\n"
        "OxSettingsHelper = function(){\n"
        "  var real = new RealSettings();\n"
        "  return { set: function( g, k, v ){ real.set( g, k, v ); },\n"
        "           get: function( g, k, d ){ if( fBeforeDialog ){ var f = fBeforeDialog; fBeforeDialog = null; f(); }\n"
        "                                     return real.get( g, k, d ); } };\n"
        "};\n"
        "fBeforeDialog = function(){\n"
        "  for( var i = 0; i < aItems.length; i++ )\n"
        "    print( aItems[ i ].columnText( 0 ), aItems[ i ].columnText( 1 ), aItems[ i ].on );\n"
        "  %1\n"
        "};\n");
    // Cancelled: nothing is made.
    EXPECT_EQ(strinderHeadlessRun(strinderHeadlessFigure() + strinderHeadlessSave("empty.kya") + dialogHooks.arg(QString()) +
                                  QStringLiteral("OxQuestions.queueDialogResult( 0 );\n") +
                                  strinderHeadlessLoad("saved.kya", false) + strinderHeadlessSave("cancelled.kya")),
              QStringLiteral("0 A true\n1 B true\n2 C true\ntrue\n"));
    EXPECT_EQ(strinderHeadlessFile("cancelled.kya"), strinderHeadlessFile("empty.kya"));
    // "From List :" with B unchecked: A and C are made.
    strinderHeadlessRun(strinderHeadlessFigure() +
                        dialogHooks.arg(QStringLiteral("aBoxes[ 2 ].checked = true; aItems[ 1 ].on = false;")) +
                        QStringLiteral("OxQuestions.queueDialogResult( 1 );\n") + strinderHeadlessLoad("saved.kya", false) +
                        strinderHeadlessSave("fromlist.kya"));
    const QString fromList = strinderHeadlessFile("fromlist.kya");
    EXPECT_EQ(fromList.count(QStringLiteral("// Layer Section")), 2);
    EXPECT_TRUE(fromList.contains(QStringLiteral("\t\t\"A\",\n\t\t\"C\"\n];")));
}

} // namespace
