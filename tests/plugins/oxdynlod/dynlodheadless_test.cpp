/*
 * Checks adding a level of detail from a script, with the program run headless. The test writes
 * two OBJ files and a script into a test folder, and the script prints its results as short
 * labelled lines. The test then looks for those lines in the captured output and for the scene
 * file the script saved.
 */
#include "headlessscript.h"
#include "oxtestfolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

bool writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    // A partial write counts as a failure too; the file is closed when the local object goes out
    // of scope.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The staged program imports a prop of two quads and adds as its level
// "Low" an OBJ of one of them, from a script.
TEST(DynLodHeadless, aScriptAddsALevelFromAFile)
{
    OxTestFolder folder;
    const QString base = folder.filePath("base.obj");
    const QString low = folder.filePath("low.obj");
    // OBJ counts vertices from 1. The base is a grid of three by two points with two quads; the
    // single quad of the low file covers the left one, its vertices 1, 2, 3, 4 lying on 1, 2, 4, 5
    // of the base.
    ASSERT_TRUE(writeText(base, "v 0 0 0\nv 1 0 0\nv 2 0 0\nv 0 1 0\nv 1 1 0\nv 2 1 0\nf 1 2 5 4\nf 2 3 6 5\n"));
    ASSERT_TRUE(writeText(low, "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\nf 1 2 4 3\n"));
    const QString script = folder.filePath("lod.kya");
    const QString saved = folder.filePath("lod.kys");
    // The script takes the last node of the scene as the imported prop. All three paths go into
    // one arg() call, so a percent sign within a path is not taken for a placeholder.
    ASSERT_TRUE(oxtest::writeScript(
        script, QStringLiteral("App.getImportMgr().importFile( \"%1\" );\n"
                               "var oProp = Scene.getNode( Scene.getNumNodes() - 1 );\n"
                               "var oAction = new OxDynLodAction();\n"
                               "print( \"level \" + oAction.addLodLevel( oProp, \"%2\", \"Low\" ) );\n"
                               "print( \"empty [\" + oAction.addLodLevel( oProp, \"\", \"Other\" ) + \"]\" );\n"
                               "var oShape = oProp.getObject().getCurrentShape();\n"
                               "var oLevels = oShape.getMRMControl();\n"
                               "print( \"items \" + oLevels.getNumItems() + \" \" + oLevels.getItem( 1 ) + \" \" + "
                               "oLevels.getValue() );\n"
                               "var oMesh = oShape.getMRMMesh();\n"
                               "print( \"facets \" + oMesh.getFacetSetName( oMesh.getActiveFacetSetId() ) + \" \" + "
                               "oMesh.getNumFacets() );\n"
                               "Scene.saveScene( \"%3\" );\n")
                    .arg(base, low, saved)
                    .toUtf8()));
    const oxtest::ProcessResult run = oxtest::runHeadlessScript(script, folder.filePath("appdata"));
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    // "items 2 Low 1" stands for two levels, the name of item 1 and the selected index; "facets
    // Low 1" for the active set and its one quad. The empty path adds no level, or there would be
    // three items.
    for (const char* line : {"level Low", "empty []", "items 2 Low 1", "facets Low 1"})
        EXPECT_TRUE(run.output.contains(QLatin1String(line))) << line << "\n"
                                                              << run.output.toStdString() << run.error.toStdString();
    EXPECT_TRUE(QFile::exists(saved));
}

} // namespace
