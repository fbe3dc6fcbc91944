/*
 * Runs a script in a headless process that builds a one-bone figure, imports a BVH motion onto it
 * and exports it again, printing the result code of each manager call. The test then looks for the
 * printed lines and reads the exported file. The order of calls in the script matters: a queued
 * dialog answer is used up by the next import or export, and a call without one ends as cancelled.
 */
#include "headlessscript.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A headless script imports BVH motion onto a figure it builds and exports
// it, through the managers, with the dialogs' answers queued or not.
TEST(BvhHeadless, ImportAndExportGiveTheCoresResultCodes)
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("run.kya"));
    const QString out = dir.filePath(QStringLiteral("out.bvh"));
    // Both paths go in through a single arg call, so a percent sign inside the first path is not
    // taken for a place marker. The queued 1 is QDialog::Accepted.
    ASSERT_TRUE(oxtest::writeScript(
        script, QStringLiteral("var figure = new OxSkeleton();\n"
                               "figure.setName( 'Fig' );\n"
                               "var hip = new OxBone();\n"
                               "hip.setName( 'hip' );\n"
                               "hip.setLabel( 'hip' );\n"
                               "figure.addNodeChild( hip );\n"
                               "Scene.addNode( figure );\n"
                               "Scene.setPrimarySelection( figure );\n"
                               "OxQuestions.queueDialogResult( 1 );\n"
                               "print( 'import ' + oxApp.getImportMgr().importFile( '%1' ) );\n"
                               "print( 'keyed ' + hip.getYRotControl().isKey( 192 * 3 ) + ' time ' + Scene.getTime() );\n"
                               "print( 'rejected ' + oxApp.getImportMgr().importFile( '%1' ) );\n"
                               "OxQuestions.queueDialogResult( 1 );\n"
                               "print( 'export ' + oxApp.getExportMgr().exportFile( '%2' ) );\n"
                               "print( 'cancelled ' + oxApp.getExportMgr().exportFile( '%2' ) );\n"
                               "var other = new OxNode();\n"
                               "Scene.addNode( other );\n"
                               "Scene.selectNode( other );\n"
                               "print( 'two ' + oxApp.getExportMgr().exportFile( '%2' ) );\n")
                    .arg(QStringLiteral(BVH_TEST_DATA "/walk.bvh"), out)
                    .toUtf8()));
    const oxtest::ProcessResult run = oxtest::runHeadlessScript(script, dir.filePath(QStringLiteral("appdata")));
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    // The key at 192 * 3 belongs to the fourth motion line: a frame of 0.04 seconds at 4800 ticks
    // a second is 192 ticks.
    for (const char* line : {"import 0", "keyed true time 0", "rejected 100", "export 0", "cancelled 100", "two 98"})
        EXPECT_TRUE(run.output.contains(QLatin1String(line)))
            << line << " in " << run.output.toStdString() << run.error.toStdString();
    // Written by the accepted export; the cancelled and the refused one after it must leave its
    // start intact.
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("HIERARCHY\nROOT hip\n"));
}

} // namespace
