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
        const oxtest::ProcessResult run =
            oxtest::runNuvora({QStringLiteral("--headless"), path}, dir.filePath(QStringLiteral("appdata")));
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

} // namespace
