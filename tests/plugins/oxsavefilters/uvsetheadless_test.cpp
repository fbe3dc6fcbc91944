/*
 * Writes a UV set preset with OxUVSetFilter, runs it as a script in a headless process and
 * compares the printed UV sets with fixed text. The fixture builds a sample scene, saves the
 * preset from a set labelled "Alt", then saves the scene twice: once without that set, once with a
 * different set under the same label. Each test picks one scene and a map setting; runPreset
 * patches the preset, wraps it in a loader script and returns the output. The two processes
 * exchange data through files in the temporary folder.
 */
#include "headlessscript.h"
#include "oxappsettings.h"
#include "oxfileiosettings.h"
#include "oxgeometry.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxsamplescene.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxtesthelpers.h"
#include "oxuvsetfilter.h"
#include "oxvertexmap.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Must match the text the filter writes, character for character, because runPreset finds and
// replaces it as a plain string.
const QString kUVPresetLastLine = QStringLiteral("g_bCONTROL_PRESSED ? g_oGui.doDialog() : g_oGui.doNoDialog();");

// Loads the scene %2 with the content folder %1, selects the prop, runs the
// preset %3 and prints the prop's UV sets.
const char* const kUVPresetLoader = "App.getContentMgr().setContentDirectories( [ \"%1\" ] );\n"
                                    "Scene.loadScene( \"%2\" );\n"
                                    "var oProp = Scene.findNode( \"box\" );\n"
                                    "Scene.setPrimarySelection( oProp );\n"
                                    "var oScript = new OxScript();\n"
                                    "print( oScript.loadFromFile( \"%3\" ), oScript.execute() );\n"
                                    "var oGeometry = oProp.getObject().getCurrentShape().getGeometry();\n"
                                    "for( var i = 0; i < oGeometry.getNumUVSets(); i++ ){\n"
                                    "\tvar oMap = oGeometry.getUVSet( i );\n"
                                    "\tvar aPoints = [];\n"
                                    "\tfor( var v = 0; v < oMap.getNumValues(); v++ ) aPoints.push( v );\n"
                                    "\tprint( oMap.getLabel(), oMap.name, oMap.getNumValues(), oMap.inherits( \"OxVertexMap\" ) "
                                    "? oMap.getMapIndex( 1, 0 ) + \" \" + "
                                    "oMap.getMapIndex( 1, 3 ) + \" \" + oMap.getNumDiscontinuousVerts() : \"-\" );\n"
                                    "}\n";

