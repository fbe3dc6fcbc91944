/*
 * Drives the export manager from a file name to a written file: picking an exporter by extension,
 * reporting failures, and serving a script. The tests share the fixture's cleared scene and
 * temporary folder, and rely on the fixture having registered the plug-in before the manager is
 * asked for an exporter. A return of 0 means the file was written and 98 that it was not; the
 * reason is then read from the manager's last error.
 */
#include "colladaexportfixture.h"
#include "oxexportmgr.h"
#include "oxfilefilter.h"
#include "oxtesthelpers.h"
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QScriptEngine>
#include <memory>

namespace {

using ColladaExportMgr = ColladaExportFixture;

TEST_F(ColladaExportMgr, TheManagerFindsTheExporterByExtensionAndReportsWhatItCannotWrite)
{
    OxExportMgr* manager = oxApp->getExportMgr();
    ASSERT_NE(manager, nullptr);
    // The caller owns the exporter it gets, hence the unique_ptr. The upper-case "DAE" must match
    // the "dae" that the filter lists, so the lookup ignores case.
    std::unique_ptr<OxExporter> exporter(manager->findExporter(QStringLiteral("/tmp/Figure.DAE")));
    ASSERT_NE(exporter, nullptr);
    EXPECT_TRUE(qobject_cast<OxOXACOLLADAExporter*>(exporter.get()));
    EXPECT_EQ(manager->findExporter(QStringLiteral("/tmp/figure")), nullptr);

    const OxFileFilter filter = manager->makeFileFilter();
    bool listed = false;
    for (int i = 0; i < filter.getNumFilters(); ++i)
        listed = listed || (filter.getName(i) == QStringLiteral("OXA COLLADA") &&
                            filter.getExtensions(i) == QStringList(QStringLiteral("dae")));
    EXPECT_TRUE(listed) << filter.toString().toStdString();

    const QString file = filePath(QStringLiteral("scene.dae"));
    EXPECT_EQ(manager->exportFile(file), 0U);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(manager->getLastError().isEmpty());

    // An extension without an exporter has to fail before a file is created, and the error must
    // name the path.
    const QString unknown = filePath(QStringLiteral("scene.xyz"));
    EXPECT_EQ(manager->exportFile(unknown), 98U);
    EXPECT_FALSE(QFile::exists(unknown));
    EXPECT_TRUE(manager->getLastError().contains(unknown)) << manager->getLastError().toStdString();
}

// An export that cannot be written says why (no space, no folder), logs no
// export time and leaves the old file byte for byte.
TEST_F(ColladaExportMgr, AnExportThatCannotBeWrittenSaysWhyAndKeepsTheOldFile)
{
    OxExportMgr* manager = oxApp->getExportMgr();
    SmallDisk disk(64);
    if (!disk.available())
        GTEST_SKIP() << "no small file system can be mounted here";
    // The old document goes onto the disk before the space is used up; afterwards there would be
    // no room for it.
    const QString full = disk.put(QStringLiteral("scene.dae"), "old document");
    disk.fill(0);
    const struct {
        const char* what;
        QString path;
        QString reason;
    } cases[] = {
        {"full disk", full, QStringLiteral("not enough space on the disk")},
        {"missing folder", filePath(QStringLiteral("missing/scene.dae")),
         QStringLiteral("the folder %1 does not exist").arg(filePath(QStringLiteral("missing")))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log length is taken before the export, so that mid() below keeps just what this case
        // appended.
        const int logged = oxtest::readLog().size();
        EXPECT_EQ(manager->exportFile(c.path), 98U);
        EXPECT_EQ(manager->getLastError(), QStringLiteral("Cannot export %1: %2").arg(c.path, c.reason));
        const QString log = oxtest::readLog().mid(logged);
        EXPECT_FALSE(log.contains(QStringLiteral("exported in"))) << log.toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("failed with code"))) << log.toStdString();
        EXPECT_TRUE(log.contains(c.reason)) << log.toStdString();
    }
    EXPECT_EQ(SmallDisk::contents(full), QByteArray("old document"));
    // Hidden files are listed too, so a partly written temporary file left by the failed save
    // would show up here.
    EXPECT_EQ(QDir(disk.filePath(QString())).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("filler"), QStringLiteral("scene.dae")}));
}

TEST_F(ColladaExportMgr, AScriptExportsThroughTheManagerAndANonExporterIsRefused)
{
    const QString file = filePath(QStringLiteral("script.dae"));
    QScriptEngine* engine = oxApp->getScriptEngine();
    // The script returns both codes as one array: 0 for the export through the manager, 98 for
    // exportWith, which is handed the application instead of an exporter.
    const QScriptValue codes = engine->evaluate(
        QStringLiteral("[oxApp.getExportMgr().exportFile(\"%1\"), oxApp.getExportMgr().exportWith(oxApp, \"%1.other\")]")
            .arg(file));
    ASSERT_FALSE(engine->hasUncaughtException()) << engine->uncaughtException().toString().toStdString();
    EXPECT_EQ(codes.property(0).toInt32(), 0);
    EXPECT_EQ(codes.property(1).toInt32(), 98);
    EXPECT_TRUE(QFile::exists(file));
}

} // namespace
