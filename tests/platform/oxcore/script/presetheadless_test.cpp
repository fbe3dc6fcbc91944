/*
 * Writes two scripts to a temporary folder and runs the first in a separate headless process,
 * which loads and executes the second. The preset reaches the loader's figure by its name in the
 * shared scene, and the test sees the outcome through the exit code and the printed text.
 */
#include "oxtesthelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns void because ASSERT_TRUE leaves the function with a plain return. The file closes when
// `file` goes out of scope, so the text is on disk before the process starts.
void writePresetHeadlessFile(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

} // namespace

// A loader builds a figure with a morph and runs a preset with the morph's
// value as argument; the preset sets a rotation and the morph through the
// preset helper in one undo step.
TEST(PresetHeadless, aLoaderRunsAPresetWithArgumentsThatSetsAPropertyAndAMorph)
{
    QTemporaryDir dir;
    const QString presetPath = dir.filePath(QStringLiteral("smile.kya"));
    // The figure has no "Frown" morph, so that call shows what a preset gets for an unknown name.
    writePresetHeadlessFile(presetPath, QStringLiteral("var aArgs = getArguments();\n"
                                                       "var g_oPresetHelper = new OxPresetHelper;\n"
                                                       "g_oPresetHelper.setTargetElement( Scene.findNode( \"Rig\" ) );\n"
                                                       "beginUndo();\n"
                                                       "print( g_oPresetHelper.setNumericProperty( \"xRot\", [ 30 ] ),\n"
                                                       "       g_oPresetHelper.setMorphProperty( \"Smile\", [ aArgs[0] ] ),\n"
                                                       "       g_oPresetHelper.setMorphProperty( \"Frown\", [ 1 ] ) );\n"
                                                       "acceptUndo( \"\\\"smile.kya\\\"\" );\n"));
    const QString loaderPath = dir.filePath(QStringLiteral("load.kya"));
    // The figure must be in the scene before execute, since the preset looks up "Rig" there.
    writePresetHeadlessFile(loaderPath,
                            QStringLiteral("var figure = new OxSkeleton();\n"
                                           "figure.setName( \"Rig\" );\n"
                                           "figure.setObject( new OxObject() );\n"
                                           "var morph = new OxMorph();\n"
                                           "morph.setName( \"Smile\" );\n"
                                           "morph.setDeltas( new OxMorphDeltas() );\n"
                                           "figure.getObject().addModifier( morph );\n"
                                           "Scene.addNode( figure );\n"
                                           "var oScript = new OxScript();\n"
                                           "print( oScript.loadFromFile( \"%1\" ), oScript.execute( [ 0.5 ] ) );\n"
                                           "print( figure.getXRotControl().getValue(), morph.getValueChannel().getValue() );\n")
                                .arg(presetPath));
    const oxtest::ProcessResult result =
        oxtest::runNuvora({QStringLiteral("--headless"), loaderPath}, dir.filePath(QStringLiteral("appdata")));
    ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
    // The preset's line comes first because execute runs while the loader's print is still
    // gathering its arguments. Its false is for "Frown". The last line shows 30 from the preset
    // and the 0.5 passed as aArgs[0].
    EXPECT_EQ(result.output, QStringLiteral("true true false\ntrue true\n30 0.5\n")) << result.error.toStdString();
}
