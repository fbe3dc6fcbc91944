#include "colladaexportfixture.h"
#include "oxexportmgr.h"
#include "oxfilefilter.h"

#include <QFile>
#include <QScriptEngine>
#include <memory>

namespace {

using ColladaExportMgr = ColladaExportFixture;

TEST_F(ColladaExportMgr, TheManagerFindsTheExporterByExtensionAndReportsWhatItCannotWrite)
{
    OxExportMgr* manager = oxApp->getExportMgr();
    ASSERT_NE(manager, nullptr);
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

    const QString unknown = filePath(QStringLiteral("scene.xyz"));
    EXPECT_EQ(manager->exportFile(unknown), 98U);
    EXPECT_FALSE(QFile::exists(unknown));
    EXPECT_TRUE(manager->getLastError().contains(unknown)) << manager->getLastError().toStdString();
}

TEST_F(ColladaExportMgr, AScriptExportsThroughTheManagerAndANonExporterIsRefused)
{
    const QString file = filePath(QStringLiteral("script.dae"));
    QScriptEngine* engine = oxApp->getScriptEngine();
    const QScriptValue codes = engine->evaluate(
        QStringLiteral("[oxApp.getExportMgr().exportFile(\"%1\"), oxApp.getExportMgr().exportWith(oxApp, \"%1.other\")]")
            .arg(file));
    ASSERT_FALSE(engine->hasUncaughtException()) << engine->uncaughtException().toString().toStdString();
    EXPECT_EQ(codes.property(0).toInt32(), 0);
    EXPECT_EQ(codes.property(1).toInt32(), 98);
    EXPECT_TRUE(QFile::exists(file));
}

} // namespace