// A failed open ends only this helper, not the caller. The file is closed and flushed on return,
// before the headless process reads it.
void uvHeadlessWrite(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// An unreadable file gives an empty string, which then fails the check for the last line in
// runPreset.
QString uvHeadlessRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class UVSetHeadlessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
        oxtest::buildSampleScene(*oxScene, m_dir.path());
        m_prop = oxScene->findNode(QStringLiteral("box"));
        oxScene->setPrimarySelection(m_prop);
        // runPreset reads the preset back as UTF-8 text and edits it, so it is saved with SaveZip
        // off.
        OxAppSettings(QStringLiteral("UVFilter")).setBoolValue(QStringLiteral("SaveZip"), false);

        // The preset of the prop's set "Alt": three points and a seam.
        auto* alt = new OxVertexMap(OxMap::Pnt2Map, QStringLiteral("Alt"));
        alt->setName(QStringLiteral("alt"));
        for (const OxPnt2& point : {OxPnt2(0.5f, 0.0f), OxPnt2(1.0f, 0.25f), OxPnt2(0.0f, 1.0f)})
            alt->appendPnt2Value(point);
        // Both entries belong to index 1, so the loader prints 2 and 0 for them but counts one
        // discontinuous vertex. Without such entries index 1 maps to itself, as the "old" set
        // shows with "1 1" and a count of 0.
        alt->setDctIndex(1, 0, 2);
        alt->setDctIndex(1, 3, 0);
        geometry()->addUVSet(alt);
        OxUVSetFilter::chosenUVSets() = {alt};
        QDir(m_dir.path()).mkpath(QStringLiteral("Content/presets"));
        m_preset = m_dir.filePath(QStringLiteral("Content/presets/uv.kya"));
        OxUVSetFilter filter;
        // A fatal failure in SetUp skips the test body, so no test runs on a missing preset.
        ASSERT_EQ(filter.writeFile(m_preset, 0, OxFileIOSettings()), OxSaveFilter::WriteOk);

        // The same prop without the set, and with an older set of that label.
        geometry()->removeUVSet(geometry()->findUVSetIndexByLabel(QStringLiteral("Alt")));
        m_withoutSet = m_dir.filePath(QStringLiteral("without.kys"));
        ASSERT_TRUE(oxScene->saveScene(m_withoutSet));
        auto* old = new OxVertexMap(OxMap::Pnt2Map, QStringLiteral("Alt"));
        // Name and point count differ from the preset's set, so the output tells which of the two
        // survived under the shared label.
        old->setName(QStringLiteral("old"));
        old->appendPnt2Value(OxPnt2(9.0f, 9.0f));
        geometry()->addUVSet(old);
        m_withOldSet = m_dir.filePath(QStringLiteral("withold.kys"));
        ASSERT_TRUE(oxScene->saveScene(m_withOldSet));
    }
    void TearDown() override
    {
        // The chosen sets and the scene outlive the fixture and would carry over into the next
        // test.
        OxUVSetFilter::chosenUVSets().clear();
        oxScene->clear();
    }

    OxGeometry* geometry() const { return m_prop->getObject()->getCurrentShape()->getGeometry(); }

    // Runs the preset on `scene` in the headless program, its map setting
    // being `mapSetting`, and returns what the loader prints.
    std::string runPreset(const QString& scene, const QString& mapSetting)
    {
        // Read afresh on each call and written to another file, so a second call with another
        // setting still finds the original last line.
        QString preset = uvHeadlessRead(m_preset);
        EXPECT_TRUE(preset.contains(kUVPresetLastLine));
        preset.replace(kUVPresetLastLine, QStringLiteral("g_oGui.doCommon();\n"
                                                         "g_oGui.m_wMapCombo.setCurrentText( \"%1\" );\n"
                                                         "g_oActions.begin();")
                                              .arg(mapSetting));
        const QString run = m_dir.filePath(QStringLiteral("Content/presets/run.kya"));
        uvHeadlessWrite(run, preset);
        const QString loader = m_dir.filePath(QStringLiteral("load.kya"));
        // The three values go in through one arg() call, so a percent sign in a path is not taken
        // for a placeholder.
        uvHeadlessWrite(loader, QString::fromLatin1(kUVPresetLoader).arg(m_dir.filePath(QStringLiteral("content")), scene, run));
        const oxtest::ProcessResult result = oxtest::runHeadlessScript(loader, m_dir.filePath(QStringLiteral("appdata")));
        EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
        return result.output.toStdString();
    }

    // Each test gets its own fixture and therefore its own folder, which is deleted with it.
    QTemporaryDir m_dir;
    OxNode* m_prop = nullptr;
    QString m_preset;
    QString m_withoutSet;
    QString m_withOldSet;
};

} // namespace

TEST_F(UVSetHeadlessTest, thePresetAddsTheSavedSetToAPropWithoutIt)
{
    // The first line holds the results of loading and executing the preset. The default set has an
    // empty name, hence the two spaces, and is no OxVertexMap, hence the dash.
    EXPECT_EQ(runPreset(m_withoutSet, QStringLiteral("Ignore")), std::string("true true\n"
                                                                             "default  6 -\n"
                                                                             "Alt alt 3 2 0 1\n"));
}

TEST_F(UVSetHeadlessTest, replaceSwapsAnExistingSetOfTheLabelAndIgnoreKeepsIt)
{
    EXPECT_EQ(runPreset(m_withOldSet, QStringLiteral("Replace")), std::string("true true\n"
                                                                              "default  6 -\n"
                                                                              "Alt alt 3 2 0 1\n"));
    // The loader does not save the scene, so this run starts from the same old set as the one
    // above.
    EXPECT_EQ(runPreset(m_withOldSet, QStringLiteral("Ignore")), std::string("true true\n"
                                                                             "default  6 -\n"
                                                                             "Alt old 1 1 1 0\n"));
}
