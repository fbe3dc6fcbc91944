#include "headlessscript.h"
#include "oxtestfolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

bool writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The staged program imports a prop of two quads and adds as its level
// "Low" an OBJ of one of them, from a script.
TEST(DynLodHeadless, aScriptAddsALevelFromAFile)
{
    OxTestFolder folder;
    const QString base = folder.filePath("base.obj");
    const QString low = folder.filePath("low.obj");
    ASSERT_TRUE(writeText(base, "v 0 0 0\nv 1 0 0\nv 2 0 0\nv 0 1 0\nv 1 1 0\nv 2 1 0\nf 1 2 5 4\nf 2 3 6 5\n"));
    ASSERT_TRUE(writeText(low, "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\nf 1 2 4 3\n"));
    const QString script = folder.filePath("lod.kya");
    const QString saved = folder.filePath("lod.kys");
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
    for (const char* line : {"level Low", "empty []", "items 2 Low 1", "facets Low 1"})
        EXPECT_TRUE(run.output.contains(QLatin1String(line))) << line << "\n"
                                                              << run.output.toStdString() << run.error.toStdString();
    EXPECT_TRUE(QFile::exists(saved));
}

// The sample figure's mesh without the faces of its head.
QByteArray headlessFigureMesh()
{
    QFile source(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Geometries/sample/blockman.obj"));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return QByteArray();
    QByteArray mesh;
    bool head = false;
    while (!source.atEnd()) {
        const QByteArray line = source.readLine();
        if (line.startsWith("g "))
            head = line.trimmed() == "g head";
        if (!(head && line.startsWith("f ")))
            mesh += line;
    }
    return mesh;
}

// The staged program imports the sample figure, adds its level "Low" from
// the figure's mesh without the head, and switches every bone with the
// figure's level property, before and after a save and load.
TEST(DynLodHeadless, aScriptAddsAFigureLevelThatSwitchesEveryBoneAlsoAfterALoad)
{
    OxTestFolder folder;
    const QString low = folder.filePath("headless.obj");
    ASSERT_TRUE(writeText(low, headlessFigureMesh()));
    const QString script = folder.filePath("figure.kya");
    const QString saved = folder.filePath("figure.kys");
    ASSERT_TRUE(oxtest::writeScript(
        script,
        QStringLiteral("App.getImportMgr().importFile( \"" NUVORA_SOURCE_DIR
                       "/examples/sample/Runtime/Libraries/Character/sample/Blockman.cr2\" );\n"
                       "var oAction = new OxDynLodAction();\n"
                       "print( \"level \" + oAction.addLodLevel( Scene.getSkeleton( 0 ), \"%1\", \"Low\" ) );\n"
                       // How many bones show each level, and the facets of the head and chest at it.
                       "function report( sTag ) {\n"
                       "  var oFigure = Scene.getSkeleton( 0 );\n"
                       "  var oLevels = oFigure.findProperty( \"mrmlevel\" );\n"
                       "  var aBones = [];\n"
                       "  var aOpen = [ oFigure ];\n"
                       "  while( aOpen.length > 0 ) {\n"
                       "    var oNode = aOpen.pop();\n"
                       "    for( var i = 0; i < oNode.getNumNodeChildren(); ++i ) {\n"
                       "      aBones.push( oNode.getNodeChild( i ) );\n"
                       "      aOpen.push( oNode.getNodeChild( i ) );\n"
                       "    }\n"
                       "  }\n"
                       "  var nShowing = 0;\n"
                       "  for( var b = 0; b < aBones.length; ++b ) {\n"
                       "    var oMesh = aBones[ b ].getObject().getCurrentShape().getMRMMesh();\n"
                       "    if( oMesh.getFacetSetName( oMesh.getActiveFacetSetId() ) == oLevels.getStringValue() )\n"
                       "      ++nShowing;\n"
                       "  }\n"
                       "  var nHead = oFigure.findBone( \"head\" ).getObject().getCurrentShape().getMRMMesh().getNumFacets();\n"
                       "  var nChest = oFigure.findBone( \"chest\" ).getObject().getCurrentShape().getMRMMesh().getNumFacets();\n"
                       "  print( sTag + \" \" + oLevels.getStringValue() + \" items \" + oLevels.getNumItems() + \" bones \" + "
                       "aBones.length + \" showing \" + nShowing + \" head \" + ( nHead > 0 ) + \" chest \" + ( nChest > 0 ) );\n"
                       "}\n"
                       "report( \"added\" );\n"
                       "Scene.getSkeleton( 0 ).findProperty( \"mrmlevel\" ).setValue( 0 );\n"
                       "report( \"switched\" );\n"
                       "print( \"saved \" + Scene.saveScene( \"%2\" ) );\n"
                       "Scene.clear();\n"
                       "print( \"loaded \" + Scene.loadScene( \"%2\" ) );\n"
                       "report( \"reloaded\" );\n"
                       "Scene.getSkeleton( 0 ).findProperty( \"mrmlevel\" ).setValue( 1 );\n"
                       "report( \"low again\" );\n")
            .arg(low, saved)
            .toUtf8()));
    const oxtest::ProcessResult run = oxtest::runHeadlessScript(script, folder.filePath("appdata"));
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    for (const char* line : {"level Low", "added Low items 2 bones 12 showing 12 head false chest true",
                             "switched Base items 2 bones 12 showing 12 head true chest true", "saved true", "loaded 0",
                             "reloaded Base items 2 bones 12 showing 12 head true chest true",
                             "low again Low items 2 bones 12 showing 12 head false chest true"})
        EXPECT_TRUE(run.output.contains(QLatin1String(line))) << line << "\n"
                                                              << run.output.toStdString() << run.error.toStdString();
}

} // namespace
